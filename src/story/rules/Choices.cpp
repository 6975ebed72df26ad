/*
 * Answers small questions about a scene's choices and phone calls without keeping state: which
 * paid answer applies, whether hints are free, under which keys results are kept, and which
 * picture a call shows. For a call, Caller and Speaker work out the two actor numbers that ImageOf
 * compares.
 */
#include "story/rules/Choices.h"

#include <fmt/core.h>

#include "core/HString.h"
#include "data/content/Catalogue.h"
#include "data/user/UserData.h"

namespace seoga {
namespace {

/// Hero 3's calls in the first scenes of that route.
constexpr int kShyCaller = 3;
constexpr int kShyCallsUntilScene = 16;
constexpr int kShyAlone = 0;
constexpr int kShyWithOther = 7;
/// The callers with pictures of their own; anyone else has the last of each half.
constexpr int kLastPicturedCaller = 5;
constexpr int kOtherCaller = 6;
constexpr int kWithOther = 7;

std::string WithoutSpaces(std::string_view a_strText) {
    std::string text(a_strText);
    std::erase(text, ' ');
    return text;
}

}  // namespace

std::shared_ptr<IlluAnswer> Choices::PaidAnswerOf(const RecordList<IlluAnswer>& a_ltAnswers, int a_nHeroNo,
                                                  int a_nScene) {
    return FindRecord(a_ltAnswers, [&](const IlluAnswer& a_answer) {
        return a_answer.nHeroNo == a_nHeroNo && a_answer.nScene == a_nScene;
    });
}

bool Choices::HintsAreFree(const HintItem* a_pHint, int a_nHeroNo, const UserData& a_user) {
    // The null test comes first because the next one reads the hint. Passes count from 0, so hero
    // 1 asks for pass 0.
    return !a_pHint || a_user.HasItem(a_pHint->nResNo) || a_user.HasItem(ItemNo::HintPass(a_nHeroNo - 1));
}

std::string Choices::PickedAnswersKey(int a_nHeroNo, int a_nScene) {
    return fmt::format("HERO{}_{}SELECT", a_nHeroNo, a_nScene);
}

std::string Choices::RivalWonKey(int a_nScene) {
    return fmt::format("RIVAL_{}", a_nScene);
}

int PhoneCall::Caller(const InGameCallItem& a_call) {
    return a_call.nActorNo[0] != 0 ? a_call.nActorNo[0] : a_call.nActorNo[1];
}

int PhoneCall::Speaker(std::string_view a_strName, std::string_view a_strActorNames, int a_nFirstActor) {
    const std::string name = WithoutSpaces(a_strName);
    if (name.empty()) return a_nFirstActor;
    const std::vector<std::string> names = HString::ParsingString(a_strActorNames, ",");
    // The position in the list is the actor number: in "A,B,C" the name "B" gives 1. Of two equal
    // names the first wins.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (WithoutSpaces(names[i]) == name) return int(i);
    return a_nFirstActor;
}

int PhoneCall::ImageOf(int a_nCaller, int a_nSpeaker, int a_nPlayedHero, int a_nScene) {
    // Tested before the general rule, which would give caller 3 pictures 3 and 10 instead of 0 and
    // 7.
    if (a_nPlayedHero == kShyCaller && a_nScene <= kShyCallsUntilScene && a_nCaller == kShyCaller)
        return a_nSpeaker == kShyCaller ? kShyAlone : kShyWithOther;
    // Callers outside 0 to 5 share number 6, which keeps the result within 0 to 13. Caller 2 gives
    // picture 2 while speaking and 2 + 7 = 9 while someone else does.
    const int caller = 0 <= a_nCaller && a_nCaller <= kLastPicturedCaller ? a_nCaller : kOtherCaller;
    return a_nSpeaker == a_nCaller ? caller : caller + kWithOther;
}

}  // namespace seoga
