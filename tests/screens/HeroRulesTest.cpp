/*
 * Checks the rules behind the hero screens: the love percentage and its bar, the panel offered
 * before a scene, an episode's title and the text for an ending's reward. They are plain functions
 * of numbers, records and strings, so each test is a table or a few direct calls. Much of the
 * weight lies on the edges, such as negative love, a need of 0 and text with fields missing.
 */
#include <gmock/gmock.h>

#include "data/records/StoryRecords.h"
#include "screens/heroes/HeroRules.h"

namespace seoga {
namespace {

TEST(LovePercent, IsTheTruncatedShareOfTheHappyEndingsNeedAtMostAHundred) {
    // The division drops the fraction towards zero: 149 of 150 is 99.3 and gives 99, and -10 of
    // 150 is -6.7 and gives -6. The upper end is cut at 100 but the lower end is not cut at 0. A
    // need of 0 gives 0 and must not divide.
    const struct {
        int love, need, percent;
    } cases[] = {
        {75, 150, 50}, {149, 150, 99}, {400, 150, 100}, {-10, 150, -6}, {0, 150, 0}, {1, 3, 33}, {50, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LovePercent(c.love, c.need), c.percent) << c.love << " of " << c.need;
}

TEST(LoveSegmentFills, FillTheLastSegmentFirst) {
    using testing::ElementsAre;
    // Each of the five segments stands for 20 percent. 50 fills the last two with 40 and leaves
    // 10, half a segment, for the third. Negative percentages, which LovePercent can return, fill
    // nothing.
    EXPECT_THAT(LoveSegmentFills(50), ElementsAre(0, 0, 0.5f, 1, 1));
    EXPECT_THAT(LoveSegmentFills(100), ElementsAre(1, 1, 1, 1, 1));
    EXPECT_THAT(LoveSegmentFills(10), ElementsAre(0, 0, 0, 0, 0.5f));
    EXPECT_THAT(LoveSegmentFills(-6), ElementsAre(0, 0, 0, 0, 0));
}

TEST(StartPanelFor, PrefersTheEndingThenTheDatesThenTheCoupleLook) {
    // Scenes 6, 12 and 16 hold the dates and 14 the couple look, but the last scene always gives
    // the ending. The attraction needed depends on the scene alone, so 6 of 6 still says 30
    // although its panel is the ending.
    const struct {
        int scene, last;
        StartPanel panel;
        int need;
    } cases[] = {
        {6, 20, StartPanel::Date, 30},   {12, 20, StartPanel::Date, 60},  {16, 20, StartPanel::Date, 90},
        {6, 6, StartPanel::Ending, 30},  {20, 20, StartPanel::Ending, 0}, {14, 20, StartPanel::CoupleLook, 0},
        {14, 14, StartPanel::Ending, 0}, {13, 20, StartPanel::None, 0},   {1, 20, StartPanel::None, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartPanelFor(c.scene, c.last), c.panel) << "scene " << c.scene << " of " << c.last;
        EXPECT_EQ(DateAttractionNeed(c.scene), c.need) << "scene " << c.scene;
    }
}

TEST(EpisodeTitle, TakesTheFirstRecordOfTheHerosSceneWhenItIsATitle) {
    const auto text = [](int a_nHero, int a_nScene, int a_nType, std::string a_strText) {
        auto record = std::make_shared<EpisodeTextItem>();
        record->nHeroNo = a_nHero;
        record->nEpisodeTextItemNo = a_nScene;
        record->nType = a_nType;
        record->strText = std::move(a_strText);
        return record;
    };
    // Hero 2's scene 3 has a notice of type 0 before its title, and the search ends at that first
    // match without looking further. The second record for hero 1, scene 2 must likewise never win
    // over the first.
    const RecordList<EpisodeTextItem> texts = {text(1, 2, 1, "1화: 경고"), text(2, 2, 1, "1화: 추락"),
                                               text(2, 3, 0, "안내"), text(2, 3, 1, "2화: 특훈"),
                                               text(1, 2, 1, "나중 것")};
    EXPECT_EQ(EpisodeTitle(texts, 1, 2), "1화: 경고");
    EXPECT_EQ(EpisodeTitle(texts, 2, 2), "1화: 추락");
    EXPECT_EQ(EpisodeTitle(texts, 2, 3), std::nullopt) << "the first match is not a title";
    EXPECT_EQ(EpisodeTitle(texts, 3, 2), std::nullopt);
}

TEST(EndingRewardText, NamesTheHeroAndHisKeepsake) {
    // The name is the first field and the keepsake the seventh. Without a keepsake the general
    // word for a gift steps in, while a missing name is simply left blank.
    EXPECT_EQ(EndingRewardText("강시우/22세/말/특기/성우/소개/별자리 나침반"), "강시우의 별자리 나침반 획득했습니다!");
    EXPECT_EQ(EndingRewardText("한태오/20세"), "한태오의 선물 획득했습니다!");
    EXPECT_EQ(EndingRewardText(""), "의 선물 획득했습니다!");
}

}  // namespace
}  // namespace seoga
