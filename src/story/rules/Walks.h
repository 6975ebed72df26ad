#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "story/rules/Endings.h"
#include "story/scene/StoryScene.h"

namespace seoga {

/// The lines where the jump skip stops, in number order: choices, the hero selection, the name popup and the line
/// that decides the hero's ending (the played slot's hero). Only lines before the first gap in the numbers count.
/// Cheap enough to run when the scene loads, so the jump skip never finds a list that a worker has yet to fill.
std::vector<int> SkipTargetLines(const StoryScene& a_scene, const EndingRule& a_endings);

/// The jump skip from the line shown, one of the scene's: the next target after it, or null when the scene ends
/// instead. A target without a background or music takes the last met on the path to it, which follows the gotos as
/// the lines hold them and, past a check line of the scene (the hero's own scene number), the ending that the love
/// points lead to. A path that comes round to a line again never reaches the target, and stops there. Takes the
/// targets passed out of the list, and empties it where the path ends the scene.
StorydataItem* JumpSkip(StoryScene& a_scene, StorydataItem& a_current, std::vector<int>& a_ltSkipNextLine,
                        const EndingRule& a_endings, int a_nScene);

/// An answer picked in this visit: the choice line, and the line it led to. Written as "5,8".
struct PickedAnswer {
    static std::optional<PickedAnswer> Parse(std::string_view a_strRecord);
    std::string ToString() const;
    bool operator==(const PickedAnswer&) const = default;

    int nLine = 0;
    int nGotoLine = 0;
};

struct BacklogEntry {
    enum class Kind {
        /// A name, a voice and a text.
        Line,
        /// The line that the last answer picked led to: its text as the answer, without a name.
        Answer,
        /// A line that an earlier answer of the visit led to: its text, under an empty name.
        AnswerTarget,
    };

    Kind kind = Kind::Line;
    const StorydataItem* pLine = nullptr;
    bool operator==(const BacklogEntry&) const = default;
};

/// The lines passed in this visit, from line 1 up to the line shown, along the path that the answers took. The walk
/// ends at a line that does not exist and at one it has listed already.
std::vector<BacklogEntry> Backlog(const StoryScene& a_scene, int a_nCurrentLine,
                                  std::span<const PickedAnswer> a_ltPicked);

}  // namespace seoga
