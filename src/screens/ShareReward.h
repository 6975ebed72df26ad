#pragma once

namespace seoga::ShareReward {

/// For a share whose outcome the app never learns: claims the event's reward, with its alerts, once the user has had
/// time to share. It needs no screen.
void ClaimLater(int a_nEventNo);

}  // namespace seoga::ShareReward
