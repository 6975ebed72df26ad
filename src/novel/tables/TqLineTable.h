#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/HDecTree.h"

namespace seoga {

/// One line of an episode; docs/content.md lists its columns. It names resources by their slots, and none by -1.
struct TqStoryItem {
    static constexpr int MAX_ANSWER_COUNT = 4;
    static constexpr int STORY_ITEM_PARAM_COUNT = 28;
    /// Logs the cells that give an unusable value.
    static inline bool DEBUG_MODE = false;

    /// Reads a row whose cells stand in the order of their columns.
    void FromDataString(std::string_view a_strData);
    bool IsChoice() const { return nTalkType >= 1; }

    int nStoryGroupIndex = 0;
    int nScene = 0;
    int nLine = 0;
    int nTalkType = 0;
    int nBG = -1;
    /// These two are equally long.
    std::vector<int> nFace;
    std::vector<int> nTqActor;
    int nBGM = -1;
    int nEffectSound = -1;
    /// 0 goes on with the next number; a negative one is taken only while no ending wins.
    int nGoToLine = 0;
    std::string strName;
    std::string strTalk;
    std::array<std::string, MAX_ANSWER_COUNT> strAnswer;
    std::array<int, MAX_ANSWER_COUNT> nAnswerGotoLine{};
    std::array<int, MAX_ANSWER_COUNT> nAnswerPoint{};
    std::array<int, MAX_ANSWER_COUNT> nAnswerPointType{};
    /// The command tags.
    std::string strExtra;
    /// The load has asked the catalogue for what it names.
    bool bPreDownloaded = false;

private:
    using Cells = std::array<std::string, STORY_ITEM_PARAM_COUNT>;

    static Cells ReadCells(std::string_view a_strRow);
    void OnDataMapping(const Cells& a_cells);
    void MapActors(const Cells& a_cells);
    void MapAnswers(const Cells& a_cells);
    void LogMappingError(std::string_view a_strCell) const;
};

/// The lines of an episode.
class TqStoryGroup {
public:
    /// Parses strOriginData and empties it. False when it holds no line.
    bool Init();
    /// The last line of that number, or null.
    const TqStoryItem* GetLineItem(int a_nLine) const;

    std::string strOriginData;
    int nGroupIndex = 0;
    /// In the table's order.
    std::vector<TqStoryItem> StoryItems;

private:
    /// From a line's number to its index in StoryItems.
    HDecTree<std::size_t> StoryTree;
};

}  // namespace seoga
