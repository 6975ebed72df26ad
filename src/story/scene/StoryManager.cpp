/*
 * Turns the text of sheets into scenes and into the sprite placement table. A scene number and
 * hero, or a side story's number, become a resource name; the text found under it goes through
 * Parse, which builds one line from each row. Both tables share the row tag and the cell reader of
 * StorySheet. Nothing is cached, so each load gives a scene of its own that the caller may
 * rewrite.
 */
#include "story/scene/StoryManager.h"

#include <fmt/core.h>

#include "data/TagText.h"
#include "data/content/ResManager.h"
#include "engine/Resources.h"
#include "platform/Log.h"

namespace seoga {
namespace {

constexpr std::string_view kRowTag = "item";

/// The number after the "=" of an entry such as "x=1.5".
float Coordinate(std::string_view a_strEntry) {
    // The name before the "=" is not looked at, and an entry without one counts as 0.
    const std::size_t equals = a_strEntry.find('=');
    return equals == a_strEntry.npos ? 0 : HString::ToAtof(a_strEntry.substr(equals + 1));
}

}  // namespace

std::string StoryManager::SceneName(int a_sceneNum, int a_charaNum) {
    if (a_sceneNum == kPrologue) return "p-1";
    // 'a' is 97 in ASCII, so 96 plus hero 1 gives "a", and hero 5 gives "e".
    return fmt::format("{}-{}", char(a_charaNum + 96), a_sceneNum);
}

std::string StoryManager::SideStoryName(int a_nSubStoryResNo) {
    return fmt::format("s-{}", a_nSubStoryResNo);
}

std::shared_ptr<StoryScene> StoryManager::LoadStory(int a_sceneNum, int a_charaNum) {
    const std::string name = SceneName(a_sceneNum, a_charaNum);
    Log::Info("strResName : {}", name);
    // -1 leaves each row with the scene number its sheet gives it.
    return LoadStory(name, -1);
}

std::shared_ptr<StoryScene> StoryManager::LoadStory(std::string_view a_strStoryResName, int a_nReplaceSceneNum) {
    Log::Info("Load Scene xml : {}", a_strStoryResName);
    const std::optional<std::string> text = ResManager::shared().LoadText(a_strStoryResName);
    if (!text || text->empty()) {
        Log::Warning("LoadStory => {} file length = 0", a_strStoryResName);
        return nullptr;
    }
    return std::make_shared<StoryScene>(Parse(*text, a_nReplaceSceneNum));
}

StoryScene StoryManager::Parse(std::string_view a_strText, int a_nReplaceSceneNum) {
    StoryScene scene;
    for (const HString& row : HString::ParsingXmlAllNodes(a_strText, kRowTag)) {
        StorydataItem line = StorydataItem::FromRow(row);
        // Set before the line is added, since Add moves it into the scene.
        if (a_nReplaceSceneNum > 0) line.nScene = a_nReplaceSceneNum;
        scene.Add(std::move(line));
    }
    return scene;
}

std::map<std::string, StandingData> SpritePositionManager::SpritePositions() {
    return Parse(Resources::LoadText("Text/SpritePosition").value_or(""));
}

std::map<std::string, StandingData> SpritePositionManager::Parse(std::string_view a_strText) {
    constexpr int kKey = 2, kPosition = 3;
    std::map<std::string, StandingData> positions;
    for (const HString& row : HString::ParsingXmlAllNodes(a_strText, kRowTag)) {
        const StorySheet::Cells cells = StorySheet::ReadCells(row);
        const std::vector<std::string> place = TagText::Split(cells[kPosition], ",");
        // Numbers go by place, not by name: the first entry is x and the second y, which is 0 when
        // absent. A key met again replaces the earlier row. The key doubles as the order, so key
        // "12" stands at order 12.
        positions[cells[kKey]] = {
            .Position = {Coordinate(place[0]), place.size() > 1 ? Coordinate(place[1]) : 0},
            .Order = HString::ToAtoi(cells[kKey]),
        };
    }
    return positions;
}

}  // namespace seoga
