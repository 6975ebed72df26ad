#pragma once

#include <memory>
#include <string>

#include "data/records/StoryRecords.h"

namespace seoga {

class UserData;

/// The paid extras of a choice, and the records that answers leave.
namespace Choices {

/// The paid answer of every choice of the hero's scene; null when it has none.
std::shared_ptr<IlluAnswer> PaidAnswerOf(const RecordList<IlluAnswer>& a_ltAnswers, int a_nHeroNo, int a_nScene);

/// Whether the hints of a line are free: it has no hint for sale, or the user owns it or the hero's hint pass.
bool HintsAreFree(const HintItem* a_pHint, int a_nHeroNo, const UserData& a_user);

/// The preference that keeps the answers picked in a scene, as PickedAnswer records joined by "/".
std::string PickedAnswersKey(int a_nHeroNo, int a_nScene);
/// Set once the rival contest of the scene is won.
std::string RivalWonKey(int a_nScene);

}  // namespace Choices

/// The picture of a phone call, among the fourteen: the caller alone while the caller speaks, the caller with another
/// while someone else does. Hero 3's calls have pictures of their own up to scene 16 of that route.
namespace PhoneCall {

/// The caller, the second actor when the first is 0.
int Caller(const InGameCallItem& a_call);
/// Who speaks: the place of the speaker's name in the string table's comma-separated "ACTOR_NAMES", spaces aside;
/// else the line's first standing actor.
int Speaker(std::string_view a_strName, std::string_view a_strActorNames, int a_nFirstActor);
int ImageOf(int a_nCaller, int a_nSpeaker, int a_nPlayedHero, int a_nScene);

}  // namespace PhoneCall
}  // namespace seoga
