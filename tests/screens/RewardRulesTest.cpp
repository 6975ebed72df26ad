/*
 * Checks the reward rules as plain function calls, with no engine fixture: how a mission's
 * progress is judged, which icon and text a reward gets, how a gift's remaining time is split, and
 * which alert a coupon result leads to. Most tests walk a table of inputs and expected results and
 * stream the input into the failure message, so a failing row can be told from the others.
 */
#include <gmock/gmock.h>

#include "screens/rewards/Missions.h"
#include "screens/rewards/RewardRules.h"

namespace seoga {
namespace {

using Missions::State;

GoldEventInfoItem Mission(int a_nLimitType, std::string a_strTarget) {
    GoldEventInfoItem mission;
    mission.nEventType = a_nLimitType;
    mission.strExtra = std::move(a_strTarget);
    return mission;
}

// Today is the fixed "20250305" passed to Judge. The shown count is capped at the target, so 7 of
// 5 reads 5 of 5. A daily mission received today stays Received even with a count of 0, and
// yesterday's date makes it claimable again. The received flag of a one-time mission does not
// outrank its target: 12 of 20 is NotMet.
TEST(MissionState, ADailyMissionComesBackTheNextDayAndAnOtherStaysReceived) {
    constexpr int kDaily = kDailyLimit;
    constexpr int kOnce = 1;
    const struct {
        int nLimitType;
        std::string strTarget;
        int nCount;
        std::string strReceivedOn;
        bool bReceived;
        Missions::Progress expected;
    } cases[] = {
        {kOnce, "5", 7, "", false, {5, 5, State::Claimable}},
        {kOnce, "5", 7, "", true, {5, 5, State::Received}},
        {kOnce, "20", 12, "", true, {12, 20, State::NotMet}},
        {kDaily, "1", 0, "20250305", false, {0, 1, State::Received}},
        {kDaily, "1", 3, "20250304", false, {1, 1, State::Claimable}},
        {kDaily, "3", 2, "", true, {2, 3, State::NotMet}},
        // A target that is not a number is 0, and met from the start.
        {kOnce, "many", 0, "", false, {0, 0, State::Claimable}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            Missions::Judge(Mission(c.nLimitType, c.strTarget), c.nCount, c.strReceivedOn, c.bReceived, "20250305"),
            c.expected)
            << c.nLimitType << " " << c.strTarget << " " << c.nCount;
}

// Slot and toast icons are looked up separately: the combined type "0,10" gives 2 in the slot but
// 3 in the toast.
TEST(RewardRules, ARewardTypeChoosesItsIconAndAnUnknownOneNone) {
    const struct {
        std::string_view strType;
        std::optional<int> slot, toast;
    } cases[] = {
        {"0", 0, 0}, {"1", 1, 1}, {"2", 3, 3}, {"10", 2, 2}, {"0,10", 2, 3}, {"7", {}, {}}, {"x", {}, {}}, {"", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RewardRules::AttendanceSlotIcon(c.strType), c.slot) << c.strType;
        EXPECT_EQ(RewardRules::AttendanceToastIcon(c.strType), c.toast) << c.strType;
    }
    EXPECT_EQ(RewardRules::AttendanceToastText("골드 50"), "골드 50을 획득했습니다!");
}

// Both parts are cut toward zero and share the sign. From 10:00 on the 5th to 15:30 on the 7th is
// 2 days and 5 hours, the half hour dropped; 22:00 on the 3rd lies 36 hours back, hence -1 day and
// -12 hours.
TEST(RewardRules, AGiftsTimeLeftCountsDaysAndHoursAndGoesNegativeOnceOver) {
    const DateTime now{2025, 3, 5, 10};
    EXPECT_EQ(RewardRules::GiftTimeLeft("2025-03-07 15:30:00", now), (RewardRules::TimeLeft{2, 5}));
    EXPECT_EQ(RewardRules::GiftTimeLeft("2025-03-03 22:00:00", now), (RewardRules::TimeLeft{-1, -12}));
    EXPECT_EQ(RewardRules::GiftTimeLeftText({2, 5}), "남은 기간 : 2일 5시간");
}

// Result 1 maps to the key ending in 2, and results without a key of their own, here 0 and -1,
// share that of 102.
TEST(RewardRules, EveryCouponResultHasItsAlert) {
    const std::pair<int, std::string_view> cases[] = {
        {1, "COUPON_POPUP_TEXT_2"},     {100, "COUPON_POPUP_TEXT_100"}, {101, "COUPON_POPUP_TEXT_101"},
        {102, "COUPON_POPUP_TEXT_102"}, {0, "COUPON_POPUP_TEXT_102"},   {-1, "COUPON_POPUP_TEXT_102"},
    };
    for (const auto& [result, key] : cases) EXPECT_EQ(RewardRules::CouponResultKey(result), key) << result;
}

}  // namespace
}  // namespace seoga
