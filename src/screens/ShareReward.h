#pragma once

#include <memory>
#include <string_view>

namespace seoga {
struct GoldEventInfoItem;
}

/// The gold that the app pays for sharing. None of it needs a screen, so a late step touches no closed one.
namespace seoga::ShareReward {

/// For a share whose outcome the app never learns: claims the event's reward, with its alerts, once the user has had
/// time to share.
void ClaimLater(int a_nEventNo);

/// The catalogue's gold event of that number when it may be shared: it exists and has a text. Else null, after the
/// alert "EVENT_NOT_ACTIVE_MESSAGE".
std::shared_ptr<GoldEventInfoItem> RequireActiveEvent(int a_nEventResNo);

/// Claims the reward without the controller's alerts, and thanks the user at once or once the user has had time to
/// share. The thanks are the same whatever the claim brings, so they speak of no gold.
void ClaimAndThank(int a_nEventNo, bool a_bThankLater);

}  // namespace seoga::ShareReward
