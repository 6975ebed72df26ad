/*
 * Plays scenes of the first hero on the story screen and checks what an answer does to gold, love
 * points, saved records and the line that follows. PlayScene writes hero and scene into the game
 * data and opens the screen, TapUntil goes on to the text under test, and PlayToTheEnd closes the
 * scene so that its points and the next scene can be read. Game data lasts through a test, so
 * cases run in a loop inherit what the earlier ones bought or recorded.
 */
#include <deque>

#include "data/DataManager.h"
#include "data/sound/SoundManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "journeys/AppTest.h"
#include "screens/Navigator.h"
#include "story/game/UIGame.h"
#include "story/rules/Choices.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

/// The choices of 강시우's route, played from the scene that holds them.
class StoryChoices : public AppTest {
protected:
    void SetUp() override { StartAsGuest(); }

    // Writes the state the story screen starts from, so it must come before the push. nHeroIndex
    // counts from 1 and HeroInfos from 0, so hero 1 is entry 0. It returns once a line is current
    // and the title card is gone; before that, taps would not reach the story.
    void PlayScene(int a_nScene) {
        SaveDataItem& game = GetAppData().game;
        game.strPlayerName = "하린";
        game.nHeroIndex = 1;
        game.HeroInfos[0].nHeroNo = 0;  // as a new game leaves it
        game.HeroInfos[0].nScene = a_nScene;
        Navigator::shared().PushGameView(nullptr);
        m_driver.Until("UIGame");
        m_driver.Until(
            [] {
                return UIGame::current && UIGame::current->CurrentLine() &&
                       !UIGame::current->GetNode().Find("SceneInfo")->IsActive();
            },
            "the title card's leaving");
    }

    /// Taps through the lines until the text shows.
    void TapUntil(std::string_view a_strText, int a_nTaps = 40) {
        // Looks before each tap, so it never taps past the text it wants. The cap keeps a story
        // that has stopped from looping forever, and the Until below then reports the text that
        // did not come.
        for (int tap = 0; tap < a_nTaps && !m_driver.Sees(a_strText); ++tap) {
            m_driver.Tap("OnNextBtn");
            m_driver.Wait(0.2f);
        }
        m_driver.Until(a_strText);
    }

    void PlayToTheEnd() {
        for (int tap = 0; tap < 30 && UIGame::current; ++tap) {
            // The button can be out of reach for a while, for instance under a dialog. Such a
            // round just lets time pass.
            if (m_driver.CanTap("OnNextBtn")) m_driver.Tap("OnNextBtn");
            m_driver.Wait(0.3f);
        }
        m_driver.Frames(3);
        // A fatal assertion in a helper returns from the helper alone; the test that called it
        // goes on with its next line.
        ASSERT_FALSE(UIGame::current);
    }

    // Counts answers from 0. The story must be open, as UIGame::current is used unchecked.
    Node& Answer(int a_nIndex) {
        return *UIGame::current->GetNode().Find("View/SelectObj/Answer" + std::to_string(a_nIndex));
    }
    bool IsHinted(int a_nIndex) { return Answer(a_nIndex).Find("Hint")->IsActive(); }

    std::string GoldShown() { return UIGame::current->GetNode().Find<Text>("View/Topbar/Wallet/Text")->GetText(); }

    HeroInfo& Hero() { return GetAppData().game.HeroInfos[0]; }
};

TEST_F(StoryChoices, APaidAnswerIsBoughtWithGoldAndLeadsToItsOwnBranchWithItsPoints) {
    SetBalance(500);
    PlayScene(4);
    TapUntil("회장님이 읽는 책이 궁금해서요.");
    m_driver.Wait(0.5f);
    EXPECT_TRUE(m_driver.Sees("골드 답변"));
    EXPECT_EQ(GoldShown(), "500");
    Shot("story-choice");

    m_driver.Tap("회장님이 읽는 책이 궁금해서요.");
    // The answer costs 100, taken after this confirmation: 500 becomes 400 on the server, in the
    // app's own data and on the top bar alike.
    AnswerAlertKey("BUY_CONFIRM_MESSAGE", "확인");
    m_driver.Until("내 옆자리를 비워 두지");
    EXPECT_EQ(ServerUser().nGold, 400);
    EXPECT_EQ(GetAppData().user.nUserGold, 400);
    EXPECT_EQ(GoldShown(), "400");
    // The bought answer is kept as an item, which is how a later pass through the scene knows that
    // it is paid for.
    EXPECT_TRUE(GetAppData().user.HasItem(60001));
    EXPECT_EQ(DataManager::GetString(Choices::PickedAnswersKey(1, 4), ""), "") << "a paid answer writes no record key";

    PlayToTheEnd();
    // Points and scene are read after the end of the scene, which also moves the hero from scene 4
    // to 5.
    EXPECT_EQ(Hero().nLovePoint, 20);
    EXPECT_EQ(Hero().nScene, 5);
}

