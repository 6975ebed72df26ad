/*
 * Quitting goes to NativeManager's back-button call and sharing to ShareReward under one fixed
 * event number; neither handler closes the popup itself.
 */
#include "screens/popups/UIPopupQuit.h"

#include "app/NativeManager.h"
#include "engine/templates/Describe.h"
#include "screens/ShareReward.h"

namespace seoga {

DESCRIBE(UIPopupQuit, HPopup) {
    HANDLER(OnBtnQuit);
    HANDLER(OnBtnKakaoLink);
    HANDLER(OnBtnClose);
}

void UIPopupQuit::OnBtnQuit() {
    NativeManager::CallBackButtonInMain();
}

void UIPopupQuit::OnBtnKakaoLink() {
    ShareReward::ClaimLater(KAKAO_LINK_EVENT_RES_ID);
}

}  // namespace seoga
