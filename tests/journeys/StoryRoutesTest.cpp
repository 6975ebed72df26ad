#include <chrono>
#include <set>

#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "journeys/AppTest.h"
#include "journeys/SceneStart.h"
#include "screens/Navigator.h"
#include "screens/lobby/UILobby.h"
#include "story/game/UIGame.h"
#include "story/rules/Choices.h"
#include "story/rules/SceneEnd.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

/// The routes played through the real screens: from the lobby's start button, by the hero selection, through every
/// line by taps and answers, back to the lobby, scene after scene.
class StoryRoutes : public AppTest {
protected:
    /// As the slot stands once the prologue is over, and the lobby open over the main screen.
    void EnterTheLobby() {
        SaveDataItem& game = GetAppData().game;
        game.strPlayerName = "하린";
        for (HeroInfo& hero : game.HeroInfos) hero.nScene = 2;
        game.SaveData(false);
        TapWhenReady("OnContinueBtn");
        m_driver.Until("UILobby");
        BackToTheLobby();
    }

    /// The answer a player who wants the happy ending picks: the warmest, the paid one only when buying.
    int PickAnswer(const StorydataItem& a_line, int a_nHero, bool a_bBuy) const {
        const auto paid = Choices::PaidAnswerOf(ResManager::shared().IllustAnswerItems(), a_nHero, a_line.nScene);
        int picked = -1;
        for (int i = 0; i < StorydataItem::MAX_ANSWER_COUNT; ++i) {
            if (a_line.strSelect[i].empty() || (paid && paid->nAnswerIndex == i && !a_bBuy)) continue;
            if (picked < 0 || a_line.nSelectPoint[i] > a_line.nSelectPoint[picked]) picked = i;
        }
        return picked;
    }

    /// Plays the scene that is open to its end as a player does: a tap on each line, an answer at each choice, the
    /// contest's button, the illustration closed; and counts the lines shown.
    void PlayToTheEnd(int a_nHero, bool a_bBuy) {
        for (int step = 0; step < 600 && UIGame::current && !UIGame::current->IsSceneEnded(); ++step) {
            const StorydataItem* line = UIGame::current->CurrentLine();
            if (line && m_shown.insert({line->nScene, line->nLineNum}).second) TakePicture(*line, a_nHero);
            if (m_driver.IsOnTop("UIPopupAlert")) {
                AnswerAlertKey("BUY_CONFIRM_MESSAGE");
            } else if (line && line->IsChoice() && m_driver.CanTap("SelectAnswer")) {
                m_driver.Wait(0.3f);
                const int answer = PickAnswer(*line, a_nHero, a_bBuy);
                ASSERT_GE(answer, 0) << "scene " << line->nScene << " line " << line->nLineNum;
                m_driver.Tap(line->strSelect[answer]);
            } else {
                for (const std::string_view control : {"CheckPoint", "UnShowIllust", "Onbtn", "OnNextBtn"})
                    if (m_driver.CanTap(control)) {
                        m_driver.Tap(control);
                        break;
                    }
            }
            m_driver.Wait(0.25f);
        }
        m_driver.Until([] { return !UIGame::current; }, "the story to close");
    }

    /// The phone call, and the happy ending's second picture.
    void TakePicture(const StorydataItem& a_line, int a_nHero) {
        const bool call = a_line.nScene == 7 && (a_line.nLineNum == 2 || a_line.nLineNum == 3);
        const bool ending = a_line.nScene == SceneEnd::kLastScene && a_line.nLineNum == 10;
        if (!call && !ending) return;
        m_driver.Wait(1.5f);
        Shot(fmt::format("route{}-{}{}", a_nHero, call ? "call" : "happy-ending", a_line.nLineNum));
    }

    HeroInfo& Hero(int a_nHero) { return GetAppData().game.HeroInfos[a_nHero - 1]; }

    std::set<std::pair<int, int>> m_shown;
};

TEST_F(StoryRoutes, AfterLeavingMidSceneAndARestartTheSceneIsContinuedFromItsStart) {
    constexpr int kHero = 2;
    StartAsGuest();
    EnterTheLobby();
    StartScene(m_driver, kHero);
    PlayToTheEnd(kHero, false);
    BackToTheLobby();
    const int points = Hero(kHero).nLovePoint;
    ASSERT_GT(points, 0);

    StartScene(m_driver, kHero);
    for (int tap = 0; tap < 3; ++tap) {
        m_driver.Tap("OnNextBtn");
        m_driver.Wait(0.3f);
    }
    EXPECT_GT(UIGame::current->CurrentLine()->nLineNum, 1);
    m_driver.Back();
    AnswerAlertKey("BACK_CONFIRM_MESSAGE");
    m_driver.Until([] { return !UIGame::current; }, "the story to close");

    RestartToMain();
    EXPECT_EQ(Hero(kHero).nScene, 3);
    EXPECT_EQ(Hero(kHero).nLovePoint, points);
    EXPECT_FALSE(DataManager::GetBool(SceneEnd::SeenKey(kHero, 3)));
    TapWhenReady("OnContinueBtn");
    m_driver.Until("UILobby");
    BackToTheLobby();
    StartScene(m_driver, kHero);
    EXPECT_EQ(UIGame::current->CurrentLine()->nScene, 3);
    EXPECT_EQ(UIGame::current->CurrentLine()->nLineNum, 1);
    PlayToTheEnd(kHero, false);
    EXPECT_EQ(Hero(kHero).nScene, 4);
    EXPECT_GT(Hero(kHero).nLovePoint, points);
}

