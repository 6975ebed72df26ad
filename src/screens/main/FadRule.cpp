/*
 * Keeps three stored values, due, muted and a time stamp, and lets the ad open once per arming
 * unless it was muted on the stamped day.
 */
#include "screens/main/FadRule.h"

#include "core/HString.h"
#include "core/HUtil.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "screens/Navigator.h"

namespace seoga::FadRule {
namespace {

void Stamp() {
    DataManager::SetString(PrefKey::kFadTime, Clock::Now().Format(kDateTimePattern));
}

}  // namespace

void Arm() {
    DataManager::SetBool(PrefKey::kFadOn, true);
}

bool IsAllowedToday() {
    if (!GetAppData().appValue.bUseFad || !HUtil::IsConnectedInternet()) return false;

    const auto stamp = DateTime::Parse(DataManager::GetString(PrefKey::kFadTime), kDateTimePattern);
    if (!stamp)
        Stamp();
    else if (DayKey(*stamp) != TodayKey())
        DataManager::SetBool(PrefKey::kFadOff, false);
    return !DataManager::GetBool(PrefKey::kFadOff);
}

void ShowIfDue() {
    // Only a push uses up the arming; a blocked call leaves it for a later one.
    if (!IsAllowedToday() || !DataManager::GetBool(PrefKey::kFadOn)) return;
    Navigator::shared().PushFADPopup();
    DataManager::SetBool(PrefKey::kFadOn, false);
}

// The stamp makes the mute last: with an older day in it, the next check would clear the flag.
void MuteToday() {
    DataManager::SetBool(PrefKey::kFadOff, true);
    Stamp();
}

}  // namespace seoga::FadRule
