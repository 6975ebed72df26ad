/*
 * Builds resource names and shown texts from what a sheet holds, by formatting and replacing
 * alone. Nothing here checks that a resource exists.
 */
#include "story/scene/StoryResources.h"

#include <fmt/core.h>

#include "core/HString.h"

namespace seoga {

std::string StoryResources::Background(int a_nBG) {
    return fmt::format("bg{}", a_nBG + 1);
}

std::string StoryResources::Music(int a_nBgmNum) {
    return fmt::format("bgm{}", a_nBgmNum + 1);
}

std::string StoryResources::Sound(int a_nEffectNum) {
    return fmt::format("effect{}", a_nEffectNum + 1);
}

std::string StoryResources::Illustration(int a_nIilluNum) {
    // Item pictures count afresh from the threshold: 1004 gives "item5", while 999 still gives
    // "illust1000".
    if (a_nIilluNum >= kFirstItemPicture) return fmt::format("item{}", a_nIilluNum - kFirstItemPicture + 1);
    return fmt::format("illust{}", a_nIilluNum + 1);
}

std::string StoryResources::ProfileBackground(int a_nHero) {
    // Hero numbers already count from 1, so nothing is added.
    return fmt::format("ph{}_bg", a_nHero);
}

std::string StoryResources::WithPlayerName(std::string_view a_strText, std::string_view a_strPlayerName) {
    return HString::Replace(a_strText, kPlayerName, a_strPlayerName);
}

std::string StoryResources::SpeakerName(std::string_view a_strName, std::string_view a_strPlayerName) {
    // The player's name goes in first, so a "/" within it becomes "&" too.
    return HString::Replace(WithPlayerName(a_strName, a_strPlayerName), "/", "&");
}

}  // namespace seoga
