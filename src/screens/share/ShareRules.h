#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/ItemNo.h"
#include "data/user/HeroInfo.h"

namespace seoga {

struct ItemShopItem;

/// The gold events for sharing an outfit, from its <EventResNo>: three numbers separated by commas. A part that is no
/// number, or that the list lacks, is 0, which names no event.
struct OutfitShareEvents {
    static OutfitShareEvents Of(std::string_view a_strExtra);

    int nTwitter = 0;
    int nFacebook = 0;
    int nKakaoStory = 0;
};

/// The name of an outfit's share picture on the content server: for a hero's outfit its number, "_", four flags
/// (a couple outfit; a couple outfit worn; the first and the second of his outfits worn) and ".jpg"; for the heroine's,
/// or a hero that the slot does not have, the number and ".jpg".
std::string ShareFileName(const ItemShopItem& a_outfit, const std::array<HeroInfo, kHeroCount>& a_heroes);

}  // namespace seoga
