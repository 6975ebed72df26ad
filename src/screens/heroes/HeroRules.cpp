/*
 * Calculates and looks up what the love bar, the hero selection and the ending reward show, from
 * arguments alone and without state. StartPanelFor relies on DateAttractionNeed, whose nonzero
 * results mark the date scenes, so a new date scene needs only a new case there.
 */
#include "screens/heroes/HeroRules.h"

#include <algorithm>

#include "core/HString.h"
#include "data/records/StoryRecords.h"

namespace seoga {
namespace {

constexpr int kSegmentPercent = 20;
constexpr std::size_t kKeepsakeField = 6;
constexpr std::string_view kUnnamedKeepsake = "선물";

}  // namespace

int LovePercent(int a_nLovePoint, int a_nHappyEndPoint) {
    if (a_nHappyEndPoint == 0) return 0;
    const double share = double(a_nLovePoint) / double(a_nHappyEndPoint) * 100.0;
    return std::min(100, int(share));
}

std::array<float, 5> LoveSegmentFills(int a_nPercent) {
    std::array<float, 5> fills{};
    for (std::size_t i = 0; i < fills.size(); ++i) {
        // The last element fills first. At 50 percent the lower bounds are 80, 60, 40, 20 and 0,
        // which gives fills of 0, 0, 0.5, 1 and 1.
        const int below = kSegmentPercent * int(fills.size() - 1 - i);
        fills[i] = std::clamp(float(a_nPercent - below) / kSegmentPercent, 0.0f, 1.0f);
    }
    return fills;
}

StartPanel StartPanelFor(int a_nScene, int a_nLastScene) {
    // Tested first, so a last scene that also has a date shows the ending panel.
    if (a_nScene == a_nLastScene) return StartPanel::Ending;
    if (DateAttractionNeed(a_nScene) > 0) return StartPanel::Date;
    if (a_nScene == 14) return StartPanel::CoupleLook;
    return StartPanel::None;
}

int DateAttractionNeed(int a_nScene) {
    switch (a_nScene) {
        case 6: return 30;
        case 12: return 60;
        case 16: return 90;
        default: return 0;
    }
}

std::optional<std::string> EpisodeTitle(const RecordList<EpisodeTextItem>& a_ltTexts, int a_nHeroNo, int a_nScene) {
    const auto found = std::ranges::find_if(a_ltTexts, [&](const auto& a_pText) {
        return a_pText->nHeroNo == a_nHeroNo && a_pText->nEpisodeTextItemNo == a_nScene;
    });
    // Only the first matching record counts: if its type is not 1, no later match is looked for.
    if (found == a_ltTexts.end() || (*found)->nType != 1) return std::nullopt;
    return (*found)->strText;
}

std::string EndingRewardText(std::string_view a_strProfile) {
    const std::vector<std::string> fields = HString::ParsingString(a_strProfile, "/");
    const std::string name = fields.empty() ? "" : fields.front();
    const std::string_view keepsake = fields.size() > kKeepsakeField ? fields[kKeepsakeField] : kUnnamedKeepsake;
    return name + "의 " + std::string(keepsake) + " 획득했습니다!";
}

}  // namespace seoga
