#pragma once

/// Wearing an outfit of the story game. It needs no screen, so a purchase answered after the screen is gone still
/// dresses the heroine. Main thread only.
namespace seoga::OutfitPurchase {

/// Puts that outfit on the heroine (ItemNo::kNone for her uniform) and stores and uploads the save slot.
void WearHeroineOutfit(int a_nItemNo);

}  // namespace seoga::OutfitPurchase