TEST_F(StoryChoices, AnAnswerAddsItsLovePointsAndIsRecorded) {
    PlayScene(4);
    TapUntil("별을 보면 집 생각이 덜 나서요.");
    m_driver.Tap("별을 보면 집 생각이 덜 나서요.");
    m_driver.Wait(0.4f);
    Shot("story-love-points");
    m_driver.Until("나도 처음 왔을 땐 그랬어");
    // The record is checked while the scene still plays, so it must be written with the pick and
    // not at the scene's end.
    EXPECT_EQ(DataManager::GetString(Choices::PickedAnswersKey(1, 4), ""), "5,7");
    PlayToTheEnd();
    EXPECT_EQ(Hero().nLovePoint, 10);
    // No balance was set in this test, so the check compares the server with the app instead of
    // naming a sum.
    EXPECT_EQ(ServerUser().nGold, GetAppData().user.nUserGold) << "nothing was bought";
}

// Scene 4's choice sells its first answer and gives its second for free; each case gives the one it picks its points.
TEST_F(StoryChoices, TenLovePointsOrMoreShowTheLovePointEffectAndPlayItsSoundNineDoNot) {
    SetBalance(500);
    const struct {
        bool bPaid;
        int nPoints;
        bool bEffect;
    } cases[] = {{false, 9, false}, {false, 10, true}, {true, 9, false}, {true, 10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} answer of {} points", c.bPaid ? "a paid" : "a free", c.nPoints));
        PlayScene(4);
        TapUntil("회장님이 읽는 책이 궁금해서요.");
        m_driver.Wait(0.5f);
        // Answer 0 is the one for sale and answer 1 the free one.
        const int answer = c.bPaid ? 0 : 1;
        // As a sheet with those points would have it.
        auto& line = const_cast<StorydataItem&>(*UIGame::current->CurrentLine());
        line.nSelectPoint[answer] = c.nPoints;
        // Read before the tap, because the tap changes the current line.
        const int next = line.nSelectGotoLine[answer];

        // The first paid case buys the answer. The second finds item 60001 already held, so no
        // question comes up and waiting for one would fail.
        const bool buys = c.bPaid && !GetAppData().user.HasItem(60001);
        m_driver.Tap(line.strSelect[answer]);
        if (buys) AnswerAlertKey("BUY_CONFIRM_MESSAGE", "확인");
        // Waits by line number, so the effect and its sound are looked for as soon as the answer's
        // line begins, while they still run.
        m_driver.Until([&] { return UIGame::current->CurrentLine()->nLineNum == next; }, "the answer's line");
        const SoundChannel& effects = SoundManager::current->Effect;
        const bool lovePlays = effects.IsPlaying() && effects.Clip() && effects.Clip()->Name() == "love";
        EXPECT_EQ(bool(Scene::Find("PlusEffect(Clone)")), c.bEffect);
        EXPECT_EQ(lovePlays, c.bEffect) << (effects.Clip() ? effects.Clip()->Name() : "no clip");

        // The answer's line shows an illustration, whose registration holds the loading dialog up for a moment.
        m_driver.Until([] { return !HSuperView::shared().GetCurPopup(); }, "the illustration's registration");
        m_driver.Back();
        AnswerAlertKey("BACK_CONFIRM_MESSAGE", "확인");
        // The next PlayScene waits on UIGame::current, and a screen still open from this case
        // could satisfy it too early.
        m_driver.Until([] { return !UIGame::current; }, "the story to close");
    }
}

// Replay mode is set before the screen opens. The first answer is the one for sale, so taking its
// branch also shows that a replay neither asks for gold nor records the pick.
TEST_F(StoryChoices, AReplayGoesOnByTheFirstAnswerWithoutAskingOrEarningPoints) {
    GetAppData().game.isReplay = true;
    GetAppData().game.nReplay = 4;
    PlayScene(4);
    TapUntil("내 옆자리를 비워 두지");
    EXPECT_FALSE(m_driver.Sees("별을 보면 집 생각이 덜 나서요."));
    EXPECT_EQ(DataManager::GetString(Choices::PickedAnswersKey(1, 4), ""), "");
    PlayToTheEnd();
    EXPECT_EQ(Hero().nLovePoint, 0);
    EXPECT_EQ(ServerUser().nGold, GetAppData().user.nUserGold) << "the paid answer is not sold in a replay";
}

