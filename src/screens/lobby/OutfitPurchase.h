#pragma once

#include <functional>

/// Buying an outfit of the story game with gold, and wearing one. Both need no screen, so an answer that comes after
/// the screen is gone still has its effect. Main thread only.
namespace seoga::OutfitPurchase {

/// Asks with "BUY_CONFIRM_MESSAGE" and, on OK, buys the item with gold; the controller shows how it went. a_cbOwned
/// comes with the item's number once the user has it, also when the server already knew it as bought.
void ConfirmAndBuy(int a_nItemNo, std::function<void(int a_nItemNo)> a_cbOwned);

/// Puts that outfit on the heroine (ItemNo::kNone for her uniform) and stores and uploads the save slot.
void WearHeroineOutfit(int a_nItemNo);

}  // namespace seoga::OutfitPurchase
