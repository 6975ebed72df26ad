#pragma once

#include "novel/TqNovelSerialItem.h"
#include "ui/HView.h"

namespace seoga {

class HAlphaAnimation;
class HButton;
class SpriteRenderer;

/// A happy ending's illustration, faded in over the reader. Its fields are set before its first frame.
class TqUIPopupEnding : public HPopup {
public:
    using CallbackFunc = std::function<void()>;

    static inline Current<TqUIPopupEnding> current;

    /// Shows or hides the buttons; it never closes the popup.
    bool OnBtnEscape() override;

    TqNovelSerialItemPtr novelSerialItem;
    /// Called after the popup has left the stack.
    CallbackFunc Callback;
    /// From 0.
    int EndingIndex = 0;

private:
    friend Description<TqUIPopupEnding>;

    void OnStart() override { OnInit(); }
    void OnViewActive() override { EnableButtons(!m_bClosing); }
    void OnViewInactive() override { EnableButtons(false); }
    void OnInit();
    void ShowButtons(bool a_bShow);
    void EnableButtons(bool a_bEnable);
    void OnBtnCapture();
    void OnBtnClose();
    void OnPopupClosed();

    Ref<HButton> m_btnCapture;
    Ref<HButton> m_btnClose;
    /// Tells of the back key while the buttons are hidden.
    Ref<Node> m_objHint;
    Ref<SpriteRenderer> m_sprRenEnding;
    Ref<HAlphaAnimation> m_alphaAnimation;
    float PopupAlphaFrom = 0;
    float PopupAlphaTo = 1;
    float PopupAlphaDuration = 5;
    bool m_bClosing = false;
};

}  // namespace seoga
