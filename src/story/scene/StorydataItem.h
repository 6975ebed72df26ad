#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace seoga {

/// One line of a story scene, as the row of its sheet gives it (docs/content.md lists the columns). Plain fields,
/// filled by the loader. While a scene plays, the screen may rewrite a line's goto, its portrait lists, the background
/// and music of a jump-skip target and the spelling of the name placeholder in its text.
struct StorydataItem {
    static constexpr int MAX_ANSWER_COUNT = 4;
    /// A goto that ends the scene, even where the sheet has a line of that number.
    static constexpr int kEndOfScene = 99999;

    /// Reads the cells A to AB of one row; what is empty or unreadable takes its column's default.
    static StorydataItem FromRow(std::string_view a_strRow);

    bool IsChoice() const { return nTalkType != 0; }
    /// The first standing actor; negative for none.
    int FirstActor() const { return nActor.front(); }

    int nScene = 0;
    int nLineNum = 0;
    /// 0 a talk line; anything else a choice, whose answers are read.
    int nTalkType = 0;
    /// Negative: no change. Resource names are in StoryResources.h.
    int nBG = -1;
    int nDiologFace = -1;
    int nDiologActor = -1;
    /// Never empty; as many as the sheet lists, and not always as many as the actors.
    std::vector<int> nFace{-1};
    std::vector<int> nActor{-1};
    std::string strName;
    std::string strDialog;
    int nBgmNum = -1;
    int nEffectNum = -1;
    /// 0 or less: the next row. See NextStep in story/rules/Goto.h.
    int nNextDialog = -1;
    /// The command column.
    std::string strDevComment;
    /// The voice's name, without the "v" that the catalogue puts before it.
    std::string nVoiceNum;
    int nIilluNum = -1;
    /// Empty texts and zeros on a talk line.
    std::array<std::string, MAX_ANSWER_COUNT> strSelect;
    std::array<int, MAX_ANSWER_COUNT> nSelectGotoLine{};
    std::array<int, MAX_ANSWER_COUNT> nSelectPoint{};

    /// Its place among the scene's rows, which StoryScene keeps in file order.
    std::size_t nRow = 0;
};

namespace StorySheet {

/// The cells that a row holds, A to AB.
inline constexpr int kCellCount = 28;
using Cells = std::array<std::string, kCellCount>;

/// "A" to "Z", "AA", "AB".
std::string CellName(int a_nCell);

/// The cells of a row of tag text, in any order. The scan stops once no further pair of tags fits in what is left of
/// the row, counted in UTF-16 units as the sheet's exporter counts; the cells after that stay empty.
Cells ReadCells(std::string_view a_strRow);

}  // namespace StorySheet
}  // namespace seoga
