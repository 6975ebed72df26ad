/*
 * Works out which records, voice clips and pictures the album shows, from numbers and names alone
 * and without keeping any state.
 */
#include "screens/album/AlbumRules.h"

#include <fmt/format.h>

#include "core/HString.h"

namespace seoga {
namespace {

constexpr std::string_view kIllustPrefix = "illust";
// Hero 1's button 0 gives 995 + 6 * 1 + 0 = 1001.
constexpr int kFirstProfileVoice = 995;

}  // namespace

std::array<std::shared_ptr<IllustItem>, kIllustsPerHero> HeroIllusts(const RecordList<IllustItem>& a_ltIllusts,
                                                                     int a_nHeroNo) {
    std::array<std::shared_ptr<IllustItem>, kIllustsPerHero> illusts;
    if (a_nHeroNo < 1) return illusts;
    const std::size_t first = std::size_t(kIllustsPerHero) * (a_nHeroNo - 1);
    // Hero 3 starts at 5 * 2 = 10: with 12 records, places 10 and 11 are filled and the other
    // three stay null.
    for (std::size_t i = 0; i < illusts.size() && first + i < a_ltIllusts.size(); ++i)
        illusts[i] = a_ltIllusts[first + i];
    return illusts;
}

std::string ProfileVoiceName(int a_nHeroNo, int a_nButton) {
    return fmt::format("ppv{}", kFirstProfileVoice + kProfileVoices * a_nHeroNo + a_nButton);
}

std::optional<std::string> IllustPictureName(std::string_view a_strResName, int a_nIndex) {
    if (!a_strResName.starts_with(kIllustPrefix)) return std::nullopt;
    constexpr int kNoNumber = -1;
    const int first = HString::ToAtoi(a_strResName.substr(kIllustPrefix.size()), kNoNumber);
    if (first < 0) return std::nullopt;
    // "illust12" with index 1 gives "illust13".
    return fmt::format("{}{}", kIllustPrefix, first + a_nIndex);
}

int NextIllustIndex(int a_nIndex, int a_nCount) {
    // With two pictures, 0 leads to 1 and 1 back to 0.
    return a_nIndex + 1 < a_nCount ? a_nIndex + 1 : 0;
}

}  // namespace seoga
