#pragma once

#include "ui/HView.h"

namespace seoga {

/// The dimming layer below the top popup. It is never on the popup stack.
class UIPopupBG : public HPopup {
public:
    static inline Current<UIPopupBG> current;
};

/// The shared loading dialog. Closing it does not stop what it stood for.
class UIPopupLoading : public HPopup {
public:
    static inline Current<UIPopupLoading> current;

    void OnViewVisible() override { OnInit(); }
    bool OnBtnEscape() override { return AllowBackBtn; }

    /// Also whether the close button appears after a while.
    bool AllowBackBtn = true;

private:
    friend Description<UIPopupLoading>;

    void OnStart() override { OnInit(); }
    void OnUpdate() override;
    void OnInit();
    void OnBtnClose();

    Ref<Node> m_rcLoadingCircle;
    Ref<Node> m_btnClose;
    float m_fCircleRotateSpeed = 360;
    float m_fCloseBtnTime = 5;
    float m_fCircleDegree = 0;
    float m_fLoadingTimeCur = 0;
};

}  // namespace seoga
