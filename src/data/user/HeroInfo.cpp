/*
 * Turns one hero's record into tagged text and back. The tag names must be the same in both
 * directions, and one differs from its field: nHeroclothe travels as nHeroCloth.
 */
#include "data/user/HeroInfo.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/TagText.h"

namespace seoga {

std::string HeroInfo::ToDataString() const {
    return HString::ToXmlString("nHeroNo", nHeroNo) + HString::ToXmlString("nScene", nScene) +
           HString::ToXmlString("nLine", nLine) + HString::ToXmlString("nBG", nBG) +
           HString::ToXmlString("nBGM", nBGM) + HString::ToXmlString("nLovePoint", nLovePoint) +
           HString::ToXmlString("nHeroItem", fmt::to_string(fmt::join(nHeroItem, ","))) +
           HString::ToXmlString("nHeroCloth", nHeroclothe);
}

void HeroInfo::FromDataString(std::string_view a_strData) {
    nHeroNo = TagText::Int(a_strData, "nHeroNo");
    nScene = TagText::Int(a_strData, "nScene");
    nLine = TagText::Int(a_strData, "nLine");
    nBG = TagText::Int(a_strData, "nBG");
    nBGM = TagText::Int(a_strData, "nBGM");
    nLovePoint = TagText::Int(a_strData, "nLovePoint");
    nHeroclothe = TagText::Int(a_strData, "nHeroCloth");

    std::vector<std::string> worn = TagText::Split(TagText::Text(a_strData, "nHeroItem"), ",");
    // A short list is padded with empty strings, which read as 0, and a long one is cut, so the
    // transform cannot write past the array. If a hero had three outfits, "1,0" would give 1, 0,
    // 0.
    worn.resize(nHeroItem.size());
    std::ranges::transform(worn, nHeroItem.begin(),
                           [](const std::string& a_strFlag) { return HString::ToAtoi(a_strFlag); });
}

}  // namespace seoga
