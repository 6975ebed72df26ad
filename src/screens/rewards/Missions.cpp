/*
 * Works out a mission's state from the user's counter and a stored mark of receipt. Read gathers
 * these for Judge, which holds the rule and touches no storage, and MarkReceived writes the mark
 * that the next Read finds. No state is cached here, so a claim shows at the next call.
 */
#include "screens/rewards/Missions.h"

#include <algorithm>

#include "core/HString.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/content/ResManager.h"
#include "engine/scene/Scene.h"

namespace seoga::Missions {
namespace {

// One key per user and mission holds a day text for a daily mission and a flag for the others, so
// reader and writer must both choose by IsDaily.
std::string ReceivedKey(const GoldEventInfoItem& a_mission) {
    return PrefKey::MissionRewardReceived(GetAppData().user.nUserNo, a_mission.nResNo);
}

constexpr std::string_view kLobby = "UILobby(Clone)";

bool IsDaily(const GoldEventInfoItem& a_mission) {
    return a_mission.nEventType == kDailyLimit;
}

}  // namespace

int Target(const GoldEventInfoItem& a_mission) {
    return HString::ToAtoi(a_mission.strExtra);
}

Progress Judge(const GoldEventInfoItem& a_mission, int a_nCount, std::string_view a_strReceivedOn, bool a_bReceived,
               std::string_view a_strToday) {
    Progress progress{.nCount = a_nCount, .nTarget = Target(a_mission)};
    if (IsDaily(a_mission) && a_strReceivedOn == a_strToday) {
        // Received today: the counter is shown as it stands, which after the claim is from 0 again.
        progress.state = State::Received;
        return progress;
    }
    // The received flag counts only once the target is reached. With target 3, a count of 5 gives
    // 3 of 3, Claimable or Received; a count of 2 stays NotMet.
    if (!progress.IsReached()) return progress;
    progress.nCount = progress.nTarget;
    progress.state = !IsDaily(a_mission) && a_bReceived ? State::Received : State::Claimable;
    return progress;
}

RecordList<GoldEventInfoItem> All() {
    RecordList<GoldEventInfoItem> missions;
    for (const auto& record : ResManager::shared().GoldEventInfoItems())
        if (MissionNo::kAll.Contains(record->nResNo)) missions.push_back(record);
    return missions;
}

Progress Read(const GoldEventInfoItem& a_mission) {
    const std::string key = ReceivedKey(a_mission);
    const bool daily = IsDaily(a_mission);
    return Judge(a_mission, GetAppData().user.GetMissionCount(a_mission.nResNo),
                 daily ? DataManager::GetString(key) : "", !daily && DataManager::GetBool(key), TodayKey());
}

int CountClaimable() {
    const auto missions = All();
    return int(std::ranges::count_if(missions,
                                     [](const auto& a_mission) { return Read(*a_mission).state == State::Claimable; }));
}

void MarkReceived(const GoldEventInfoItem& a_mission, std::string_view a_strClaimedOn) {
    if (IsDaily(a_mission)) {
        // Without the reset the old count would still reach the target, and the mission would be
        // claimable again the next day.
        GetAppData().user.ResetMissionCount(a_mission.nResNo);
        DataManager::SetString(ReceivedKey(a_mission), a_strClaimedOn);
    } else {
        DataManager::SetBool(ReceivedKey(a_mission), true);
    }
}

void RecountLobbyBadge() {
    // Both names are passed as text, so a rename of the lobby or its handler has to be repeated
    // here.
    Scene::SendMessage(kLobby, "UpdateMissionIcon");
}

}  // namespace seoga::Missions
