#include "screens/ShareReward.h"

#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "core/HProcManager.h"
#include "data/content/ResManager.h"
#include "data/records/EventRecords.h"

namespace seoga::ShareReward {
namespace {

constexpr float kShareDelay = 7;

void Thank() {
    Dialogs::AlertKey("LAUNCHING_EVENT_MESSAGE");
}

}  // namespace

void ClaimLater(int a_nEventNo) {
    HProcManager::RunOnMainThread([a_nEventNo] { AppManager::current->EventReward(a_nEventNo); }, kShareDelay);
}

std::shared_ptr<GoldEventInfoItem> RequireActiveEvent(int a_nEventResNo) {
    std::shared_ptr<GoldEventInfoItem> event = ResManager::shared().GetGoldEventItem(a_nEventResNo);
    if (event && !event->strExtra.empty()) return event;
    Dialogs::AlertKey("EVENT_NOT_ACTIVE_MESSAGE");
    return nullptr;
}

void ClaimAndThank(int a_nEventNo, bool a_bThankLater) {
    if (AppManager::current) AppManager::current->EventReward(a_nEventNo, nullptr, false);
    a_bThankLater ? void(HProcManager::RunOnMainThread(Thank, kShareDelay)) : Thank();
}

}  // namespace seoga::ShareReward
