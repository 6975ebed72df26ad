/*
 * Derives the event numbers for sharing an outfit and the file name of its share picture, from its
 * arguments alone.
 */
#include "screens/share/ShareRules.h"

#include <fmt/format.h>

#include "core/HString.h"
#include "data/TagText.h"
#include "data/records/HeroRecords.h"

namespace seoga {

OutfitShareEvents OutfitShareEvents::Of(std::string_view a_strExtra) {
    const std::vector<std::string> parts = HString::ParsingString(TagText::Text(a_strExtra, "EventResNo"), ",");
    // The list "101, 102" gives 101, 102 and 0: blanks are trimmed, and the missing third part is
    // 0.
    const auto part = [&](std::size_t a_nIndex) {
        return a_nIndex < parts.size() ? HString::ToAtoi(HString::Trim(parts[a_nIndex])) : 0;
    };
    return {part(0), part(1), part(2)};
}

std::string ShareFileName(const ItemShopItem& a_outfit, const std::array<HeroInfo, kHeroCount>& a_heroes) {
    if (a_outfit.nHeroNo < 1 || a_outfit.nHeroNo > kHeroCount) return fmt::format("{}.jpg", a_outfit.nResNo);
    // Heroes are numbered from 1, the array from 0.
    const HeroInfo& hero = a_heroes[a_outfit.nHeroNo - 1];
    const auto flag = [](bool a_bSet) { return a_bSet ? '1' : '0'; };
    // If outfit 500 is a couple look, nHeroclothe is 2 and the hero items are 1 and 0, the name is
    // "500_1110.jpg".
    return fmt::format("{}_{}{}{}{}.jpg", a_outfit.nResNo, flag(ItemNo::kCoupleLooks.Contains(a_outfit.nResNo)),
                       flag(hero.nHeroclothe > 0), flag(hero.nHeroItem[0] == 1), flag(hero.nHeroItem[1] == 1));
}

}  // namespace seoga
