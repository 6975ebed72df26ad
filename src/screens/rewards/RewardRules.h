#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

/// The small decisions of the reward popups, apart from their screens.
namespace seoga::RewardRules {

/// The index into a reward popup's four icons of a reward type written as one number or several joined by ",".
/// None for a type that names no icon: the picture stays as it is.
std::optional<int> AttendanceSlotIcon(std::string_view a_strItemType);
std::optional<int> AttendanceToastIcon(std::string_view a_strItemType);
/// "Extra" directly followed by the ending that says it was won.
std::string AttendanceToastText(std::string_view a_strExtra);

struct TimeLeft {
    /// Both negative once the end has passed.
    int nDays = 0;
    int nHours = 0;
    bool operator==(const TimeLeft&) const = default;
};
/// From now to the end, which is a time stamp. An end that cannot be read has passed long ago.
TimeLeft GiftTimeLeft(std::string_view a_strEndTime, const DateTime& a_now);
std::string GiftTimeLeftText(const TimeLeft& a_left);

/// The string-table key of the alert that answers a coupon's result.
std::string_view CouponResultKey(int a_nResult);

}  // namespace seoga::RewardRules
