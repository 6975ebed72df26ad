/*
 * Checks the walks over a story scene: which lines a skip may stop at, where it lands and with
 * what background and music, and which lines the backlog lists. Scenes are written as sheet rows
 * and parsed as real ones are, and a fixture keeps them, because a skip writes into the scene and
 * into the list of targets. Lines are named by number, so an expectation reads as a path.
 */
#include <gmock/gmock.h>

#include "data/records/HeroRecords.h"
#include "story/StoryFixture.h"
#include "story/rules/Walks.h"

namespace seoga {
namespace {

using testing::ElementsAre;

// The 7 is the length of "</item>", so each further cell goes in just before the closing tag and
// behind the cells already there.
std::string Line(int a_nLine, std::initializer_list<std::pair<const char*, std::string>> a_cells) {
    std::string row = Row({{"A", "4"}, {"B", std::to_string(a_nLine)}});
    for (const auto& [name, value] : a_cells) row.insert(row.size() - 7, HString::ToXmlString(name, value));
    return row;
}

// A line with two answers, whose targets stand in U and V. The default targets matter only to
// tests that follow an answer.
std::string Choice(int a_nLine, int a_nFirst = 20, int a_nSecond = 30) {
    return Line(
        a_nLine,
        {{"C", "1"}, {"Q", "응"}, {"R", "아니"}, {"U", std::to_string(a_nFirst)}, {"V", std::to_string(a_nSecond)}});
}

/// Hero 2 decides the ending of scene 4 at line 2; with sad 50 and happy 100 the lines are 10, 20 and 30.
EndingRule EndingAt2(int a_nLove) {
    auto check = std::make_shared<CheckEndingItem>();
    check->nHeroNo = 2;
    check->nScene = 4;
    check->nLineCheckEnding = 2;
    check->nLineNormalEnding = 10;
    check->nLineBadEnding = 20;
    check->nLineHappyEnding = 30;
    HeroInfoItem hero;
    hero.nSadEndPoint = 50;
    hero.nHappyEndPoint = 100;
    return EndingRule({check}, &hero, 2, a_nLove);
}

class JumpSkipTest : public testing::Test {
protected:
    /// The line that the skip shows from the current line, or 0 for the end of the scene.
    int Skip(int a_nCurrent, const EndingRule& a_endings = {}) {
        // The final 4 is the same number that EndingAt2 stores in nScene. The targets are passed
        // as the member itself, so a test can look at what the skip left in them.
        StorydataItem* shown = JumpSkip(m_scene, *m_scene.Get(a_nCurrent), m_ltTargets, a_endings, 4);
        return shown ? shown->nLineNum : 0;
    }

