#include "story/rules/Contest.h"

#include <utility>

namespace seoga {
namespace {

/// Tested in this order: the first name that the command holds decides.
constexpr std::pair<std::string_view, int> kRivals[] = {
    {"서다온", 6},
    {"문하린", 8},
    {"라벤", 9},
    {"윤채아", 10},
};
constexpr int kDaonOnStage = 7;

}  // namespace

bool RivalContest::IsRivalLine(const StorydataItem& a_line) {
    return a_line.IsChoice() && a_line.strSelect[0].find("라이벌") != std::string::npos;
}

int RivalContest::Threshold(const StorydataItem& a_line) {
    return a_line.nSelectPoint[0] == kSwapped ? a_line.nSelectPoint[1] : a_line.nSelectPoint[0];
}

int RivalContest::RivalActor(std::string_view a_strCommand) {
    for (const auto& [name, actor] : kRivals) {
        if (a_strCommand.find(name) == std::string_view::npos) continue;
        return actor == 6 && a_strCommand.find("무대") != std::string_view::npos ? kDaonOnStage : actor;
    }
    return 0;
}

RivalContest::Outcome RivalContest::Decide(const StorydataItem& a_line, int a_nAttractionPoint, bool a_bReplay) {
    const bool swapped = a_line.nSelectPoint[0] == kSwapped;
    const bool won = a_nAttractionPoint >= Threshold(a_line);
    // The branch shown: the first answer's for a lost ordinary contest or a won swapped one.
    const bool showsFirst = won == swapped;
    const int first = a_line.nSelectGotoLine[0], second = a_line.nSelectGotoLine[1];
    return {
        .bWon = won,
        .nEffectSlot = won ? kWonEffect : kLostEffect,
        .nShowLine = showsFirst ? first : second,
        .nBarredLine = (showsFirst ? second : first) - 1,
        .bWritesRivalKey = won && !swapped && !a_bReplay,
    };
}

}  // namespace seoga
