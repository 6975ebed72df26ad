/*
 * Turns an episode's tagged text into lines that can be looked up by number. TqStoryGroup::Init
 * cuts the text into rows; for each, ReadCells fills an array of cells and OnDataMapping turns
 * them into fields. Init then fills gaps from the line before and indexes the line for
 * GetLineItem.
 */
#include "novel/tables/TqLineTable.h"

#include "data/TagText.h"
#include "platform/Log.h"

namespace seoga {
namespace {

// The values are positions in the cell array and, through ColumnName, column letters. The answer
// columns come in blocks of four: texts in M to P, target lines in Q to T, points in U to X, point
// types in Y to AB.
enum Column {
    XML_SCENE_INDEX,
    XML_LINE_INDEX,
    XML_TALK_TYPE,
    XML_BG_INDEX,
    XML_FACE_INDEX,
    XML_ACTOR_INDEX,
    XML_ACTOR_NAME,
    XML_TALK,
    XML_BGM,
    XML_EFFECT_SOUND,
    XML_GO_TO_LINE,
    XML_DEV_COMMENT,
    XML_ANSWER_START_POS,
    XML_ANSWER_GO_TO_LINE_START_POS = 16,
    XML_ANSWER_POINT = 20,
    XML_ANSWER_POINT_TYPE = 24,
};

/// A to Z, then AA and AB.
std::string ColumnName(int a_nColumn) {
    constexpr int kLetters = 26;
    std::string name = a_nColumn < kLetters ? "" : "A";
    name += char('A' + a_nColumn % kLetters);
    return name;
}

int IntWithoutSpaces(std::string a_strCell, int a_nDefault) {
    std::erase(a_strCell, ' ');
    return HString::ToAtoi(a_strCell, a_nDefault);
}

std::vector<int> SlotList(std::string_view a_strCell) {
    std::vector<int> slots;
    for (const std::string& entry : TagText::Split(a_strCell, ",")) slots.push_back(IntWithoutSpaces(entry, -1));
    return slots;
}

}  // namespace

void TqStoryItem::FromDataString(std::string_view a_strData) {
    OnDataMapping(ReadCells(a_strData));
}

TqStoryItem::Cells TqStoryItem::ReadCells(std::string_view a_strRow) {
    Cells cells;
    int start = 0;
    for (int column = 0; column < STORY_ITEM_PARAM_COUNT; ++column) {
        const std::string name = ColumnName(column);
        const int tagsLength = int(2 * name.size() + std::string_view("<></>").size());
        if (start + tagsLength >= std::ssize(a_strRow)) break;
        cells[column] = HString::ParsingXml(a_strRow, name, start).String();
        // A cell A holding 12 takes 2 characters plus 7 for its tags, so the search moves on by 9.
        // An empty cell may be absent from the row altogether, and moving on for it could skip the
        // start of the next.
        if (!cells[column].empty()) start += int(cells[column].size()) + tagsLength;
    }
    return cells;
}

void TqStoryItem::OnDataMapping(const Cells& a_cells) {
    nScene = HString::ToAtoi(a_cells[XML_SCENE_INDEX]);
    nLine = HString::ToAtoi(a_cells[XML_LINE_INDEX]);
    if (nScene < 1) LogMappingError("scene");
    if (nLine < 1) LogMappingError("line");
    nTalkType = IntWithoutSpaces(a_cells[XML_TALK_TYPE], 0);
    nBG = IntWithoutSpaces(a_cells[XML_BG_INDEX], -1);
    strName = a_cells[XML_ACTOR_NAME];
    MapActors(a_cells);
    strTalk = a_cells[XML_TALK];
    nBGM = IntWithoutSpaces(a_cells[XML_BGM], -1);
    nEffectSound = IntWithoutSpaces(a_cells[XML_EFFECT_SOUND], -1);
    nGoToLine = HString::ToAtoi(a_cells[XML_GO_TO_LINE]);
    if (IsChoice()) MapAnswers(a_cells);
    strExtra = a_cells[XML_DEV_COMMENT];
}

// An actor without a face becomes none: actors 3,1 with the single face 2 end as actors 3,-1 and
// faces 2,-1. Surplus faces are cut off.
void TqStoryItem::MapActors(const Cells& a_cells) {
    nTqActor = SlotList(a_cells[XML_ACTOR_INDEX]);
    nFace = SlotList(a_cells[XML_FACE_INDEX]);
    if (nFace.size() != nTqActor.size()) LogMappingError("faces");
    nFace.resize(nTqActor.size(), -1);
    for (std::size_t i = 0; i < nTqActor.size(); ++i)
        if (nTqActor[i] >= 0 && nFace[i] < 0) nTqActor[i] = -1;
}

void TqStoryItem::MapAnswers(const Cells& a_cells) {
    for (int i = 0; i < MAX_ANSWER_COUNT; ++i) {
        strAnswer[i] = a_cells[XML_ANSWER_START_POS + i];
        nAnswerGotoLine[i] = HString::ToAtoi(a_cells[XML_ANSWER_GO_TO_LINE_START_POS + i]);
        nAnswerPoint[i] = HString::ToAtoi(a_cells[XML_ANSWER_POINT + i]);
        nAnswerPointType[i] = IntWithoutSpaces(a_cells[XML_ANSWER_POINT_TYPE + i], 0);
    }
}

void TqStoryItem::LogMappingError(std::string_view a_strCell) const {
    if (DEBUG_MODE) Log::Info("Mapping Error [{}] {} : scene {}, line {}", nStoryGroupIndex, a_strCell, nScene, nLine);
}

bool TqStoryGroup::Init() {
    StoryItems.clear();
    StoryTree.Clear();
    for (const HString& row : HString::ParsingXmlAllNodes(strOriginData, "item")) {
        TqStoryItem line;
        line.nStoryGroupIndex = nGroupIndex;
        line.FromDataString(row);
        if (!StoryItems.empty()) {
            // The line before is already filled in, so a value carries on over a run of gaps: 4,
            // -1, -1 becomes 4, 4, 4.
            if (line.nBG < 0) line.nBG = StoryItems.back().nBG;
            if (line.nBGM < 0) line.nBGM = StoryItems.back().nBGM;
        }
        // The size before push_back is the index this line will get. An index stays right when the
        // vector grows and moves its lines, which a pointer would not.
        StoryTree.Set(StoryItems.size(), line.nLine);
        StoryItems.push_back(std::move(line));
    }
    // A second Init without new text therefore leaves no lines and returns false.
    strOriginData.clear();
    return !StoryItems.empty();
}

const TqStoryItem* TqStoryGroup::GetLineItem(int a_nLine) const {
    const std::size_t* index = StoryTree.Get(a_nLine);
    return index ? &StoryItems[*index] : nullptr;
}

}  // namespace seoga
