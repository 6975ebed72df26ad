/*
 * Filters the launch answer's charge events for one user and derives the state of a row from the
 * user record. Listed picks the rows; for a row the shop asks IsDone first and hands the result to
 * RewardText, which gives no text once that is true.
 */
#include "screens/shop/ChargeEvents.h"

#include "core/HString.h"
#include "data/user/UserData.h"

namespace seoga::ChargeEvents {

RecordList<AppEventItem> Listed(const RecordList<AppEventItem>& a_ltEvents, const UserData& a_user,
                                std::string_view a_strOwnPackage) {
    RecordList<AppEventItem> listed;
    for (const auto& event : a_ltEvents) {
        const bool isOwnInstall = event->nType == Type::kInstall && event->strParams == a_strOwnPackage;
        // A fixed event stays listed after the user has had it, so IsDone can be true for a listed
        // row.
        if (!isOwnInstall && (!a_user.HasEvent(event->nEventNo) || event->bFixed)) listed.push_back(event);
    }
    return listed;
}

bool IsDone(const AppEventItem& a_event, const UserData& a_user, bool a_bVideosUsedUp) {
    return a_user.HasEvent(a_event.nEventNo) || (a_event.nType == Type::kVideo && a_bVideosUsedUp);
}

std::string RewardText(const AppEventItem& a_event, const UserData& a_user, bool a_bDone) {
    if (a_bDone) return "";
    std::string text = "+" + HString::ToMoneyString(a_event.nRewardGold);
    if (a_event.nType == Type::kInstall && a_user.HasApp(a_event.strParams)) text += "\n보상받기";
    return text;
}

}  // namespace seoga::ChargeEvents
