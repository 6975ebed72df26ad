/*
 * Opens the store page for a review, with the Android address on Android and the iOS address on
 * every other system.
 */
#include "screens/popups/UIReview.h"

#include "data/DataManager.h"
#include "engine/templates/Describe.h"
#include "platform/Phone.h"

namespace seoga {

DESCRIBE(UIReview, HPopup) {
    HANDLER(OnBtnReview);
    HANDLER(OnBtnClose);
}

void UIReview::OnBtnReview() {
    const AppValues& settings = GetAppData().appValue;
    Phone::OpenURL(DataManager::shared().bIsAndroid ? settings.strMarketUrlAnd() : settings.strMarketUrlIos());
}

}  // namespace seoga
