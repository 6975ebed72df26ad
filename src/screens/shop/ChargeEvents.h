#pragma once

#include <string>
#include <string_view>

#include "data/records/LaunchOffers.h"

namespace seoga {

class UserData;

/// The gold shop's rules for the launch answer's charge events. Main thread only.
namespace ChargeEvents {

inline constexpr std::string_view kCategory = "ChargeEvent";

/// What a tap on an event's row does, by its type.
namespace Type {
inline constexpr int kLink = 0;
inline constexpr int kTwitter = 10;
inline constexpr int kFacebook = 11;
inline constexpr int kKakaoStory = 12;
inline constexpr int kKakaoLink = 13;
inline constexpr int kInstall = 20;
inline constexpr int kVideo = 60;
}  // namespace Type

/// In the launch answer's order: those the user has not had yet, and the fixed ones; never the install of this app.
RecordList<AppEventItem> Listed(const RecordList<AppEventItem>& a_ltEvents, const UserData& a_user,
                                std::string_view a_strOwnPackage);
/// Had already, or a video on a day whose videos are used up.
bool IsDone(const AppEventItem& a_event, const UserData& a_user, bool a_bVideosUsedUp);
/// "+1,000", with a second line for an installed app whose reward waits; empty once done.
std::string RewardText(const AppEventItem& a_event, const UserData& a_user, bool a_bDone);

}  // namespace ChargeEvents
}  // namespace seoga
