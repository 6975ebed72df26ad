#pragma once

#include "ui/HView.h"

namespace seoga {

/// Asks whether to quit, and offers the reward for telling a friend.
class UIPopupQuit : public HPopup {
    friend Description<UIPopupQuit>;
    static constexpr int KAKAO_LINK_EVENT_RES_ID = 10000;

    void OnBtnQuit();
    void OnBtnKakaoLink();
    void OnBtnClose() { Close(); }
};

}  // namespace seoga
