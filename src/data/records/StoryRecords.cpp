/*
 * Fills the story's records, from illustrations to calls within a scene, by position in a
 * catalogue line. Many neighbouring fields are integers, so a swapped pair of arguments still
 * compiles but puts values in the wrong members.
 */
#include "data/records/StoryRecords.h"

#include "data/records/RecordLine.h"

namespace seoga {

void IllustItem::FromDataString(std::string_view a_strData) {
    // delayTime and nIllustCount are not in the line and keep their initial 2 and 1.
    ReadRecordLine(a_strData, nResNo, nIllustNo, strName, strResName, nIllustType, nKakaoStoryEventResNo,
                   nTwitterEventResNo, nFacebookEventResNo);
}

void HintItem::FromDataString(std::string_view a_strData) {
    ReadRecordLine(a_strData, nResNo, nHintItemNo, nHeroNo, nScene, nLine, nPrice);
}

void IlluAnswer::FromDataString(std::string_view a_strData) {
    ReadRecordLine(a_strData, nResNo, nIlluAnswerNo, nHeroNo, nScene, nLine, nAnswerIndex, nPrice, nIllustNo);
}

void CheckEndingItem::FromDataString(std::string_view a_strData) {
    ReadRecordLine(a_strData, nResNo, nCheckEndingItemNo, nHeroNo, nScene, nLineCheckEnding, nLineHappyEnding,
                   nLineBadEnding, nLineNormalEnding);
}

void EpisodeTextItem::FromDataString(std::string_view a_strData) {
    ReadRecordLine(a_strData, nResNo, nEpisodeTextItemNo, nHeroNo, nType, strText, strVoiceResName);
}

void InGameCallItem::FromDataString(std::string_view a_strData) {
    // The last two fields are the two actors; a line that stops after the first leaves nActorNo[1]
    // at 0.
    ReadRecordLine(a_strData, nResNo, nIngameCallItemNo, nHeroNo, nScene, nStartLine, nEndLine, nActorNo[0],
                   nActorNo[1]);
}

}  // namespace seoga
