#pragma once

#include <span>
#include <string>
#include <string_view>

#include "story/scene/StorydataItem.h"

namespace seoga {

/// The decisions of showing one line that need no screen.
namespace LineRules {

/// The highest scene whose voices play without the hero's voice pack.
inline constexpr int kLastFreeVoiceScene = 3;
/// An answer worth more than this is marked by a hint and makes the love-point effect.
inline constexpr int kHintedPoints = 9;
/// Seconds per character at typing level 1; level 1 itself shows the whole text at once.
inline constexpr float kTypingSecondsPerLevel = 0.02f;
inline constexpr int kInstantTypingLevel = 1;

/// Whether the line's voice plays: it has one, fast skip is off, and the user owns it, the scene is one of the first
/// three or a side story plays.
bool PlaysVoice(const StorydataItem& a_line, bool a_bSkip, bool a_bHasVoice, int a_nScene, bool a_bSideStory);

/// Whether the line empties both standing places: no first actor, the heroine (but where she speaks by name in a
/// side story), or the actor who is also beside the dialog box.
bool EmptiesStage(const StorydataItem& a_line, bool a_bSideStory);

/// The sprite of the name box among its four: 0 the heroine's, 1 a hero's, 2 anyone else's, 3 no name. The heroes'
/// names are those of the string table; an empty one matches nothing.
int NameBoxSprite(std::string_view a_strName, int a_nFirstActor, std::span<const std::string> a_ltHeroNames);

/// A scene's title as its card shows it: "1화: 학생회장의 경고" on two lines, a plain title on one.
struct SceneTitle {
    std::string strNum;
    std::string strName;
    bool bTwoLines = false;
    bool operator==(const SceneTitle&) const = default;
};
SceneTitle TitleOf(std::string_view a_strText);

}  // namespace LineRules
}  // namespace seoga
