/*
 * Checks the story rules with small hand-made inputs: which ending wins, which line follows, where
 * actors stand, which text a number gives and how points are kept. The first tests pass literal
 * tables straight to static functions. The Points tests go through an engine fixture, because
 * points are saved in Preferences and read back from there, and because one test counts warnings
 * in the fixture's log.
 */
#include <gmock/gmock.h>

#include "novel/NovelRules.h"
#include "novel/TqGameData.h"
#include "novel/TqLanguage.h"
#include "novel/tables/TqLineTable.h"
#include "novel/tables/TqResourceTable.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

namespace seoga {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two defaults are nonzero lines, so a case can write {8} for an ending that needs 8 points
// and has somewhere to go either way.
struct Ending {
    int need, happy = 100, sad = 300;
};

// Fills the four parallel lists in step, one entry in each per ending. They are cleared first
// because a new table already counts one ending, which would shift the indexes the cases expect.
TqResourceTable EndingsOf(std::initializer_list<Ending> a_endings) {
    TqResourceTable table;
    table.ENDING_HAPPY_NEED_POINT.clear();
    table.ENDING_HAPPY_GOTO_LINE.clear();
    table.ENDING_SAD_GOTO_LINE.clear();
    table.ENDING_ILLUST_URL.clear();
    for (const Ending& ending : a_endings) {
        table.ENDING_HAPPY_NEED_POINT.push_back(ending.need);
        table.ENDING_HAPPY_GOTO_LINE.push_back(ending.happy);
        table.ENDING_SAD_GOTO_LINE.push_back(ending.sad);
        table.ENDING_ILLUST_URL.push_back(nullptr);
    }
    return table;
}

// The surplus is the total minus the need. Totals 8 and 2 against needs 8 and 1 leave 0 and 1, so
// index 1 wins; equal surpluses go to the lower index. A need of 0 never wins, nor does an ending
// with a goto line of 0, even with a surplus of 6. An ending without a total is passed over, and
// INT_MIN must not wrap round to a large surplus.
TEST(SelectEnding, NeedsASurplusAndPrefersTheLargest) {
    const struct {
        std::initializer_list<Ending> endings;
        std::vector<int> totals;
        std::optional<int> winner;
    } cases[] = {
        {{{8}, {1}}, {8, 2}, 1},    {{{5}, {5}}, {7, 7}, 0},
        {{{5}, {5}}, {6, 9}, 1},    {{{14}, {14}}, {14, 14}, std::nullopt},
        {{{0}}, {9}, std::nullopt}, {{{3, 0}, {3, 100, 0}, {3}}, {9, 9, 5}, 2},
        {{{2}, {2}}, {9}, 0},       {{{1}}, {INT_MIN}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NovelRules::SelectEnding(EndingsOf(c.endings), c.totals), c.winner);
}

// An answer with a goto line of its own comes first, so answer 0 leads to 20. Answer 1 has 0 there
// and falls back to the line's own goto, 12. A negative goto is an ending check: -30 leads to 30
// when the ending is not won, and to 9, the line after 8, when it is. INT_MIN has no positive
// counterpart and gives INT_MAX.
TEST(NovelRules, TheNextLineFollowsTheAnswerTheLineOrTheNumber) {
    TqStoryItem line;
    line.nLine = 8;
    line.nAnswerGotoLine = {20, 0, 0, 0};
    const struct {
        int lineGoto, answer;
        bool endingWins;
        int next;
    } cases[] = {
        {0, NovelRules::kNoAnswer, false, 9},
        {12, NovelRules::kNoAnswer, false, 12},
        {-30, NovelRules::kNoAnswer, false, 30},
        {-30, NovelRules::kNoAnswer, true, 9},
        {12, 0, false, 20},
        {12, 1, false, 12},
        {-30, 1, false, 9},
        {INT_MIN, NovelRules::kNoAnswer, false, INT_MAX},
    };
    for (const auto& c : cases) {
        line.nGoToLine = c.lineGoto;
        EXPECT_EQ(NovelRules::ChecksEnding(line, c.answer), c.lineGoto < 0 && c.answer < 0);
        EXPECT_EQ(NovelRules::NextLine(line, c.answer, c.endingWins), c.next) << c.lineGoto << " " << c.answer;
    }
}

TEST(NovelRules, PlacesOneTwoOrThreeActorsAndStacksMoreInTheMiddle) {
    using Place = NovelRules::StagePlace;
    EXPECT_EQ(NovelRules::PlaceOf(0, 1), Place{});
    EXPECT_EQ(NovelRules::PlaceOf(0, 2), Place{-1.2f});
    EXPECT_EQ(NovelRules::PlaceOf(1, 2), Place{1.2f});
    EXPECT_EQ(NovelRules::PlaceOf(0, 3), Place{-1.2f});
    EXPECT_EQ(NovelRules::PlaceOf(1, 3), (Place{0, 100}));
    EXPECT_EQ(NovelRules::PlaceOf(2, 3), Place{1.2f});
    for (int entry = 0; entry < 4; ++entry) EXPECT_EQ(NovelRules::PlaceOf(entry, 4), Place{});
}

TEST(TqLanguage, GivesTheReadersTextsAndNothingOutsideItsTable) {
    EXPECT_EQ(TqLanguage::GetString(TqLanguage::kAskLeave), "이전 화면으로 돌아가시겠습니까?");
    EXPECT_EQ(TqLanguage::GetString(TqLanguage::kDefaultNickname), "루보");
    // Numbers below and above the table must give an empty text, not read outside it.
    for (const int number : {-1, 168, 169}) EXPECT_EQ(TqLanguage::GetString(number), "") << number;
}

using Points = EngineTest;

TEST_F(Points, AreStoredByEpisodeAndAddedUpOverTheEpisodesRead) {
    TqGameData game;
    game.Init(2);
    game.nGamePoint = {5, 2};
    ASSERT_TRUE(game.SavePoint(7, 1));
    game.nGamePoint = {3, 0};
    ASSERT_TRUE(game.SavePoint(7, 2));
    game.nGamePoint = {9, 9};
    ASSERT_TRUE(game.SavePoint(8, 2));
    EXPECT_EQ(Preferences::GetString("GAME_POINT_7_1"), "5,2");

    // These points are added but not saved, so the total stays 5 + 3 = 8 and 2 + 0 = 2.
    game.Init(2);
    game.AddPoint(0, 4);
    game.AddPoint(1, 4);
    EXPECT_THAT(game.GetTotalPoint(7, 3), ElementsAre(8, 2));
    EXPECT_THAT(game.GetTotalPoint(7, 1), ElementsAre(5, 2));
    // With three endings the stored pairs are filled up with a 0 for the third.
    game.Init(3);
    EXPECT_THAT(game.GetTotalPoint(7, 3), ElementsAre(8, 2, 0));

    // The reset may run far past the last saved episode, and it leaves story 8 alone.
    TqGameData::ResetPoint(7, 40);
    EXPECT_THAT(TqGameData::LoadPoint(7, 1), IsEmpty());
    EXPECT_THAT(game.GetTotalPoint(7, 3), ElementsAre(0, 0, 0));
    EXPECT_THAT(TqGameData::LoadPoint(8, 2), ElementsAre(9, 9));
}

TEST_F(Points, GoOnlyToEndingsThatExist) {
    TqGameData game;
    // Even without endings one slot of points remains.
    game.Init(0);
    EXPECT_EQ(game.nStoryStep, 0);
    ASSERT_THAT(game.nGamePoint, ElementsAre(0));

    game.Init(3);
    // Types 3 and -1 lie outside the three slots and account for the two warnings. The -4 for type
    // 1 leaves its total at 0.
    for (const auto& [type, points] : {std::pair{0, 3}, {2, 12}, {3, 5}, {-1, 5}, {1, -4}}) game.AddPoint(type, points);
    EXPECT_THAT(game.nGamePoint, ElementsAre(3, 0, 12));
    EXPECT_EQ(m_log.Lines(Log::Level::Warning).size(), 2);
    ASSERT_TRUE(game.SavePoint(1, 5));
    EXPECT_EQ(Preferences::GetString("GAME_POINT_1_5"), "3,0,12");

    // With no points to write, saving fails and must not leave an empty entry behind.
    game.nGamePoint.clear();
    EXPECT_FALSE(game.SavePoint(1, 6));
    EXPECT_FALSE(Preferences::Has("GAME_POINT_1_6"));
}

}  // namespace
}  // namespace seoga
