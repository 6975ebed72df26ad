#pragma once

#include <string>
#include <string_view>

namespace seoga {

struct DateTime;

/// The moment's day as "yyyyMMdd", the form of day keys and daily limits.
std::string DayKey(const DateTime& a_time);
/// Today's. Two moments are on the same day when their keys are equal.
std::string TodayKey();

/// The keys of the preference store that more than one place uses. Users' devices hold them, so their spelling stays.
namespace PrefKey {

// Options
inline constexpr std::string_view kBGMVolume = "BGM_VALUE";
inline constexpr std::string_view kEffectVolume = "EFFECT_VALUE";
inline constexpr std::string_view kVoiceVolume = "VOICE_VALUE";
inline constexpr std::string_view kPushOn = "PUSH_ON";
inline constexpr std::string_view kPushKey = "PUSH_KEY_NEW";
inline constexpr std::string_view kTypingSpeed = "TYTPING_SPEED";

// Content
inline constexpr std::string_view kRedownloadBundles = "RE_DOWNLOAD_ASSET_BUNDLE";
inline constexpr std::string_view kOverwriteResInfo = "OVERWRITE_RES_INFO";

// The full-screen cross-promotion ad
inline constexpr std::string_view kFadTime = "FAD_TIME";
inline constexpr std::string_view kFadOff = "FAD_OFF";
inline constexpr std::string_view kFadOn = "FAD_ON";

// Rewarded videos
inline constexpr std::string_view kMovieAdTodayCount = "MOVIE_AD_TODAY_COUNT";
inline constexpr std::string_view kLastMovieAdDate = "LAST_MOVIE_AD_DATE";

// Progress
inline constexpr std::string_view kSaveSlot = "SAVE_GAME_DATA";

/// Set once the scene has been read to its end, so that it may be skipped. Heroes count from 1.
std::string SkipPrologueScene(int a_nScene);
std::string SkipScene(int a_nHeroNo, int a_nScene);
/// Set once the illustration has been seen.
std::string Illust(int a_nIllustNo);

/// How often the user has had the event's reward; today, when the limit is a daily one.
std::string EventRewardCount(int a_nUserNo, int a_nLimitType, int a_nEventNo);
std::string MissionCount(int a_nMissionNo);
std::string MissionRewardReceived(int a_nUserNo, int a_nMissionNo);

}  // namespace PrefKey
}  // namespace seoga
