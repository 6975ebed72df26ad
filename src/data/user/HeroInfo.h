#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/ItemNo.h"

namespace seoga {

/// The progress on one hero's route.
struct HeroInfo {
    void Reset() { *this = {}; }
    std::string ToDataString() const;
    /// Whatever is missing reads as 0.
    void FromDataString(std::string_view a_strData);

    bool operator==(const HeroInfo&) const = default;

    int nHeroNo = 0;
    int nScene = 1;
    int nLine = 1;
    /// The background and the music at that line.
    int nBG = 1;
    int nBGM = 1;
    int nLovePoint = 0;
    /// The couple look that he wears.
    int nHeroclothe = ItemNo::kNone;
    /// 1 for each of his own outfits that he wears.
    std::array<int, ItemNo::kOutfitsPerHero> nHeroItem{};
};

}  // namespace seoga
