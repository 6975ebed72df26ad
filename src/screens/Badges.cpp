/*
 * Answers from the user's data and the event catalogue, afresh on each call, so a caller must ask
 * again after either has changed.
 */
#include "screens/Badges.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "screens/shop/ChargeEvents.h"

namespace seoga::Badges {

bool HasGifts() {
    return GetAppData().user.nUserGiftCount > 0;
}

bool HasNewChargeEvent() {
    return std::ranges::any_of(ResManager::shared().GetAppEventItems(ChargeEvents::kCategory),
                               [](const auto& a_event) { return !GetAppData().user.HasEvent(a_event->nEventNo); });
}

}  // namespace seoga::Badges
