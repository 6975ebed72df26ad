#include "screens/ShareReward.h"

#include "app/AppManager.h"
#include "core/HProcManager.h"

namespace seoga::ShareReward {
namespace {

constexpr float kShareDelay = 7;

}  // namespace

void ClaimLater(int a_nEventNo) {
    HProcManager::RunOnMainThread([a_nEventNo] { AppManager::current->EventReward(a_nEventNo); }, kShareDelay);
}

}  // namespace seoga::ShareReward
