#pragma once

#include "ui/HView.h"

namespace seoga {

/// A popup whose panel grows when it opens and shrinks when it closes, and which ignores its buttons meanwhile.
/// A panel without an HScaleAnimation opens and closes at once.
class ZoomPopup : public HPopup {
public:
    /// As the close button.
    bool OnBtnEscape() override;
    void OnBtnClose();

protected:
    /// Fills the panel, before it opens and again once it is open.
    virtual void UpdateView() = 0;
    /// After the popup has left the stack.
    virtual void OnClosed(int a_nResult) = 0;

    void OnStart() override;
    /// Closes with that result, unless an animation is running.
    void Answer(int a_nResult);
    bool IsLocked() const { return m_bButtonLock; }

private:
    friend Description<ZoomPopup>;

    void Zoom(float a_fFrom, float a_fTo, void (ZoomPopup::*a_onEnd)());
    void OnOpenPopup();
    void OnClosePopup();

    Ref<Node> m_objPanel;
    bool m_bButtonLock = true;
    int m_nResultArg = 0;
};

}  // namespace seoga
