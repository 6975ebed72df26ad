#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/StoryRecords.h"

namespace seoga {

inline constexpr int kIllustsPerHero = 5;
/// The profile page's voice buttons.
inline constexpr int kProfileVoices = 6;

/// Hero n's illustrations (heroes count from 1): the records at 5 (n - 1) to 5 (n - 1) + 4 of the catalogue's list.
/// A place beyond the end of the list is null.
std::array<std::shared_ptr<IllustItem>, kIllustsPerHero> HeroIllusts(const RecordList<IllustItem>& a_ltIllusts,
                                                                     int a_nHeroNo);

/// The voice of a profile page's button, from 0: hero 1 has ppv1001 onwards, each hero six further on.
std::string ProfileVoiceName(int a_nHeroNo, int a_nButton);

/// The picture of an illustration's picture of that index, from 0: "illust" + (N + index) for the resource name
/// "illust" + N. None for a name of another form.
std::optional<std::string> IllustPictureName(std::string_view a_strResName, int a_nIndex);

/// The index of the picture after that one, back to 0 after the last.
int NextIllustIndex(int a_nIndex, int a_nCount);

}  // namespace seoga
