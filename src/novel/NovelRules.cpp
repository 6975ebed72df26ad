/*
 * Decides where actors stand, which ending wins and which line follows. The functions keep no
 * state and take all they need as arguments. A caller can ask ChecksEnding first, run SelectEnding
 * only if needed, and pass the outcome to NextLine.
 */
#include "novel/NovelRules.h"

#include <algorithm>
#include <limits>

#include "novel/tables/TqLineTable.h"
#include "novel/tables/TqResourceTable.h"

namespace seoga::NovelRules {

StagePlace PlaceOf(int a_nEntry, int a_nEntryCount) {
    constexpr StagePlace kLeft{-1.2f}, kRight{1.2f}, kFront{0, 100};
    if (a_nEntryCount == 2) return a_nEntry == 0 ? kLeft : kRight;
    if (a_nEntryCount == 3) return std::array{kLeft, kFront, kRight}.at(a_nEntry);
    return {};
}

std::optional<int> SelectEnding(const TqResourceTable& a_table, std::span<const int> a_totals) {
    std::optional<int> winner;
    int bestSurplus = 0;
    for (int k = 0; k < std::min(a_table.EndingCount(), int(a_totals.size())); ++k) {
        const int need = a_table.ENDING_HAPPY_NEED_POINT[k];
        if (need <= 0 || a_table.ENDING_HAPPY_GOTO_LINE[k] <= 0 || a_table.ENDING_SAD_GOTO_LINE[k] <= 0) continue;
        // Starting from 0 with a strict comparison settles both limits: totals 12 and 15 against
        // needs 10 and 13 tie at 2, and the first stays.
        if (const int surplus = CappedSum(a_totals[k], -need); surplus > bestSurplus) {
            winner = k;
            bestSurplus = surplus;
        }
    }
    return winner;
}

bool ChecksEnding(const TqStoryItem& a_line, int a_nAnswer) {
    return a_nAnswer < 0 && a_line.nGoToLine < 0;
}

int NextLine(const TqStoryItem& a_line, int a_nAnswer, bool a_bEndingWins) {
    if (a_nAnswer >= 0 && a_line.nAnswerGotoLine.at(a_nAnswer) > 0) return a_line.nAnswerGotoLine[a_nAnswer];
    if (a_line.nGoToLine > 0) return a_line.nGoToLine;
    if (ChecksEnding(a_line, a_nAnswer) && !a_bEndingWins)
        return -std::max(a_line.nGoToLine, -std::numeric_limits<int>::max());
    return CappedSum(a_line.nLine, 1);
}

int CappedSum(int a_nLeft, int a_nRight) {
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<std::int64_t>(std::int64_t(a_nLeft) + a_nRight, Limits::min(), Limits::max()));
}

}  // namespace seoga::NovelRules
