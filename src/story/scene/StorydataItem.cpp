/*
 * Reads one row of a sheet into a StorydataItem. ReadCells cuts the row into texts by column name,
 * and FromRow turns these into fields, using the column numbers of StoryManager. Lengths are
 * counted in UTF-16 units although the text is UTF-8, because the scan's stopping point depends on
 * that count.
 */
#include "story/scene/StorydataItem.h"

#include "data/TagText.h"
#include "story/scene/StoryManager.h"

namespace seoga {
namespace {

constexpr int kLetters = 26;

/// UTF-16 units: one for each character, two for one past the basic plane.
int Utf16Length(std::string_view a_strText) {
    int units = 0;
    for (const char c : a_strText) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of the form 10xxxxxx continue a character, so only the first byte of each is
        // counted.
        if ((byte & 0xC0) != 0x80) ++units;
        // A first byte from 0xF0 opens a four-byte character, which takes a surrogate pair in
        // UTF-16.
        if (byte >= 0xF0) ++units;
    }
    return units;
}

int Int(const StorySheet::Cells& a_cells, int a_nCell, int a_nDefault) {
    return HString::ToAtoi(a_cells[a_nCell], a_nDefault);
}

// An unreadable entry becomes -1 and keeps its place. Split has to give at least one entry even
// for an empty cell, as FirstActor takes the front unchecked.
std::vector<int> List(std::string_view a_strCell) {
    std::vector<int> numbers;
    for (const std::string& entry : TagText::Split(a_strCell, ",")) numbers.push_back(HString::ToAtoi(entry, -1));
    return numbers;
}

}  // namespace

std::string StorySheet::CellName(int a_nCell) {
    if (a_nCell < kLetters) return std::string(1, char('A' + a_nCell));
    // The first letter counts from 1, hence the minus 1: cell 26 gives 26 / 26 - 1 = 0 and 26 % 26
    // = 0, so "AA", and 27 gives "AB".
    return {char('A' + a_nCell / kLetters - 1), char('A' + a_nCell % kLetters)};
}

StorySheet::Cells StorySheet::ReadCells(std::string_view a_strRow) {
    const int rowLength = Utf16Length(a_strRow);
    Cells cells;
    int read = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::string name = CellName(cell);
        const int tagsLength = int(2 * name.size() + std::string_view("<></>").size());
        // In "<A>5</A>", 8 units long, A needs 7 for its tags and is read. That makes 8 units
        // read, so B, needing 7 more, ends the scan.
        if (read + tagsLength >= rowLength) break;
        cells[cell] = HString::ParsingXml(a_strRow, name).String();
        // An empty result may mean that the tags are absent, so it adds nothing to the count.
        if (!cells[cell].empty()) read += Utf16Length(cells[cell]) + tagsLength;
    }
    return cells;
}

StorydataItem StorydataItem::FromRow(std::string_view a_strRow) {
    using M = StoryManager;
    const StorySheet::Cells cells = StorySheet::ReadCells(a_strRow);
    StorydataItem line;
    line.nScene = Int(cells, M::XML_SCENE_INDEX, 0);
    line.nLineNum = Int(cells, M::XML_LINE_INDEX, 0);
    line.nTalkType = Int(cells, M::XML_TALK_TYPE, 0);
    line.nBG = Int(cells, M::XML_BG_INDEX, -1);
    line.nDiologFace = Int(cells, M::XML_DIALOG_FACE_INDEX, -1);
    line.nDiologActor = Int(cells, M::XML_DIALOG_ACTOR_INDEX, -1);
    line.nFace = List(cells[M::XML_FACE_INDEX]);
    line.nActor = List(cells[M::XML_ACTOR_INDEX]);
    line.strName = cells[M::XML_ACTOR_NAME];
    line.strDialog = cells[M::XML_TALK];
    line.nBgmNum = Int(cells, M::XML_BGM, -1);
    line.nEffectNum = Int(cells, M::XML_EFFECT_SOUND, -1);
    line.nNextDialog = Int(cells, M::XML_GO_TO_LINE, -1);
    line.strDevComment = cells[M::XML_DEV_COMMENT];
    line.nVoiceNum = cells[M::XML_VOICE];
    line.nIilluNum = Int(cells, M::XML_ILLUST, -1);
    if (line.IsChoice()) {
        // The three groups of four columns follow one another; with i at 3 the points come from
        // column 27, the last of the 28 cells.
        for (int i = 0; i < MAX_ANSWER_COUNT; ++i) {
            line.strSelect[i] = cells[M::XML_ANSWER_START_POS + i];
            line.nSelectGotoLine[i] = Int(cells, M::XML_ANSWER_GO_TO_LINE_START_POS + i, 0);
            line.nSelectPoint[i] = Int(cells, M::XML_ANSWER_POINT + i, 0);
        }
    }
    return line;
}

}  // namespace seoga
