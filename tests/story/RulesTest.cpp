/*
 * Checks the rules that move a story along: which line follows, which lines are passed over, how a
 * rival contest and an ending are decided, and which save slot a visit plays on. Scenes and rows
 * are built in the test from small helpers, with cells given by column letter. StoryPlay hands out
 * pointers into the slot it is given, so its tests compare addresses as well as values and check
 * what is written back.
 */
#include <gmock/gmock.h>

#include "data/records/HeroRecords.h"
#include "story/StoryFixture.h"
#include "story/rules/Contest.h"
#include "story/rules/Endings.h"
#include "story/rules/Goto.h"
#include "story/rules/StoryPlay.h"

namespace seoga {
namespace {

TEST(Goto, FollowsTheNextRowANumberOrEndsTheScene) {
    using Kind = LineStep::Kind;
    StoryScene scene = SceneOf({Said(1), Said(3, 1), Said(2, 7), Said(4, 99999), Said(99999), Said(5, -4)});
    const struct {
        int line;
        Kind kind;
        int next;
    } cases[] = {
        {1, Kind::Line, 3},      {3, Kind::Line, 1},     {2, Kind::EndByGoto, 0},
        {4, Kind::EndByGoto, 0}, {99999, Kind::Line, 5}, {5, Kind::EndOfRows, 0},
    };
    for (const auto& c : cases) {
        const LineStep step = NextStep(scene, *scene.Get(c.line));
        EXPECT_EQ(step.kind, c.kind) << c.line;
        // A step that ends the scene has no line; 0 stands for that in the table.
        EXPECT_EQ(step.pLine ? step.pLine->nLineNum : 0, c.next) << c.line;
    }
}

// A row counts as empty when it has only staging or flow data, such as 연출1. Text to show, as in
// the article command, keeps it, and so does a filled column like P, even with the value 0. A row
// whose command was already processed is not passed over either.
TEST(Goto, PassesOverOnlyALineWithNothingToShow) {
    const struct {
        std::string row;
        bool processed;
        bool nothing;
    } cases[] = {
        {Row({{"B", "1"}, {"D", "3"}, {"K", "2"}}), false, true},
        {Row({{"B", "1"}, {"N", "/~메인화면~/"}}), true, false},
        {Row({{"B", "1"}, {"N", "연출1"}}), false, true},
        {Row({{"B", "1"}, {"N", "인터넷 기사글/소식"}}), false, false},
        {Row({{"B", "1"}, {"H", "2"}}), false, false},
        {Row({{"B", "1"}, {"C", "1"}}), false, false},
        {Row({{"B", "1"}, {"P", "0"}}), false, false},
        {Row({{"B", "1"}, {"J", "…"}}), false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasNothingToShow(StorydataItem::FromRow(c.row), c.processed), c.nothing) << c.row;
}

TEST(Goto, AChainOfPassedLinesRefusesALineItPassedAlready) {
    StoryScene scene = SceneOf({Said(1, 2), Said(2, 1)});
    PassOverChain chain;
    chain.Begin();
    int passes = 0;
    for (StorydataItem* line = scene.Get(1); line && chain.Pass(*line); line = NextStep(scene, *line).pLine) ++passes;
    EXPECT_EQ(passes, 2);
    chain.Begin();
    EXPECT_TRUE(chain.Pass(*scene.Get(1)));
}

TEST(RivalContest, ThresholdAndBranchesSwapWithTheMarker) {
    using Outcome = RivalContest::Outcome;
    const struct {
        int points0, points1, attraction;
        bool replay;
        Outcome outcome;
    } cases[] = {
        {40, 0, 39, false, {false, 2, 10, 19, false}},  {40, 0, 40, false, {true, 3, 20, 9, true}},
        {40, 0, 40, true, {true, 3, 20, 9, false}},     {999, 40, 39, false, {false, 2, 20, 9, false}},
        {999, 40, 40, false, {true, 3, 10, 19, false}},
    };
    for (const auto& c : cases) {
        const StorydataItem line = StorydataItem::FromRow(Row({{"B", "5"},
                                                               {"C", "1"},
                                                               {"Q", "라이벌"},
                                                               {"U", "10"},
                                                               {"V", "20"},
                                                               {"Y", std::to_string(c.points0)},
                                                               {"Z", std::to_string(c.points1)}}));
        EXPECT_TRUE(RivalContest::IsRivalLine(line));
        EXPECT_EQ(RivalContest::Threshold(line), 40);
        EXPECT_EQ(RivalContest::Decide(line, c.attraction, c.replay), c.outcome) << c.points0 << " " << c.attraction;
    }
}

// The longer command is told apart from the name it contains, giving 7 and not 6. When two names
// occur, their order in the text does not decide: the third case gives 6, although the name for 8
// comes first.
TEST(RivalContest, KnowsTheRivalByName) {
    const struct {
        const char* command;
        int actor;
    } cases[] = {{"서다온 무대", 7}, {"서다온", 6}, {"문하린 서다온", 6}, {"문하린", 8}, {"라벤", 9},
                 {"윤채아", 10},     {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(RivalContest::RivalActor(c.command), c.actor) << c.command;
    // The marker word alone, without the other cells used above, does not make a rival line.
    EXPECT_FALSE(RivalContest::IsRivalLine(StorydataItem::FromRow(Row({{"B", "1"}, {"Q", "라이벌"}}))));
}

// Both limits are inclusive: 50 to 99 points lead to the bad ending and 100 to the happy one.
// Anything below 50, negative values included, leads to the normal ending, not the bad one.
TEST(EndingRule, LovePointsPickTheEndingLine) {
    CheckEndingItem check;
    check.nLineNormalEnding = 30;
    check.nLineBadEnding = 40;
    check.nLineHappyEnding = 50;
    const struct { int love, line; } cases[] = {{49, 30}, {50, 40}, {99, 40}, {100, 50}, {-5, 30}};
    for (const auto& c : cases) EXPECT_EQ(EndingLine(check, 50, 100, c.love), c.line) << c.love;
}

TEST(EndingRule, KnowsOnlyTheCheckLinesOfItsHero) {
    auto check = std::make_shared<CheckEndingItem>();
    check->nHeroNo = 2;
    check->nScene = 20;
    check->nLineCheckEnding = 12;
    check->nLineBadEnding = 30;
    HeroInfoItem hero;
    hero.nSadEndPoint = 50;
    hero.nHappyEndPoint = 100;

    const EndingRule rule({check}, &hero, 2, 70);
    EXPECT_TRUE(rule.IsCheckLine(20, 12));
    EXPECT_FALSE(rule.IsCheckLine(19, 12));
    EXPECT_EQ(rule.EndingLineAfter(20, 12), 30);
    EXPECT_FALSE(rule.EndingLineAfter(20, 13));
    EXPECT_FALSE(EndingRule({check}, &hero, 3, 70).IsCheckLine(20, 12));
    EXPECT_FALSE(EndingRule({check}, nullptr, 2, 70).IsCheckLine(20, 12));
}

// An index outside the heroes, here 0, -2 or 6, becomes 1, and Choose writes it back into the
// slot. The record is the one inside the slot at index hero - 1, not a copy, so the slot has to
// outlive the play.
TEST(StoryPlay, TheHeroRecordHasItsHeroAlsoAfterANewGame) {
    const struct { int heroIndex, playedHero; } cases[] = {{0, 1}, {3, 3}, {-2, 1}, {6, 1}};
    for (const auto& c : cases) {
        SaveDataItem slot;
        slot.nHeroIndex = c.heroIndex;
        const StoryPlay play = StoryPlay::Choose(slot, nullptr);
        EXPECT_EQ(play.gameData, &slot);
        EXPECT_EQ(play.heroInfo, &slot.HeroInfos[c.playedHero - 1]);
        EXPECT_EQ(play.heroInfo->nHeroNo, c.playedHero);
        EXPECT_EQ(slot.nHeroIndex, c.playedHero);
    }
}

TEST(StoryPlay, ASideStoryPlaysOnACopyAndLeavesTheMainSlotAsItWas) {
    SaveDataItem main;
    main.nHeroIndex = 2;
    main.strPlayerName = "하늘";
    main.nPlayerItem[0] = 30002;
    main.HeroInfos[1].nScene = 9;
    main.HeroInfos[1].nLine = 14;
    const SaveDataItem before = main;

    for (const int heroOfStory : {4, 0}) {
        auto story = std::make_shared<SubStoryInfoItem>();
        story->nResNo = heroOfStory ? 20004 : StoryPlay::kHeroineSideStory;
        story->nHeroNo = heroOfStory;
        SaveDataItem side;
        // The story has to be set before Choose, which reads it from the side slot.
        side.subStoryItem = story;

        const StoryPlay play = StoryPlay::Choose(main, &side);
        EXPECT_TRUE(play.IsSideStory());
        EXPECT_EQ(play.gameData, &side);
        EXPECT_EQ(side.nHeroIndex, heroOfStory);
        EXPECT_EQ(side.strPlayerName, "하늘");
        EXPECT_EQ(side.nPlayerItem[0], 30002);
        EXPECT_EQ(play.heroInfo->nHeroNo, 2);
        EXPECT_EQ(play.heroInfo->nLine, 1);
        EXPECT_EQ(play.CurrentScene(), heroOfStory ? 9 : 1);

        // These writes go to the side slot's record. Comparing the serialized main slot afterwards
        // shows that none of them, nor Choose itself, reached it.
        play.heroInfo->nLine = 30;
        play.heroInfo->nBG = 5;
        EXPECT_EQ(main.ToDataString(), before.ToDataString());
    }
}

TEST(StoryPlay, AReplayPlaysItsOwnScene) {
    SaveDataItem main;
    main.HeroInfos[0].nScene = 11;
    main.isReplay = true;
    main.nReplay = 9;
    EXPECT_EQ(StoryPlay::Choose(main, nullptr).CurrentScene(), 9);
    // The replay number is still 9, but without the flag it is ignored and the hero's own scene
    // counts.
    main.isReplay = false;
    EXPECT_EQ(StoryPlay::Choose(main, nullptr).CurrentScene(), 11);
}

// Points for the same hero add up, 10 + 5 = 15. Heroes 0 and 6 are accepted as arguments without
// effect.
TEST(PendingLovePoints, AHeroOutsideTheRouteEarnsNothing) {
    PendingLovePoints points;
    points.Add(2, 10);
    points.Add(2, 5);
    points.Add(0, 30);
    points.Add(6, 30);
    EXPECT_EQ(points.Of(2), 15);
    EXPECT_EQ(points.Of(0), 0);
    EXPECT_EQ(points.Of(1), 0);
}

// Types 1 and 5 lead to the happy ending even with no points. Type 6 weighs them: 29 gives the bad
// ending and 30 the normal one, so here the lowest points do lead to the bad ending, unlike in
// EndingLine.
TEST(EndingRule, AJumpToAnEndingTakesTheHappyOneForAHeroAndWeighsTheLaterTypes) {
    CheckEndingItem check;
    check.nLineNormalEnding = 30;
    check.nLineBadEnding = 40;
    check.nLineHappyEnding = 50;
    const struct { int type, love, line; } cases[] = {{1, 0, 50}, {5, 0, 50}, {6, 29, 40}, {6, 30, 30}, {7, 99, 30}};
    for (const auto& c : cases) EXPECT_EQ(EndingJumpLine(check, c.type, c.love), c.line) << c.type << " " << c.love;
}

}  // namespace
}  // namespace seoga
