#pragma once

#include <string_view>

#include "story/scene/StorydataItem.h"

namespace seoga {

/// The rival contest of a choice line whose first answer holds "라이벌". Its first two answers hold the threshold
/// and the two branches; 999 as the first answer's points makes the second's the threshold and swaps the branches.
namespace RivalContest {

/// The points that mark the swapped form.
inline constexpr int kSwapped = 999;
/// The goto that stops a branch before it runs into the other.
inline constexpr int kBarrier = 999;
/// Of the screen's effect templates.
inline constexpr int kLostEffect = 2;
inline constexpr int kWonEffect = 3;
inline constexpr float kEffectScale = 5;
inline constexpr float kEffectSeconds = 2;

bool IsRivalLine(const StorydataItem& a_line);
/// The attraction the heroine must reach, as the rival's status shows it.
int Threshold(const StorydataItem& a_line);
/// The rival's actor by the name that the command holds; 0 for none.
int RivalActor(std::string_view a_strCommand);

struct Outcome {
    bool bWon = false;
    int nEffectSlot = kLostEffect;
    /// Shown once the effect has played.
    int nShowLine = 0;
    /// The line before the other branch, whose goto becomes kBarrier when it exists.
    int nBarredLine = 0;
    /// Only a win of the ordinary form, outside a replay.
    bool bWritesRivalKey = false;
    bool operator==(const Outcome&) const = default;
};
Outcome Decide(const StorydataItem& a_line, int a_nAttractionPoint, bool a_bReplay);

}  // namespace RivalContest
}  // namespace seoga
