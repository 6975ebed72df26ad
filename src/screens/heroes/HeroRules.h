#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/ResItem.h"

namespace seoga {

struct EpisodeTextItem;

/// The share of the happy ending's need that the love points reach, in whole percent toward zero, at most 100.
/// A hero who needs no points has 0.
int LovePercent(int a_nLovePoint, int a_nHappyEndPoint);

/// The five segments of a love bar hold 20 % each. The fill of each, 0 to 1, from the one that fills last.
std::array<float, 5> LoveSegmentFills(int a_nPercent);

/// What the hero selection shows before a hero's scene starts.
enum class StartPanel { None, Ending, Date, CoupleLook };
StartPanel StartPanelFor(int a_nScene, int a_nLastScene);
/// The attraction that the date of that scene asks for, in percent; 0 for a scene without a date.
int DateAttractionNeed(int a_nScene);

/// The title of the hero's scene (heroes count from 1), when the catalogue has one of type 1 for it.
std::optional<std::string> EpisodeTitle(const RecordList<EpisodeTextItem>& a_ltTexts, int a_nHeroNo, int a_nScene);

/// "<hero>의 <keepsake> 획득했습니다!" from a hero's profile text. A profile without a keepsake names a present.
std::string EndingRewardText(std::string_view a_strProfile);

}  // namespace seoga