    StoryScene m_scene;
    std::vector<int> m_ltTargets;
};

TEST_F(JumpSkipTest, FindsItsTargetsInNumberOrderBeforeTheFirstGap) {
    m_scene = SceneOf({Line(1, {{"N", "/~여주 이름 정하기~/"}}), Choice(3), Line(2, {}),
                       Line(4, {{"N", "/~메인화면~/"}}), Choice(5), Line(6, {{"N", "/~캐릭터 선택~/"}}), Choice(8)});
    EXPECT_THAT(SkipTargetLines(m_scene, EndingAt2(0)), ElementsAre(1, 2, 3, 5, 6));
}

TEST_F(JumpSkipTest, EndsTheSceneWithoutATargetAheadAndDropsThosePassed) {
    m_scene = SceneOf({Choice(1), Line(2, {{"D", "1"}, {"K", "1"}}), Line(3, {{"D", "1"}, {"K", "1"}})});
    m_ltTargets = {1, 2};
    EXPECT_EQ(Skip(2), 0);
    EXPECT_TRUE(m_ltTargets.empty());

    m_ltTargets = {1, 2, 3};
    EXPECT_EQ(Skip(1), 2);
    EXPECT_THAT(m_ltTargets, ElementsAre(3));
}

TEST_F(JumpSkipTest, ATargetTakesTheLastBackgroundAndMusicOnThePath) {
    m_scene = SceneOf({Line(1, {{"D", "3"}, {"K", "1"}}), Line(2, {{"D", "5"}}), Line(3, {{"K", "-1"}}), Choice(4)});
    m_ltTargets = {4};
    EXPECT_EQ(Skip(1), 4);
    EXPECT_EQ(m_scene.Get(4)->nBG, 5);
    EXPECT_EQ(m_scene.Get(4)->nBgmNum, 1);
}

TEST_F(JumpSkipTest, PassesACheckLineToTheEndingThatTheLovePointsLeadTo) {
    m_scene = SceneOf({Line(1, {}), Line(2, {{"D", "9"}}), Line(10, {{"D", "7"}, {"M", "31"}}),
                       Line(20, {{"D", "8"}, {"M", "31"}}), Line(30, {{"D", "6"}, {"M", "31"}}), Line(3, {{"D", "2"}}),
                       Choice(31)});
    for (const auto& [love, bg] : {std::pair{49, 7}, {50, 8}, {100, 6}}) {
        // The skip writes the background into the scene, so without this the value of the round
        // before would still be there.
        m_scene.Get(31)->nBG = -1;
        m_ltTargets = {2, 31};
        EXPECT_EQ(Skip(2, EndingAt2(love)), 31);
        EXPECT_EQ(m_scene.Get(31)->nBG, bg) << love;
    }
}

TEST_F(JumpSkipTest, AGotoThatEndsTheSceneOnThePathEndsTheSkipThere) {
    m_scene = SceneOf({Line(1, {}), Line(2, {{"M", "99999"}, {"D", "4"}}), Line(3, {{"M", "40"}}), Choice(5)});
    m_ltTargets = {5};
    EXPECT_EQ(Skip(1), 2);
    EXPECT_TRUE(m_ltTargets.empty());
    EXPECT_EQ(m_scene.Get(2)->nBgmNum, -1);

    m_ltTargets = {5};
    EXPECT_EQ(Skip(3), 0);
    EXPECT_TRUE(m_ltTargets.empty());
}

TEST_F(JumpSkipTest, GotosThatLoopDoNotHangIt) {
    m_scene = SceneOf({Line(1, {{"D", "3"}}), Line(2, {{"M", "1"}, {"K", "2"}}), Choice(3)});
    m_ltTargets = {3};
    EXPECT_EQ(Skip(1), 3);
    EXPECT_EQ(m_scene.Get(3)->nBG, 3);
    EXPECT_EQ(m_scene.Get(3)->nBgmNum, 2);
}

// The first number is the line of the choice, the second the line the answer led to. Text without
// two whole numbers gives no answer at all, not half of one.
TEST(PickedAnswer, IsWrittenAsTwoNumbers) {
    EXPECT_EQ((PickedAnswer{5, 8}).ToString(), "5,8");
    EXPECT_EQ(PickedAnswer::Parse("5,8"), (PickedAnswer{5, 8}));
    EXPECT_FALSE(PickedAnswer::Parse("5"));
    EXPECT_FALSE(PickedAnswer::Parse("5,여덟"));
}

class BacklogTest : public testing::Test {
protected:
    /// Each entry as its line number, with "*" for the last answer and "+" for an earlier one's target.
    std::vector<std::string> Listed(int a_nCurrent, std::vector<PickedAnswer> a_ltPicked) const {
        std::vector<std::string> listed;
        for (const BacklogEntry& entry : Backlog(m_scene, a_nCurrent, a_ltPicked)) {
            // Indexed by the number of the entry's kind, so the marks must stay in the order of
            // that enum.
            const char* marks[] = {"", "*", "+"};
            listed.push_back(std::to_string(entry.pLine->nLineNum) + marks[int(entry.kind)]);
        }
        return listed;
    }

    StoryScene m_scene;
};

// With the answer, choice 5 gives way to its target 8. Without one, 5 is listed like a plain line
// and the path runs on through 6 and 7, whose goto passes over 8.
TEST_F(BacklogTest, FollowsThePathOfTheAnswers) {
    std::string text;
    for (int line = 1; line <= 14; ++line) text += line == 5 ? Choice(5, 8, 6) : line == 7 ? Said(7, 9) : Said(line);
    m_scene = StoryManager::Parse(text, -1);
    EXPECT_THAT(Listed(12, {{5, 8}}), ElementsAre("1", "2", "3", "4", "8*", "9", "10", "11", "12"));
    EXPECT_THAT(Listed(12, {}), ElementsAre("1", "2", "3", "4", "5", "6", "7", "9", "10", "11", "12"));
}

TEST_F(BacklogTest, OnlyTheLastAnswerIsListedAsAnAnswer) {
    m_scene = SceneOf(
        {Said(1), Said(2, 5), Choice(3, 5, 4), Said(4), Said(5), Said(6), Choice(7, 9, 8), Said(8), Said(9), Said(10)});
    EXPECT_THAT(Listed(10, {{7, 9}, {3, 5}}), ElementsAre("1", "2", "5+", "6", "10"));
    EXPECT_THAT(Listed(10, {{3, 5}, {7, 9}}), ElementsAre("1", "2", "5+", "6", "9*", "10"));
}

TEST_F(BacklogTest, EndsAtAMissingLineAndAtALoop) {
    m_scene = SceneOf({Said(1), Said(2), Said(3, 1), Said(4)});
    EXPECT_THAT(Listed(4, {}), ElementsAre("1", "2", "3"));
    m_scene = SceneOf({Said(1), Said(2, 7), Said(3)});
    EXPECT_THAT(Listed(3, {}), ElementsAre("1", "2"));
    m_scene = SceneOf({Said(1), Choice(2, 8, 3), Said(3)});
    EXPECT_THAT(Listed(3, {{2, 8}}), ElementsAre("1"));
}

}  // namespace
}  // namespace seoga
