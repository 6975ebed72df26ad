/*
 * Builds the preference keys that carry numbers, and the day stamp that daily ones end in. A
 * changed format would leave the values already stored under the old key unread.
 */
#include "data/PrefKeys.h"

#include <fmt/core.h>

#include "data/records/EventRecords.h"
#include "platform/Clock.h"

namespace seoga {

std::string DayKey(const DateTime& a_time) {
    return a_time.Format("yyyyMMdd");
}

std::string TodayKey() {
    return DayKey(Clock::Now());
}

namespace PrefKey {

std::string SkipPrologueScene(int a_nScene) {
    return fmt::format("SKIP_SCENE_PROLOGUE_{}", a_nScene);
}

std::string SkipScene(int a_nHeroNo, int a_nScene) {
    return fmt::format("SKIP_SCENE_{}_{}", a_nHeroNo, a_nScene);
}

std::string Illust(int a_nIllustNo) {
    return fmt::format("ILLUST_{}", a_nIllustNo);
}

std::string EventRewardCount(int a_nUserNo, int a_nLimitType, int a_nEventNo) {
    // The space before the limit type is part of the stored key.
    const std::string key = fmt::format("EVENT_REWARD_STATUS_{}_ {}_{}", a_nUserNo, a_nLimitType, a_nEventNo);
    // On 5 March 2024 a daily key ends in "_20240305". The next day gives another key, so the
    // count starts afresh without a reset.
    return a_nLimitType == kDailyLimit ? key + "_" + TodayKey() : key;
}

std::string MissionCount(int a_nMissionNo) {
    return fmt::format("MISSON_{}_NOW", a_nMissionNo);
}

std::string MissionRewardReceived(int a_nUserNo, int a_nMissionNo) {
    return fmt::format("MISSION_RECEIVED_REWARD_{}_{}", a_nUserNo, a_nMissionNo);
}

}  // namespace PrefKey
}  // namespace seoga
