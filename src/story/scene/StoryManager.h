#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "story/scene/StoryScene.h"

namespace seoga {

/// Loads the scenes of the story game from the asset bundles. Static and stateless; main thread only, as the
/// catalogue's texts are. A scene starts at line 1, and its gotos follow story/rules/Goto.h.
///
///     std::shared_ptr<StoryScene> scene = StoryManager::LoadStory(heroInfo.nScene, gameData.nHeroIndex);
class StoryManager {
public:
    /// @name The sheet's columns, counted from 0
    /// @{
    static constexpr int XML_SCENE_INDEX = 0;
    static constexpr int XML_LINE_INDEX = 1;
    static constexpr int XML_TALK_TYPE = 2;
    static constexpr int XML_BG_INDEX = 3;
    static constexpr int XML_DIALOG_FACE_INDEX = 4;
    static constexpr int XML_DIALOG_ACTOR_INDEX = 5;
    static constexpr int XML_FACE_INDEX = 6;
    static constexpr int XML_ACTOR_INDEX = 7;
    static constexpr int XML_ACTOR_NAME = 8;
    static constexpr int XML_TALK = 9;
    static constexpr int XML_BGM = 10;
    static constexpr int XML_EFFECT_SOUND = 11;
    static constexpr int XML_GO_TO_LINE = 12;
    static constexpr int XML_DEV_COMMENT = 13;
    static constexpr int XML_VOICE = 14;
    static constexpr int XML_ILLUST = 15;
    static constexpr int XML_ANSWER_START_POS = 16;
    static constexpr int XML_ANSWER_GO_TO_LINE_START_POS = 20;
    static constexpr int XML_ANSWER_POINT = 24;
    static constexpr int MAX_ANSWER_COUNT = StorydataItem::MAX_ANSWER_COUNT;
    /// @}

    /// The prologue, which every hero shares.
    static constexpr int kPrologue = 1;

    /// The scene of that hero (1 to 5), or the prologue for any. Null when the bundles lack it or it is empty.
    static std::shared_ptr<StoryScene> LoadStory(int a_sceneNum, int a_charaNum);
    /// One named sheet. A replace-scene number above 0 becomes the scene of every row, as a side story needs.
    static std::shared_ptr<StoryScene> LoadStory(std::string_view a_strStoryResName, int a_nReplaceSceneNum);

    /// "p-1" for the prologue, else the hero's letter from "a" and the scene: hero 2's scene 7 is "b-7".
    static std::string SceneName(int a_sceneNum, int a_charaNum);
    /// "s-20014"
    static std::string SideStoryName(int a_nSubStoryResNo);

    /// The rows of a sheet's text, up to the first that is empty or unclosed.
    static StoryScene Parse(std::string_view a_strText, int a_nReplaceSceneNum);
};

/// Where a sprite stands and in which order, from the built-in placement table.
struct StandingData {
    Vec2 Position;
    int Order = 0;
};

/// The built-in placement table "Text/SpritePosition", rows as a scene's: C the key, and D "x=1.5,y=-2".
class SpritePositionManager {
public:
    /// Empty when the app ships no such table.
    static std::map<std::string, StandingData> SpritePositions();
    static std::map<std::string, StandingData> Parse(std::string_view a_strText);
};

}  // namespace seoga
