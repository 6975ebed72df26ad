/*
 * Plays single story scenes on the real story screen and checks what their end leaves behind: the
 * hero's scene and love points, the seen flag, the stored slot, the popups and the reports to the
 * local service. PlayScene writes the starting state into the slot and opens the story, taps then
 * lead to a known text or answer, and TapToTheEnd returns once the screen has gone. CountReports
 * counts from the moment it is called, so the tests call it just before the part whose reports
 * matter.
 */
#include <atomic>

#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/content/ResManager.h"
#include "data/records/HeroRecords.h"
#include "journeys/AppTest.h"
#include "screens/Navigator.h"
#include "story/game/UIGame.h"
#include "story/rules/SceneEnd.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

/// A hero's scene played from its title card to its end, with the reports of the slot counted.
class StorySceneEnd : public AppTest {
protected:
    /// Past the prologue, with the hero at that scene and with those love points, and the story screen on its first
    /// line.
    void PlayScene(int a_nHeroNo, int a_nScene, int a_nLovePoint) {
        SaveDataItem& slot = GetAppData().game;
        // Puts the five routes' progress back to the same scene first, so a test that plays
        // several cases in a loop does not inherit the scene reached by the case before. Love
        // points are set for the chosen hero alone.
        for (HeroInfo& hero : slot.HeroInfos) hero.nScene = SceneEnd::kRestartScene;
        slot.nHeroIndex = a_nHeroNo;
        slot.HeroInfos[a_nHeroNo - 1].nScene = a_nScene;
        slot.HeroInfos[a_nHeroNo - 1].nLovePoint = a_nLovePoint;
        slot.SaveData(false);
        Navigator::shared().PushGameView(nullptr);
        // A screen that has no line yet does not pass, because the tests read CurrentLine right
        // after this.
        m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
    }

    /// Taps through the lines until the text shows.
    void TapUntil(std::string_view a_strText) {
        // The text is looked for before each tap, so nothing is tapped when it already shows. The
        // limit of 40 keeps a text that never comes from looping forever; the wait below then
        // reports it by name.
        for (int tap = 0; tap < 40 && !m_driver.Sees(a_strText); ++tap) {
            m_driver.Tap("OnNextBtn");
            m_driver.Wait(0.2f);
        }
        m_driver.Until(a_strText);
    }

    /// Taps until the scene has ended, and lets the screen go.
    void TapToTheEnd() {
        // The pointer is tested again on every round, since a tap may end the scene and the screen
        // may be gone after the wait.
        for (int tap = 0; tap < 40 && UIGame::current && !UIGame::current->IsSceneEnded(); ++tap) {
            m_driver.Tap("OnNextBtn");
            m_driver.Wait(0.2f);
        }
        m_driver.Frames(3);
        ASSERT_FALSE(UIGame::current);
    }

    void CountReports() {
        // The filter hands every request on and returns the service's own answer, so counting does
        // not change what the app receives.
        m_pService->SetFilter([this](const LocalService::Request& a_request, const LocalService::Handler& a_service) {
            if (LocalService::FunctionOf(a_request) == "ReportGameData") ++m_nReports;
            return a_service(a_request);
        });
    }

    // Hero numbers start at 1 and the array at 0: hero 2 is HeroInfos[1].
    const HeroInfo& Hero(int a_nHeroNo) { return GetAppData().game.HeroInfos[a_nHeroNo - 1]; }

    std::atomic<int> m_nReports = 0;
};

TEST_F(StorySceneEnd, AScenePlayedToItsEndIsSavedAndReportedAndTheNextVisitPlaysTheNextScene) {
    StartAsGuest();
    PlayScene(1, 2, 0);
    TapUntil("아직 모르겠어요. 그래도 도망치고 싶진 않아요.");
    m_driver.Tap("아직 모르겠어요. 그래도 도망치고 싶진 않아요.");
    CountReports();
    TapToTheEnd();

    EXPECT_EQ(Hero(1).nScene, 3);
    EXPECT_EQ(Hero(1).nLine, 1);
    EXPECT_EQ(Hero(1).nLovePoint, 10);
    EXPECT_EQ(Hero(2).nScene, 2);
    EXPECT_TRUE(DataManager::GetBool(SceneEnd::SeenKey(1, 2)));
    EXPECT_EQ(GetAppData().user.nLastSelectHero, 0);
    m_driver.Until([this] { return m_nReports == 1; }, "the report of the slot");
    EXPECT_THAT(ServerUser().strSaveData, testing::Not(testing::IsEmpty()));

    // The progress must survive the restart, and the story opened after it gets no scene from the
    // test, so its first line shows which scene the slot led to. The count staying at 1 shows that
    // the visit alone reports nothing.
    RestartToMain();
    EXPECT_EQ(Hero(1).nScene, 3);
    EXPECT_EQ(Hero(1).nLovePoint, 10);
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until("다음 날, 나는 결국 또 늦었다.");
    EXPECT_EQ(m_nReports, 1);
}

