#pragma once

#include <set>

#include "story/scene/StoryScene.h"

namespace seoga {

/// Where advancing from a line leads.
struct LineStep {
    enum class Kind {
        /// Play pLine.
        Line,
        /// The goto was 0 or less, and there is no row after the line.
        EndOfRows,
        /// The goto is 99999 or names no line: the scene ends, after the popup of an illustration it showed.
        EndByGoto,
    };

    Kind kind = Kind::EndOfRows;
    StorydataItem* pLine = nullptr;
};

/// The goto rules: 0 or less the next row; a line's number that line, but for 99999; anything else the end.
/// The goto is read as the line holds it now, after the commands that rewrite it have run.
LineStep NextStep(StoryScene& a_scene, const StorydataItem& a_line);

/// Whether a line, once played, is passed over without waiting for the player: no text, no standing actor, no
/// command that was carried out, no choice, no news scrap and no illustration.
bool HasNothingToShow(const StorydataItem& a_line, bool a_bDevActionProcessed);

/// The lines that one advance plays through without waiting. A line that comes round again in one chain would come
/// round for ever, so the screen plays these lines in a loop rather than by recursion, and ends the scene when Pass
/// refuses one. Begin a chain with each advance that the player, auto play or skip asks for.
class PassOverChain {
public:
    void Begin() { m_ltPassed.clear(); }
    /// False when the line was passed over already since Begin.
    bool Pass(const StorydataItem& a_line) { return m_ltPassed.insert(a_line.nRow).second; }

private:
    std::set<std::size_t> m_ltPassed;
};

}  // namespace seoga
