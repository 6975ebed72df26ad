/*
 * Decides which promotion records are worth a popup, from two values kept through DataManager: a
 * disable flag for the record and a reward count for the user and gold event. WorthShowing narrows
 * the catalogue for a random pick, while Stays judges a single record that has already been
 * chosen.
 */
#include "screens/shop/Promotions.h"

#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/TagText.h"
#include "data/content/Catalogue.h"

namespace seoga::Promotions {
namespace {

// The key holds the record's number but no user number, so the flag counts for whoever plays on
// the device.
std::string DisableKey(const PromotionPopupItem& a_item) {
    return "PROMOTION_POPUP_DISABLE_" + std::to_string(a_item.nResNo);
}

/// How often the user has had the gold event's reward on this device; today's count for a daily event.
int RewardCountOf(int a_nEventNo, const GoldEventInfoItem& a_event, int a_nUserNo) {
    return DataManager::GetInt(PrefKey::EventRewardCount(a_nUserNo, a_event.nEventType, a_nEventNo));
}

}  // namespace

int EventNo(const PromotionPopupItem& a_item) {
    return TagText::Int(a_item.strExtra, "eno");
}

bool IsDisabled(const PromotionPopupItem& a_item) {
    return DataManager::GetBool(DisableKey(a_item));
}

void Disable(const PromotionPopupItem& a_item) {
    DataManager::SetBool(DisableKey(a_item), true);
}

RecordList<PromotionPopupItem> WorthShowing(const Catalogue& a_catalogue, int a_nUserNo) {
    RecordList<PromotionPopupItem> worth;
    for (const auto& item : a_catalogue.PromotionPopupItems()) {
        const int eventNo = EventNo(*item);
        if (IsDisabled(*item) || eventNo <= 0) continue;
        const auto event = a_catalogue.GetGoldEventItem(eventNo);
        if (event && RewardCountOf(eventNo, *event, a_nUserNo) < event->nLimitCount) worth.push_back(item);
    }
    return worth;
}

bool Stays(const PromotionPopupItem& a_item, const Catalogue& a_catalogue, const UserData& a_user) {
    if (a_item.action == PromotionPopupItemAction::BUY_ITEM_GOLD) return !a_user.HasItem(a_item.nItemResNo);
    const int tagged = EventNo(a_item);
    // With an <eno> of 12 and item number 3001 the event is 12; without the tag it is 3001.
    const int eventNo = tagged > 0 ? tagged : a_item.nItemResNo;
    const auto event = a_catalogue.GetGoldEventItem(eventNo);
    // An event the catalogue does not know has no limit to reach, so the popup stays, whereas
    // WorthShowing leaves such a record out.
    return !event || RewardCountOf(eventNo, *event, a_user.nUserNo) < event->nLimitCount;
}

}  // namespace seoga::Promotions
