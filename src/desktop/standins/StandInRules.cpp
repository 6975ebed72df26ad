#include "desktop/standins/StandInRules.h"

#include "core/HProcManager.h"
#include "data/DataManager.h"
#include "data/settings/Deployment.h"
#include "platform/Http.h"

namespace seoga {

bool StandInsMayGrant() {
    // Both, since the game server's address may be one that an earlier run stored.
    return Network::IsLoopback(Deployment::shared().strPlatformBaseURL) &&
           Network::IsLoopback(GetAppData().appValue.strGameApiURL());
}

void RaiseOffThread(std::function<void()> a_event) {
    constexpr int kWorker = HProcManager::MAX_THREAD_COUNT - 1;
    HProcManager::RunInThread(std::move(a_event), 0, 0, HProcManager::kNoTag, kWorker);
}

}  // namespace seoga