// The points lie on both sides of the borders: 150 is still happy and 149 is bad, 80 is still bad
// and 79 is normal. The reward needs more than the happy ending does, as 175 brings it and 150
// does not.
TEST_F(StorySceneEnd, TheLastSceneLeadsByTheLovePointsToItsEndingAndTheRouteStartsAgain) {
    StartAsGuest();
    const struct {
        int nLovePoint;
        const char* strEnding;
        bool bHappy;
        bool bReward;
        const char* strShot;
    } cases[] = {
        {175, "「나의 북극성」", true, true, "ending-happy"},   {150, "「나의 북극성」", true, false, nullptr},
        {149, "「돌아가는 버스」", false, false, "ending-bad"}, {80, "「돌아가는 버스」", false, false, nullptr},
        {79, "「좋은 후배」", false, false, "ending-normal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLovePoint);
        PlayScene(1, SceneEnd::kLastScene, c.nLovePoint);
        TapUntil(c.strEnding);
        if (c.strShot) {
            m_driver.Wait(1.5f);
            Shot(c.strShot);
        }
        TapToTheEnd();
        // There is no scene after the last, so whichever ending was reached, the hero goes back to
        // the restart scene and the points to 0.
        EXPECT_EQ(Hero(1).nScene, SceneEnd::kRestartScene);
        EXPECT_EQ(Hero(1).nLovePoint, 0);
        EXPECT_TRUE(DataManager::GetBool(SceneEnd::SeenKey(1, SceneEnd::kLastScene)));
        // The reward comes over the happy ending's illustration.
        EXPECT_EQ(m_driver.IsOnTop("UIEndingReward"), c.bReward);
        // The flags add up to the popups expected: 2 at 175 points, 1 at 150 and 0 for the other
        // endings.
        EXPECT_EQ(HSuperView::shared().GetPopupCount(), int(c.bHappy) + int(c.bReward));
        if (c.bReward) {
            m_driver.Wait(1);
            EXPECT_TRUE(m_driver.Sees("별자리 나침반"));
            Shot("ending-reward");
            TapWhenReady("UnShowPopup");
        }
        if (c.bHappy) {
            m_driver.Until("UIPopupEnding");
            m_driver.Wait(1);
            if (c.bReward) Shot("ending-illustration");
            TapWhenReady("OnBtnBack");
        }
        // The next case counts popups from zero, so none may remain open when it starts.
        m_driver.Until([] { return HSuperView::shared().GetPopupCount() == 0; }, "the popups closed");
    }
    // The happy ending's pictures went into the album.
    EXPECT_TRUE(DataManager::GetBool(PrefKey::Illust(11002)));
}

TEST_F(StorySceneEnd, TheEndOfASceneOpensItsPromotionOverTheScreenBelow) {
    StartAsGuest();
    const struct {
        int nScene;
        const char* strAnswer;
        const char* strPopup;
    } cases[] = {
        {3, "목록 덕분이에요. 고마워요, 회장님.", "UIPackagePopup"},
        {7, "걱정해 주신 거겠지. 내일 고맙다고 해야겠다.", "UIReview"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nScene);
        PlayScene(1, c.nScene, 0);
        TapUntil(c.strAnswer);
        // The tap on the answer takes the story past the choice; TapToTheEnd only presses the next
        // button.
        m_driver.Tap(c.strAnswer);
        TapToTheEnd();
        EXPECT_EQ(Hero(1).nScene, c.nScene + 1);
        m_driver.Until(c.strPopup);
        HSuperView::shared().PopPopup(true);
        m_driver.Frames(2);
    }
}

TEST_F(StorySceneEnd, ASideStoryEndsWithoutSavingAndLeavesTheRouteAsItWas) {
    StartAsGuest();
    SaveDataItem& main = GetAppData().game;
    for (HeroInfo& hero : main.HeroInfos) hero.nScene = SceneEnd::kRestartScene;
    main.nHeroIndex = 2;
    HeroInfo& taeo = main.HeroInfos[1];
    taeo.nScene = 9;
    taeo.nLovePoint = 40;
    taeo.nBG = 3;
    main.SaveData(false);
    const std::string stored = main.ToDataString();

    // The side story plays from a slot of its own. Passing nullptr instead, as PlayScene does,
    // plays the main slot.
    auto side = std::make_shared<SaveDataItem>();
    for (const auto& story : ResManager::shared().SubStoryInfoItems())
        if (story->nResNo == 20002) side->subStoryItem = story;
    ASSERT_TRUE(side->subStoryItem);
    CountReports();
    Navigator::shared().PushGameView(side);
    m_driver.Until("열 살의 한태오는");
    TapToTheEnd();

    // Compared twice, in memory and as loaded again from storage, because the end of a side story
    // could spoil either one alone.
    EXPECT_EQ(main.ToDataString(), stored);
    EXPECT_FALSE(DataManager::GetBool(SceneEnd::SeenKey(2, 9))) << "the route's own scene, which was not played";
    SaveDataItem reloaded;
    reloaded.LoadData();
    EXPECT_EQ(reloaded.ToDataString(), stored);
    m_driver.Wait(2);
    EXPECT_EQ(m_nReports, 0);
}

TEST_F(StorySceneEnd, ADateReplayEndsWithoutMovingTheHeroOnAndIsSaved) {
    StartAsGuest();
    // The replay is set before PlayScene, which opens the story: scene 4 plays although the hero
    // stands at scene 7. At the end the seen flag goes to scene 7, and the stored slot no longer
    // holds the replay.
    GetAppData().game.isReplay = true;
    GetAppData().game.nReplay = 4;
    PlayScene(1, 7, 30);
    m_driver.Until("주말 오후.");  // The replayed scene, not the hero's.
    CountReports();
    TapToTheEnd();

    EXPECT_FALSE(GetAppData().game.isReplay);
    EXPECT_EQ(Hero(1).nScene, 7);
    EXPECT_TRUE(DataManager::GetBool(SceneEnd::SeenKey(1, 7)));
    EXPECT_FALSE(DataManager::GetBool(SceneEnd::SeenKey(1, 4)));
    m_driver.Until([this] { return m_nReports == 1; }, "the report of the slot");
    SaveDataItem stored;
    stored.LoadData();
    EXPECT_FALSE(stored.isReplay);
}

TEST_F(StorySceneEnd, TapsAutoPlayAndTheBackKeyBetweenTheEndAndThePopChangeNothing) {
    StartAsGuest();
    PlayScene(1, SceneEnd::kLastScene, 40);
    TapUntil("「좋은 후배」");
    CountReports();
    // This tap ends the scene while the screen still exists. The calls that follow all fall into
    // that short gap, where the end must not be run a second time.
    m_driver.Tap("OnNextBtn");
    ASSERT_TRUE(UIGame::current && UIGame::current->IsSceneEnded());
    UIGame::current->OnNextBtn();
    UIGame::current->SetAutoPlay(true);
    UIGame::current->ShowNext();
    m_driver.Back();
    if (UIGame::current) m_driver.Tap("OnNextBtn");
    m_driver.Frames(3);

    EXPECT_FALSE(UIGame::current);
    EXPECT_EQ(HSuperView::shared().GetPopupCount(), 0);  // No leave question.
    EXPECT_EQ(Hero(1).nScene, SceneEnd::kRestartScene);
    EXPECT_EQ(Hero(1).nLine, 1);
    // Waits for the first report, then two seconds more, so that a second one would have time to
    // arrive and break the exact count.
    m_driver.Until([this] { return m_nReports >= 1; }, "the report of the slot");
    m_driver.Wait(2);
    EXPECT_EQ(m_nReports, 1);
}

TEST_F(StorySceneEnd, LeavingEarlyAsksFirstAndKeepsTheHeroAtTheScene) {
    StartAsGuest();
    PlayScene(1, 2, 0);
    TapUntil("들어와.");
    m_driver.Back();
    m_driver.Until("로비로 나갈까요?");
    m_driver.Tap("취소");
    EXPECT_TRUE(UIGame::current);
    m_driver.Back();
    AnswerAlert("로비로 나갈까요?", "확인");
    m_driver.Frames(3);
    EXPECT_FALSE(UIGame::current);
    EXPECT_EQ(Hero(1).nScene, 2);
    EXPECT_EQ(Hero(1).nLovePoint, 0);
    EXPECT_FALSE(DataManager::GetBool(SceneEnd::SeenKey(1, 2)));
    // Opening the story again must start the same scene from its first line, not from the line
    // where it was left.
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until("입학 이틀째 아침.");
}

// During the contest the back key asks a different question from the usual one, and cancelling it
// keeps the story open.
TEST_F(StorySceneEnd, LeavingDuringTheContestAsksWhetherToGiveItUp) {
    StartAsGuest();
    PlayScene(1, 12, 0);
    TapUntil("무대에 선다");
    m_driver.Wait(1);
    m_driver.Back();
    AnswerAlertKey("BACK_CONFIRM_MESSAGE_UIGAME_RIVAL", "취소");
    EXPECT_TRUE(UIGame::current);
}

}  // namespace
}  // namespace seoga
