/*
 * Turns raw reward data into what the reward popups show: icon indexes, Korean texts and
 * string-table keys. The functions keep no state. The two attendance icon functions share one
 * parser and differ only in the icon they give to a list of types, while GiftTimeLeft and
 * GiftTimeLeftText work as a pair, one splitting the time and the other writing it out.
 */
#include "screens/rewards/RewardRules.h"

#include <charconv>

#include <fmt/core.h>

#include "core/HString.h"
#include "data/ResultCode.h"

namespace seoga::RewardRules {
namespace {

constexpr int kSecondsPerHour = 60 * 60;
constexpr int kHoursPerDay = 24;

namespace Icon {
constexpr int kPirra = 0;
constexpr int kType1 = 1;
constexpr int kSeveral = 2;
constexpr int kGold = 3;
}  // namespace Icon

std::optional<int> IconOfType(std::string_view a_strType) {
    int type = 0;
    // The whole text must be a number: "10" passes, while "", "1a" and " 1" give no icon.
    const auto [end, error] = std::from_chars(a_strType.data(), a_strType.data() + a_strType.size(), type);
    if (error != std::errc() || end != a_strType.data() + a_strType.size()) return std::nullopt;
    // A type is not itself an index: type 2 gives icon 3, and type 10 gives icon 2.
    switch (type) {
        case 0: return Icon::kPirra;
        case 1: return Icon::kType1;
        case 2: return Icon::kGold;
        case 10: return Icon::kSeveral;
        default: return std::nullopt;
    }
}

bool IsSeveral(std::string_view a_strItemType) {
    return a_strItemType.find(',') != std::string_view::npos;
}

}  // namespace

std::optional<int> AttendanceSlotIcon(std::string_view a_strItemType) {
    return IsSeveral(a_strItemType) ? Icon::kSeveral : IconOfType(a_strItemType);
}

std::optional<int> AttendanceToastIcon(std::string_view a_strItemType) {
    return IsSeveral(a_strItemType) ? Icon::kGold : IconOfType(a_strItemType);
}

std::string AttendanceToastText(std::string_view a_strExtra) {
    return fmt::format("{}을 획득했습니다!", a_strExtra);
}

TimeLeft GiftTimeLeft(std::string_view a_strEndTime, const DateTime& a_now) {
    const std::int64_t seconds = HString::ToAtoDateTime(a_strEndTime).ToUnixTime() - a_now.ToUnixTime();
    // Whole hours only, the rest is dropped: 93600 seconds are 26 hours, so 1 day and 2 hours, and
    // 3599 seconds give 0 and 0.
    const auto hours = int(seconds / kSecondsPerHour);
    return {.nDays = hours / kHoursPerDay, .nHours = hours % kHoursPerDay};
}

std::string GiftTimeLeftText(const TimeLeft& a_left) {
    return fmt::format("남은 기간 : {}일 {}시간", a_left.nDays, a_left.nHours);
}

std::string_view CouponResultKey(int a_nResult) {
    switch (a_nResult) {
        case ResultCode::kSuccess: return "COUPON_POPUP_TEXT_2";
        case ResultCode::Coupon::kUnknownCode: return "COUPON_POPUP_TEXT_100";
        case ResultCode::Coupon::kAlreadyUsed: return "COUPON_POPUP_TEXT_101";
        // Every other code, whatever the failure, shares this one key.
        default: return "COUPON_POPUP_TEXT_102";
    }
}

}  // namespace seoga::RewardRules
