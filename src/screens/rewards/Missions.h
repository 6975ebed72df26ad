#pragma once

#include <memory>
#include <string_view>

#include "data/records/EventRecords.h"
#include "data/records/ResItem.h"

/// Missions: the catalogue's gold events in the mission range, met on the device and paid as app events.
/// What a mission's state is, and how a claim is written down, is decided here for every screen that shows one.
namespace seoga::Missions {

/// Also the index of the mission button's picture.
enum class State { NotMet = 0, Claimable = 1, Received = 2 };

struct Progress {
    /// Held at the target once it is reached.
    int nCount = 0;
    int nTarget = 0;
    State state = State::NotMet;

    bool IsReached() const { return nCount >= nTarget; }
    bool operator==(const Progress&) const = default;
};

/// The target is the record's extra text read as a number: 0 when it is none.
int Target(const GoldEventInfoItem& a_mission);

/// The rule alone. A daily mission was received on the day of a_strReceivedOn ("yyyyMMdd"); any other mission is
/// received for good once a_bReceived is set.
Progress Judge(const GoldEventInfoItem& a_mission, int a_nCount, std::string_view a_strReceivedOn, bool a_bReceived,
               std::string_view a_strToday);

/// The catalogue's missions, in its order.
RecordList<GoldEventInfoItem> All();
/// The mission as the signed-in user stands with it today.
Progress Read(const GoldEventInfoItem& a_mission);
/// How many missions wait for their reward to be claimed: the lobby's badge.
int CountClaimable();
/// After a paid claim: a daily mission's counter starts again and it is received on the day the claim was sent on
/// ("yyyyMMdd"), which an answer after midnight leaves to the day before; any other is received.
void MarkReceived(const GoldEventInfoItem& a_mission, std::string_view a_strClaimedOn);
/// Has the lobby, when it is there, count its claimable missions again for its badge.
void RecountLobbyBadge();

}  // namespace seoga::Missions