TEST_F(StoryChoices, AHintThatCostsTooMuchMarksNothingAndOneBoughtMarksTheWarmAnswer) {
    // The hint costs 50, as the later fall from 500 to 450 shows, so 20 is too little.
    SetBalance(20);
    PlayScene(6);
    TapUntil("하나만 주면 비밀로 해 드릴게요.");
    m_driver.Wait(0.5f);
    EXPECT_FALSE(IsHinted(0)) << "the hint of this line is for sale";
    m_driver.Tap("HintBtn");
    m_driver.Until([&] { return UIGame::current->GetNode().Find("HintPopup")->IsActive(); });
    m_driver.Wait(0.3f);
    Shot("story-hint-popup");
    // Closed and opened again, to show that closing neither buys the hint nor keeps the button
    // from working.
    m_driver.Tap("Close");
    EXPECT_FALSE(UIGame::current->GetNode().Find("HintPopup")->IsActive());
    m_driver.Tap("HintBtn");

    m_driver.Tap("BuyHint");
    AnswerAlert("부족해요");
    m_driver.Until("UIBuyGoldPopup");
    m_driver.Back();
    // The hint popup is a node of the story screen and not part of the popup stack, so the count
    // reaches 0 while it still shows.
    m_driver.Until([&] { return HSuperView::shared().GetPopupCount() == 0; });
    EXPECT_TRUE(UIGame::current->GetNode().Find("HintPopup")->IsActive());
    EXPECT_FALSE(IsHinted(0));

    SetBalance(500);
    m_driver.Tap("BuyHint");
    AnswerAlertKey("BUY_ITEM_SUCCESS");
    EXPECT_FALSE(UIGame::current->GetNode().Find("HintPopup")->IsActive());
    EXPECT_TRUE(IsHinted(0));
    EXPECT_FALSE(IsHinted(1));
    EXPECT_FALSE(IsHinted(2));
    EXPECT_EQ(ServerUser().nGold, 450);
    EXPECT_EQ(GoldShown(), "450");
    m_driver.Wait(0.5f);
    Shot("story-choice-hinted");

    // A later choice, whose hints are free, shows its own marks and none of the earlier.
    std::deque<StorydataItem> lines;
    StorydataItem& next = lines.emplace_back();
    next.nLineNum = 3;
    next.nTalkType = 1;
    next.strDialog = "다음 질문이다.";
    next.strSelect = {"첫째", "둘째", "", ""};
    // The second answer has the 10 points, so the mark must move from answer 0 to answer 1.
    next.nSelectPoint = {0, 10, 0, 0};
    next.nSelectGotoLine = {9, 9, 0, 0};
    UIGame::current->ShowDialog(&next);
    m_driver.Frames(2);
    EXPECT_FALSE(IsHinted(0));
    EXPECT_TRUE(IsHinted(1));
    EXPECT_EQ(Answer(0).GetComponent<Image>()->GetSprite()->strName, "round");
}

// The contest asks for 60: 70 wins, and 59 falls one short and loses. Either way the scene can be
// played to its end and leads on to scene 13.
TEST_F(StoryChoices, TheRivalContestIsWonOrLostByTheHeroinesAttraction) {
    const struct {
        int nAttraction;
        std::string_view strAfter;
        bool bRivalKey;
    } cases[] = {
        {70, "객석이 온통 은하수가 되었다", true},
        {59, "봤지? 마력은 하루아침에 자라지 않아.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nAttraction);
        // The winning case leaves this key set, so without the reset the losing case would find it
        // true.
        DataManager::SetBool(Choices::RivalWonKey(12), false);
        GetAppData().game.nAttractionPoint = c.nAttraction;
        PlayScene(12);
        TapUntil("무대에 선다");
        m_driver.Wait(1);
        EXPECT_TRUE(m_driver.Sees("내 매력지수: " + std::to_string(c.nAttraction) + " %"));
        EXPECT_TRUE(m_driver.Sees(" 매력지수: 60 %"));
        if (c.bRivalKey) Shot("story-contest");
        // A plain tap must not skip the contest; just the CheckPoint button decides it.
        m_driver.Tap("OnNextBtn");
        EXPECT_TRUE(m_driver.Sees("무대에 선다")) << "the line waits for the contest";

        m_driver.Tap("CheckPoint");
        m_driver.Wait(0.8f);
        if (c.bRivalKey) Shot("story-contest-won");
        EXPECT_TRUE(m_driver.Sees(c.bRivalKey ? "승리!" : "패배…"));
        m_driver.Until(c.strAfter);
        EXPECT_FALSE(m_driver.Sees("무대에 선다"));
        EXPECT_EQ(DataManager::GetBool(Choices::RivalWonKey(12), false), c.bRivalKey);
        PlayToTheEnd();
        EXPECT_EQ(Hero().nScene, 13);
    }
}

TEST_F(StoryChoices, TheRivalScreensOtherButtonKeepsTheLineAndAsksToLeave) {
    PlayScene(12);
    TapUntil("무대에 선다");
    m_driver.Tap("GoShop");
    // The line is stored before the question is answered, so the place is kept whichever way the
    // player decides. Leaving then keeps the hero in scene 12.
    EXPECT_EQ(Hero().nLine, 5);
    AnswerAlert("나갈까요");
    m_driver.Until([] { return !UIGame::current; }, "the story's leaving");
    EXPECT_EQ(Hero().nScene, 12);
}

}  // namespace
}  // namespace seoga
