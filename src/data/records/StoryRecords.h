#pragma once

#include "data/records/HeroRecords.h"

namespace seoga {

/// An illustration of the album.
struct IllustItem : ResItem {
    IllustItem() : ResItem("IllustItem") {}
    void FromDataString(std::string_view a_strData);

    int nIllustNo = 0;
    std::string strName;
    std::string strResName;
    int nIllustType = 0;
    /// The reward events for sharing it.
    int nKakaoStoryEventResNo = 0;
    int nTwitterEventResNo = 0;
    int nFacebookEventResNo = 0;
    /// The seconds that the story waits with it.
    float delayTime = 2;
    int nIllustCount = 1;
};

/// A paid hint at one line.
struct HintItem : HeroResItem {
    HintItem() : HeroResItem("HintItem") {}
    void FromDataString(std::string_view a_strData);

    int nHintItemNo = 0;
    int nScene = 0;
    int nLine = 0;
    int nPrice = 0;
};

/// A paid answer of a choice, which leads to an illustration.
struct IlluAnswer : HeroResItem {
    IlluAnswer() : HeroResItem("IlluAnswer") {}
    void FromDataString(std::string_view a_strData);

    int nIlluAnswerNo = 0;
    int nScene = 0;
    int nLine = 0;
    int nAnswerIndex = 0;
    int nPrice = 0;
    int nIllustNo = 0;
};

/// The line at which a route decides its ending, and the first line of each ending.
struct CheckEndingItem : HeroResItem {
    CheckEndingItem() : HeroResItem("CheckEndingItem") {}
    void FromDataString(std::string_view a_strData);

    int nCheckEndingItemNo = 0;
    int nScene = 0;
    int nLineCheckEnding = 0;
    int nLineHappyEnding = 0;
    int nLineBadEnding = 0;
    int nLineNormalEnding = 0;
};

/// The title of a scene.
struct EpisodeTextItem : HeroResItem {
    EpisodeTextItem() : HeroResItem("EpisodeTextItem") {}
    void FromDataString(std::string_view a_strData);

    int nEpisodeTextItemNo = 0;
    int nType = 0;
    std::string strText;
    std::string strVoiceResName;
};

/// A phone call or an exchange of messages within a scene.
struct InGameCallItem : HeroResItem {
    InGameCallItem() : HeroResItem("InGameCallItem") {}
    void FromDataString(std::string_view a_strData);

    int nIngameCallItemNo = 0;
    int nScene = 0;
    int nStartLine = 0;
    int nEndLine = 0;
    std::array<int, 2> nActorNo{};
};

}  // namespace seoga
