#pragma once

#include <optional>
#include <span>

namespace seoga {

class TqResourceTable;
struct TqStoryItem;

/// The decisions of a reading that need no screen.
namespace NovelRules {

/// Stands for the next button where an answer's index is expected.
inline constexpr int kNoAnswer = -1;

/// Where an actor stands, in world units, and the drawing order that its pictures start from.
struct StagePlace {
    float fX = 0;
    int nOrder = 0;
    bool operator==(const StagePlace&) const = default;
};

/// The place of that entry in a line's list of so many actors.
StagePlace PlaceOf(int a_nEntry, int a_nEntryCount);

/// The ending whose total exceeds its need by most; the first of equals. None when no total exceeds its need.
/// An ending without a need, a happy line or a sad line never wins.
std::optional<int> SelectEnding(const TqResourceTable& a_table, std::span<const int> a_totals);

/// Whether leaving the line that way depends on the points.
bool ChecksEnding(const TqStoryItem& a_line, int a_nAnswer);
/// The number of the line that follows. Whether an ending wins matters only where ChecksEnding says so.
int NextLine(const TqStoryItem& a_line, int a_nAnswer, bool a_bEndingWins);

/// A sum that stops at the limits of an int: tables and stored points may hold any number.
int CappedSum(int a_nLeft, int a_nRight);

}  // namespace NovelRules
}  // namespace seoga
