/*
 * Records the heroine's outfit as item 0 of the current save slot and saves it, with a dressing
 * sound unless she returns to her uniform.
 */
#include "screens/lobby/OutfitPurchase.h"

#include "data/DataManager.h"
#include "data/sound/SoundManager.h"

namespace seoga::OutfitPurchase {

void WearHeroineOutfit(int a_nItemNo) {
    SaveDataItem& game = GetAppData().game;
    game.nPlayerItem[0] = a_nItemNo;
    if (a_nItemNo != ItemNo::kNone) SoundManager::current->PlayDressEffect();
    game.SaveData(true);
}

}  // namespace seoga::OutfitPurchase
