/*
 * Shows the user's gold and turns the two buttons into navigation.
 */
#include "app/TopViewManager.h"

#include "app/AppScreens.h"
#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Text.h"
#include "ui/HSuperView.h"

namespace seoga {

DESCRIBE(TopViewManager, HView) {
    OPTIONAL_FIELD(GoldText);
    HANDLER(OnBakcBtn);
    HANDLER(OnPlusBtn);
}

void TopViewManager::RepreshGold() {
    if (GoldText) GoldText->SetText(std::to_string(GetAppData().user.nUserGold));
}

void TopViewManager::OnBakcBtn() {
    // The story screen is recognised by its node name, so renaming that node would let the back
    // button pop views there.
    if (!Scene::Find("UIGame(Clone)")) HSuperView::shared().PopView(true);
}

void TopViewManager::OnPlusBtn() {
    if (AppScreens* screens = AppScreens::Find()) screens->PushBuyGoldPopup();
}

}  // namespace seoga