TEST_F(StoryRoutes, APhoneCallShowsOnItsLinesAndEndsAlsoUnderAutoPlay) {
    StartAsGuest();
    SaveDataItem& game = GetAppData().game;
    game.strPlayerName = "하린";
    game.nHeroIndex = 1;
    for (const bool autoPlay : {false, true}) {
        SCOPED_TRACE(autoPlay);
        game.HeroInfos[0].nScene = 7;
        Navigator::shared().PushGameView(nullptr);
        m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
        const Ref<Node> call = UIGame::current->GetNode().Find("View/World/Stage/StadingObj/Call");
        ASSERT_TRUE(call);
        UIGame::current->SetAutoPlay(autoPlay);
        std::set<int> linesWithTheCall;
        for (int step = 0; step < 300 && UIGame::current->CurrentLine()->nLineNum < 6; ++step) {
            if (!autoPlay && step % 8 == 7) m_driver.Tap("OnNextBtn");
            m_driver.Wait(0.1f);
            if (call->IsActiveInScene()) linesWithTheCall.insert(UIGame::current->CurrentLine()->nLineNum);
        }
        m_driver.Wait(0.5f);
        EXPECT_FALSE(call->IsActiveInScene()) << "the call has ended";
        EXPECT_THAT(linesWithTheCall, testing::IsSupersetOf({2, 3, 4}));
        EXPECT_FALSE(linesWithTheCall.contains(1));
        m_driver.Back();
        AnswerAlertKey("BACK_CONFIRM_MESSAGE");
        m_driver.Until([] { return !UIGame::current; }, "the story to close");
    }
}

struct Route {
    int nHero;
    /// The paid answers are bought.
    bool bBuy;
    /// What the ending reward shows.
    const char* strKeepsake;
};

void PrintTo(const Route& a_route, std::ostream* a_pOut) {
    *a_pOut << "hero " << a_route.nHero;
}

/// The first line of the happy ending, in every route's last scene.
constexpr int kHappyEnding = 4;
/// Enough for every paid answer of a route.
constexpr int kGold = 5000;

class StoryRoute : public StoryRoutes, public testing::WithParamInterface<Route> {};

TEST_P(StoryRoute, IsPlayedFromItsFirstSceneToItsEnding) {
    const Route& route = GetParam();
    const auto started = std::chrono::steady_clock::now();
    StartAsGuest();
    if (route.bBuy) SetBalance(kGold);
    EnterTheLobby();
    for (int scene = 2; scene <= SceneEnd::kLastScene; ++scene) {
        SCOPED_TRACE(scene);
        ASSERT_EQ(Hero(route.nHero).nScene, scene);
        StartScene(m_driver, route.nHero);
        ASSERT_EQ(UIGame::current->CurrentLine()->nScene, scene);
        PlayToTheEnd(route.nHero, route.bBuy);
        if (scene < SceneEnd::kLastScene) BackToTheLobby();
        EXPECT_TRUE(DataManager::GetBool(SceneEnd::SeenKey(route.nHero, scene)));
    }
    EXPECT_TRUE(m_shown.contains({SceneEnd::kLastScene, kHappyEnding})) << "the happy ending's first line";
    if (route.bBuy) {
        EXPECT_LT(ServerUser().nGold, kGold) << "the paid answers were bought";
    }
    EXPECT_EQ(Hero(route.nHero).nScene, SceneEnd::kRestartScene);

    // Warm answers are enough for the reward, which comes over the happy ending's illustration.
    m_driver.Until("UIEndingReward");
    m_driver.Wait(1);
    EXPECT_TRUE(m_driver.Sees(route.strKeepsake));
    TapWhenReady("UnShowPopup");
    m_driver.Until("UIPopupEnding");
    m_driver.Wait(1);
    Shot(fmt::format("route{}-ending-popup", route.nHero));
    TapWhenReady("OnBtnBack");
    BackToTheLobby();
    std::cout << "route " << route.nHero << ": " << m_shown.size() << " lines in "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() << " s\n";
}

INSTANTIATE_TEST_SUITE_P(Heroes, StoryRoute,
                         testing::Values(Route{1, true, "별자리 나침반"}, Route{2, false, "바람 깃털"},
                                         Route{3, false, "오르골"}, Route{4, false, "달맞이꽃 병"},
                                         Route{5, false, "회중시계"}),
                         [](const auto& a_info) { return "Hero" + std::to_string(a_info.param.nHero); });

}  // namespace
}  // namespace seoga
