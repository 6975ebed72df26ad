/*
 * Checks the rules that decide what the story screen shows and what a finished scene changes,
 * without building a screen. The line rules take one sheet line and answer for its voice, stage,
 * name box and title. The scene end tests choose a play from a save, apply the end to it together
 * with the pending love points, and then look at both the returned result and the changed save.
 * The last tests cover free hints and the picture of a phone call.
 */
#include <gmock/gmock.h>

#include "data/PrefKeys.h"
#include "data/records/HeroRecords.h"
#include "data/user/UserData.h"
#include "story/StoryFixture.h"
#include "story/rules/Choices.h"
#include "story/rules/LineRules.h"
#include "story/rules/SceneEnd.h"

namespace seoga {
namespace {

// Fast skip outweighs the rest: an owned voice in scene 1 stays silent under it. Otherwise one
// reason is enough, so in scene 4 a voice that is not owned plays only in a side story.
TEST(LineRules, AVoicePlaysInTheFirstScenesInSideStoriesOrWhenOwnedButNeverInFastSkip) {
    const StorydataItem voiced = StorydataItem::FromRow(Row({{"B", "1"}, {"O", "b1"}}));
    const struct {
        bool skip, owned;
        int scene;
        bool side, plays;
    } cases[] = {
        {false, false, 3, false, true}, {false, false, 4, false, false}, {false, false, 4, true, true},
        {false, true, 9, false, true},  {true, true, 1, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineRules::PlaysVoice(voiced, c.skip, c.owned, c.scene, c.side), c.plays) << c.scene;
    // Ownership, scene 1 and a side story together still play nothing for a line without a voice.
    EXPECT_FALSE(LineRules::PlaysVoice(StorydataItem::FromRow(Row({{"B", "1"}})), false, true, 1, true));
}

// The speaker beside the box is compared with the first actor on the stage: with actors 2,3 the
// stage empties for speaker 2 but not for speaker 3. Actor 0 stays only in a side story and under
// the heroine's name.
TEST(LineRules, TheStageEmptiesForNoActorTheHeroineOrTheOneBesideTheBox) {
    const struct {
        const char *actors, *dialogActor, *name;
        bool side, empties;
    } cases[] = {
        {"", "", "", false, true},
        {"0", "", "", false, true},
        {"0", "", "주인공이름", true, false},
        {"0", "", "주인공이름", false, true},
        {"2,3", "2", "", false, true},
        {"2,3", "3", "", false, false},
    };
    for (const auto& c : cases) {
        const StorydataItem line =
            StorydataItem::FromRow(Row({{"B", "1"}, {"H", c.actors}, {"F", c.dialogActor}, {"I", c.name}}));
        EXPECT_EQ(LineRules::EmptiesStage(line, c.side), c.empties) << c.actors << " " << c.name;
    }
}

TEST(LineRules, TheNameBoxTellsTheHeroineTheHeroesAndTheOthersApart) {
    const std::vector<std::string> heroes = {"강시우", "한태오", "", "백로하", "유노아"};
    const struct {
        const char* name;
        int firstActor, sprite;
    } cases[] = {
        {"주인공이름", 1, 0}, {"주인공이름/강시우", 1, 0},
        {"강시우", 1, 1},     {"???", 5, 1},
        {"???", 4, 2},        {"라소벤", 5, 1},
        {"담임", 6, 2},       {"", 6, 3},
        {" ", 6, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(LineRules::NameBoxSprite(c.name, c.firstActor, heroes), c.sprite) << c.name;
}

TEST(LineRules, ATitleWithAColonTakesTwoLines) {
    using Title = LineRules::SceneTitle;
    // The text behind the colon keeps its leading space.
    EXPECT_EQ(LineRules::TitleOf("1화: 학생회장의 경고"), (Title{"1화", " 학생회장의 경고", true}));
    EXPECT_EQ(LineRules::TitleOf("에필로그"), (Title{"에필로그"}));
    EXPECT_EQ(LineRules::TitleOf("Ending"), Title{});
}

class SceneEndTest : public testing::Test {
protected:
    // Hero numbers count from 1 and HeroInfos from 0, so hero 2 is HeroInfos[1].
    SceneEndTest() { m_main.nHeroIndex = 2; }

    SceneEnd End(SaveDataItem* a_pSide = nullptr) {
        // The play is chosen from m_main itself, so what Apply changes can be read there
        // afterwards.
        StoryPlay play = StoryPlay::Choose(m_main, a_pSide);
        return SceneEnd::Apply(play, m_pending);
    }
    HeroInfo& Hero() { return m_main.HeroInfos[1]; }

    SaveDataItem m_main;
    PendingLovePoints m_pending;
};

// A hero who has not left the prologue is moved on with the one who played it, and his line goes
// back to 1, as with the 8 set here.
TEST_F(SceneEndTest, AfterThePrologueEveryHeroStartsAtSceneTwo) {
    m_main.HeroInfos[4].nLine = 8;
    const SceneEnd end = End();
    EXPECT_EQ(end.strSeenKey, PrefKey::SkipPrologueScene(1));
    EXPECT_TRUE(end.bPushLobby);
    EXPECT_TRUE(end.bSave);
    for (const HeroInfo& hero : m_main.HeroInfos) {
        EXPECT_EQ(hero.nScene, 2);
        EXPECT_EQ(hero.nLine, 1);
    }
}

// The lobby restarts a finished route at the prologue; the other heroes' routes stay where they were.
TEST_F(SceneEndTest, AProloguePlayedAgainLeavesTheOtherRoutesWhereTheyWere) {
    m_main.HeroInfos[0].nScene = 12;
    m_main.HeroInfos[0].nLine = 4;
    m_main.HeroInfos[0].nLovePoint = 60;
    End();
    EXPECT_EQ(m_main.HeroInfos[0].nScene, 12);
    EXPECT_EQ(m_main.HeroInfos[0].nLine, 4);
    EXPECT_EQ(m_main.HeroInfos[0].nLovePoint, 60);
    EXPECT_EQ(Hero().nScene, 2);
    EXPECT_EQ(Hero().nLine, 1);
}

TEST_F(SceneEndTest, ASceneAddsThePendingPointsAndMovesTheHeroOn) {
    Hero().nScene = 7;
    Hero().nLine = 15;
    // Points are added by hero number but read back by index: hero 2's 11 are found at 1 and hero
    // 3's 10 at 2. Both are credited, while nPointEffects comes to 1.
    m_pending.Add(2, 11);
    m_pending.Add(3, 10);
    const SceneEnd end = End();
    EXPECT_EQ(end.strSeenKey, PrefKey::SkipScene(2, 7));
    EXPECT_EQ(end.nPointEffects, 1);
    EXPECT_FALSE(end.bPushLobby);
    EXPECT_TRUE(end.bSave);
    EXPECT_EQ(Hero().nScene, 8);
    EXPECT_EQ(Hero().nLine, 1);
    EXPECT_EQ(m_main.GetLovePoint(1), 11);
    EXPECT_EQ(m_main.GetLovePoint(2), 10);
}

// The pending points count towards the reward, which must be judged before love is set back to 0:
// 164 and 5 make 169 and miss it, 165 and 5 make 170 and earn it.
TEST_F(SceneEndTest, TheLastSceneStartsTheRouteAgainAndRewardsEnoughLove) {
    for (const auto& [love, reward] : {std::pair{169, false}, {170, true}}) {
        // The end of the previous round has reset the hero, so each round must set up the last
        // scene anew.
        Hero().nScene = 20;
        Hero().nLovePoint = love - 5;
        m_pending.Clear();
        m_pending.Add(2, 5);
        EXPECT_EQ(End().bEndingReward, reward) << love;
        EXPECT_EQ(Hero().nScene, 2);
        EXPECT_EQ(Hero().nLovePoint, 0);
    }
}

// A replay marks the hero's own scene 11 as seen, not the 9 in nReplay, then clears the flag and
// saves. A side story leaves the main save alone: the 30 pending points are not credited to it.
TEST_F(SceneEndTest, AReplayEndsWithoutMovingOnAndASideStoryWithoutSaving) {
    Hero().nScene = 11;
    m_main.isReplay = true;
    m_main.nReplay = 9;
    const SceneEnd replay = End();
    EXPECT_EQ(replay.strSeenKey, PrefKey::SkipScene(2, 11));
    EXPECT_FALSE(m_main.isReplay);
    EXPECT_TRUE(replay.bSave);
    EXPECT_EQ(Hero().nScene, 11);

    auto story = std::make_shared<SubStoryInfoItem>();
    story->nResNo = 20002;
    story->nHeroNo = 2;
    SaveDataItem side;
    side.subStoryItem = story;
    m_pending.Add(2, 30);
    const SceneEnd sideEnd = End(&side);
    EXPECT_EQ(sideEnd.strSeenKey, "") << "the main route's scene 11 was not played";
    EXPECT_FALSE(sideEnd.bSave);
    EXPECT_EQ(m_main.GetLovePoint(1), 0);
    EXPECT_EQ(Hero().nScene, 11);
    EXPECT_FALSE(SceneEnd::ChecksEndPromotion(StoryPlay::Choose(m_main, &side)));
    EXPECT_TRUE(SceneEnd::ChecksEndPromotion(StoryPlay::Choose(m_main, nullptr)));
}

TEST(Choices, HintsAreFreeWithoutAHintForSaleOrWithTheHintOrThePass) {
    UserData user;
    HintItem hint;
    hint.nResNo = 4410;
    EXPECT_TRUE(Choices::HintsAreFree(nullptr, 2, user));
    EXPECT_FALSE(Choices::HintsAreFree(&hint, 2, user));
    // Either the hint's own number 4410 or the pass 50002 in the list of items makes hints free.
    // The items are set as text, and UpdateUserItems must follow before they are asked for.
    for (const char* owned : {"4410", "1`50002"}) {
        user.strUserItems = owned;
        user.UpdateUserItems();
        EXPECT_TRUE(Choices::HintsAreFree(&hint, 2, user)) << owned;
    }
    // The loop leaves the user with 50002, which frees the hints for 2 but not for 3.
    EXPECT_FALSE(Choices::HintsAreFree(&hint, 3, user));
    EXPECT_EQ(Choices::PickedAnswersKey(2, 7), "HERO2_7SELECT");
    EXPECT_EQ(Choices::RivalWonKey(12), "RIVAL_12");
}

// While the caller speaks the picture shows him alone; for another speaker its number is 7 higher,
// as 2 becomes 9 and 6 becomes 13. Caller 3 gets picture 0 instead of 3 in hero 3's scene 16, but
// no longer in scene 17.
TEST(PhoneCall, ShowsTheCallerAloneOrWithWhoeverSpeaks) {
    const struct {
        int caller, speaker, hero, scene, image;
    } cases[] = {
        {2, 2, 1, 5, 2},  {2, 0, 1, 5, 9},  {8, 8, 1, 5, 6},  {8, 0, 1, 5, 13},
        {3, 3, 3, 16, 0}, {3, 0, 3, 16, 7}, {3, 3, 3, 17, 3}, {3, 0, 2, 4, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhoneCall::ImageOf(c.caller, c.speaker, c.hero, c.scene), c.image) << c.caller << " " << c.speaker;

    InGameCallItem call;
    call.nActorNo = {0, 4};
    // Actor 0 is passed over, so the caller is 4.
    EXPECT_EQ(PhoneCall::Caller(call), 4);
    // Spaces in the name are ignored, and the place in the list counts from 0, which gives 2. A
    // name that is not listed gives the last argument, 7.
    EXPECT_EQ(PhoneCall::Speaker("한 태오", "주인공,강시우,한태오", 7), 2);
    EXPECT_EQ(PhoneCall::Speaker("엄마", "주인공,강시우,한태오", 7), 7);
    EXPECT_EQ(PhoneCall::Speaker("", "주인공,,한태오", 7), 7);
}

}  // namespace
}  // namespace seoga
