#pragma once

#include "engine/scene/Component.h"

namespace seoga {

class Button;
class Canvas;

/// The base of every screen and popup. Visible means that its node is on; active means that it takes input.
/// The stacks (HSuperView) decide both. Main thread only.
class HView : public Component {
public:
    /// Hiding a view covered by another stops what it still had waiting.
    void SetVisible(bool a_bVisible);
    /// Hides it under a view pushed over it: its routines wait, without counting the time, and go on from where they
    /// were when it shows again (SetVisible). Hidden, it takes no input and no steps, as with SetVisible(false).
    void Cover();
    bool IsVisible() const { return !IsDestroyed() && GetNode().IsActive(); }

    void SetActiveIncludeChildren(bool a_bActive, bool a_bForce = false);
    bool IsActive() const { return m_bIsActive; }

    void Destroy() { GetNode().Destroy(); }

    /// After SetVisible or Cover changed it, which the first push of a new view does not.
    virtual void OnViewVisible() {}
    virtual void OnViewInvisible() {}
    virtual void OnViewActive() {}
    virtual void OnViewInactive() {}
    /// On every click of a button that the template holds.
    virtual void OnButtonSound(Button* a_pButton);
    /// The back key reached this view; true lets the navigation root pop and destroy it.
    virtual bool OnBtnEscape() { return true; }
    /// The app came back to the front with this view on top.
    void RefreshButtons() {}

    /// Whether the buttons and scroll views below it follow its activity.
    bool ACTIVE_INCLUDE_UGUI = false;
    std::string Params;

protected:
    /// The view's creation step, after InitCanvas.
    virtual void OnViewCreate() {}

    std::vector<Ref<Canvas>> m_canvas;

private:
    void OnCreate() final;
    void InitCanvas();

    bool m_bIsActive = true;
};

/// A view that is drawn over the top screen.
class HPopup : public HView {
public:
    static constexpr int kFirstOrder = 10000;

    int PopupOrder() const { return m_nPopupOrder; }
    void SetPopupOrder(int a_nOrder);

    /// Pops and destroys it. It stays usable until the end of the frame.
    void Close();

private:
    int m_nPopupOrder = kFirstOrder;
};

}  // namespace seoga
