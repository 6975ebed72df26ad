#pragma once

#include <string>

namespace seoga {

/// A gift that waits for the user.
struct GiftItem {
    int GiftID = 0;
    std::string strSender;
    std::string strMessage;
    /// A time stamp.
    std::string EndTime;
    int RewardNo = 0;
    std::string RewardType;
    /// The reward's label, and its name.
    std::string RewardData;
    std::string RewardExtra;
};

}  // namespace seoga
