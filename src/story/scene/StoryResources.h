#pragma once

#include <string>
#include <string_view>

namespace seoga {

/// How a sheet's numbers and texts become the names of pictures and sounds, and the texts shown. A sheet writes a
/// resource as its number minus 1; none of these is called with a negative number.
namespace StoryResources {

/// "bg1" for 0.
std::string Background(int a_nBG);
std::string Music(int a_nBgmNum);
std::string Sound(int a_nEffectNum);
/// From 1000 an item's picture: "item1" for 1000; below, "illust1" for 0.
std::string Illustration(int a_nIilluNum);
inline constexpr int kFirstItemPicture = 1000;
/// The backdrop of a hero's profile card in the prologue, by his number: "ph1_bg" for 1.
std::string ProfileBackground(int a_nHero);

/// The player's name in a sheet's texts.
inline constexpr std::string_view kPlayerName = "주인공이름";
/// The spelling with a space, which a line's text is rewritten from when it is shown.
inline constexpr std::string_view kPlayerNameSpaced = "주인공 이름";

/// A line's text or a scrap, with the player's name.
std::string WithPlayerName(std::string_view a_strText, std::string_view a_strPlayerName);
/// A speaker's name as its box shows it: the player's name, and "&" for every "/".
std::string SpeakerName(std::string_view a_strName, std::string_view a_strPlayerName);

}  // namespace StoryResources
}  // namespace seoga
