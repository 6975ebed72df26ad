#include "screens/lobby/OutfitPurchase.h"

#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "data/DataManager.h"
#include "data/ResultCode.h"
#include "data/sound/SoundManager.h"

namespace seoga::OutfitPurchase {

void ConfirmAndBuy(int a_nItemNo, std::function<void(int)> a_cbOwned) {
    Dialogs::ConfirmKey("BUY_CONFIRM_MESSAGE", [a_nItemNo, a_cbOwned = std::move(a_cbOwned)] {
        if (!AppManager::current) return;
        AppManager::current->BuyItem(a_nItemNo, Currency::Gold,
                                     [a_nItemNo, a_cbOwned](int a_nRcode, const std::string&) {
                                         if (ResultCode::Buy::IsOwned(a_nRcode) && a_cbOwned) a_cbOwned(a_nItemNo);
                                     });
    });
}

void WearHeroineOutfit(int a_nItemNo) {
    SaveDataItem& game = GetAppData().game;
    game.nPlayerItem[0] = a_nItemNo;
    if (a_nItemNo != ItemNo::kNone) SoundManager::current->PlayDressEffect();
    game.SaveData(true);
}

}  // namespace seoga::OutfitPurchase
