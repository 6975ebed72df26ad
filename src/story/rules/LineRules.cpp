/*
 * Answers questions about showing one line from its data and a few flags: whether its voice plays,
 * whether the stage empties, which name box it gets and how a title splits. The functions keep no
 * state and do not call one another, so their order does not matter.
 */
#include "story/rules/LineRules.h"

#include <algorithm>

#include "story/rules/ActorLayers.h"
#include "story/scene/StoryResources.h"

namespace seoga {
namespace {

enum NameBox { kHeroineBox, kHeroBox, kOtherBox, kNoNameBox };

/// He is called by a name of his own before the story gives him one.
constexpr std::string_view kHeroAlias = "라소벤";
constexpr std::string_view kUnknownName = "???";
/// The last scene's title, which the card leaves empty.
constexpr std::string_view kEndingTitle = "Ending";

}  // namespace

bool LineRules::PlaysVoice(const StorydataItem& a_line, bool a_bSkip, bool a_bHasVoice, int a_nScene,
                           bool a_bSideStory) {
    return !a_line.nVoiceNum.empty() && !a_bSkip && (a_bHasVoice || a_nScene <= kLastFreeVoiceScene || a_bSideStory);
}

bool LineRules::EmptiesStage(const StorydataItem& a_line, bool a_bSideStory) {
    const int first = a_line.FirstActor();
    // Tested before the heroine's exception, so a heroine who is also the dialog actor empties the
    // stage even in a side story.
    if (first < 0 || first == a_line.nDiologActor) return true;
    return first == ActorNo::kHeroine && !(a_bSideStory && a_line.strName == StoryResources::kPlayerName);
}

int LineRules::NameBoxSprite(std::string_view a_strName, int a_nFirstActor,
                             std::span<const std::string> a_ltHeroNames) {
    if (a_strName.find(StoryResources::kPlayerName) != std::string_view::npos) return kHeroineBox;
    const bool namesHero = std::ranges::any_of(a_ltHeroNames, [&](const std::string& a_strHero) {
        // Finding an empty string succeeds at position 0, so without the first test one empty
        // entry would give every name that gets this far the hero's box.
        return !a_strHero.empty() && a_strName.find(a_strHero) != std::string_view::npos;
    });
    if ((a_strName == kUnknownName && a_nFirstActor == ActorNo::kHiddenHero) || namesHero || a_strName == kHeroAlias)
        return kHeroBox;
    if (a_strName.empty() || a_strName == " ") return kNoNameBox;
    return kOtherBox;
}

LineRules::SceneTitle LineRules::TitleOf(std::string_view a_strText) {
    // The first colon alone splits: "1화: A: B" gives "1화" and " A: B", with the space after the
    // colon kept.
    const std::size_t colon = a_strText.find(':');
    if (colon != std::string_view::npos)
        return {std::string(a_strText.substr(0, colon)), std::string(a_strText.substr(colon + 1)), true};
    return {a_strText == kEndingTitle ? "" : std::string(a_strText)};
}

}  // namespace seoga
