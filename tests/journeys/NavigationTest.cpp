/*
 * Checks the rules by which screens are stacked, paged and closed, mostly by asking Navigator,
 * HSuperView or NovelScreens directly instead of tapping through the app. The application's lists
 * of view and popup names, topmost first, serve as the evidence. Several rules concern time or
 * passes of the main loop, so the number of frames or seconds between two steps is part of what is
 * tested and must not be changed lightly.
 */
#include "data/DataManager.h"
#include "data/user/SaveDataItem.h"
#include "desktop/Application.h"
#include "engine/Time.h"
#include "journeys/AppTest.h"
#include "novel/NovelScreens.h"
#include "novel/TqNovelSerialItem.h"
#include "novel/TqStoryData.h"
#include "screens/Navigator.h"
#include "story/game/UIGame.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Navigation = AppTest;

TEST_F(Navigation, TheLobbyAlwaysLiesOnAMainScreen) {
    StartAsGuest();
    Navigator::shared().PushLobbyView();
    m_driver.Until("UILobby");
    EXPECT_THAT(Application::ViewNames(), ElementsAre("UILobby", "UIMain"));

    // With no view left, the push has to bring up a main screen of its own before the lobby.
    HSuperView::shared().PopViewAll(true);
    m_driver.Frames(2);
    Navigator::shared().PushLobbyView();
    // The new main screen offers its full-screen ad over the lobby.
    m_driver.Wait(1);
    m_driver.CloseThePopupsOver("UILobby");
    EXPECT_THAT(Application::ViewNames(), ElementsAre("UILobby", "UIMain")) << "a new main screen goes under it";

    m_driver.Tap("OnBackBtn");
    m_driver.CloseThePopupsOver("UIMain");
    EXPECT_THAT(Application::ViewNames(), ElementsAre("UIMain"));
}

TEST_F(Navigation, TheMainScreenPagesEpisodesByTwentyOneAndShowsThePageOfTheSavedOne) {
    StartAsGuest();
    const auto showsTiles = [&](int a_nFirst, int a_nLast) {
        // Both ends of the page must be there and one neighbour must not: for the page from 1 to
        // 21 that is tile 22, for the page that starts at 22 it is tile 21.
        return m_driver.CanTap(fmt::format("{}화", a_nFirst)) && m_driver.CanTap(fmt::format("{}화", a_nLast)) &&
               !m_driver.CanTap(fmt::format("{}화", a_nFirst == 1 ? a_nLast + 1 : a_nFirst - 1));
    };
    EXPECT_TRUE(showsTiles(1, 21));

    // Pages start at 1 and 22, so 21 is the last of the first page and 22 opens the second, where
    // it stands alone. The 0 comes last because the check after the loop reads what became of it.
    const struct { int nSaved, nFirst, nLast; } cases[] = {{22, 22, 22}, {21, 1, 21}, {0, 1, 21}};
    SaveDataItem& game = GetAppData().game;
    for (const auto& c : cases) {
        game.nSceneNo = c.nSaved;
        Navigator::shared().UpdateMainView();
        m_driver.Frames(2);
        EXPECT_TRUE(showsTiles(c.nFirst, c.nLast)) << "saved at " << c.nSaved;
    }
    EXPECT_EQ(game.nSceneNo, 1) << "an episode before the first is raised to it";
}

TEST_F(Navigation, TheBackKeyClosesTheLoadingDialogOnlyWhenItAllowsIt) {
    StartAsGuest();
    HSuperView& root = HSuperView::shared();
    for (const bool allowed : {false, true}) {
        root.ShowPopupLoading(allowed);
        m_driver.Wait(allowed ? 5.5f : 1);  // a closable dialog offers its button after five seconds
        Shot(allowed ? "loading-closable" : "loading");
        m_driver.Back();
        m_driver.Wait(0.5f);
        EXPECT_EQ(Application::PopupNames().empty(), allowed) << "allowed: " << allowed;
        // Also closes the dialog that refused the back key, so that the next round starts without
        // one.
        root.HidePopupLoading();
    }
}

// A press that is dropped does not put the next one off: the wait runs from the last press taken.
TEST_F(Navigation, ABackPressAQuarterOfASecondAfterTheLastOneTakenIsTaken) {
    StartAsGuest();
    m_driver.Wait(1);
    m_driver.Back();
    const double taken = Time::RealNow();
    ASSERT_THAT(Application::PopupNames(), ElementsAre("UIQuitAdPopup"));

    m_driver.Wait(0.1f);
    m_driver.Back();
    EXPECT_THAT(Application::PopupNames(), ElementsAre("UIQuitAdPopup")) << "dropped, 0.1 s after the one taken";

    // Stops 0.025 s early, at 0.225 s, because the back press itself takes some time. The check
    // after it makes sure that the press ended within 0.01 s of the quarter second.
    m_driver.Until([&] { return Time::RealNow() - taken >= 0.25 - 1.5 / 60; }, "a quarter of a second");
    m_driver.Back();
    EXPECT_NEAR(Time::RealNow() - taken, 0.25, 0.01);
    EXPECT_THAT(Application::PopupNames(), IsEmpty()) << "taken, 0.25 s after the last one taken";
}

TEST_F(Navigation, TheStoryScreenComesOnTheSecondPassAfterItWasAskedFor) {
    StartAsGuest();
    Navigator::shared().PushGameView(nullptr);
    EXPECT_FALSE(UIGame::current);
    m_driver.Frames();
    EXPECT_FALSE(UIGame::current) << "the first pass lets the caches go";
    m_driver.Frames();
    EXPECT_TRUE(UIGame::current);
}

TEST_F(Navigation, TheReadersEndingPopupNeedsAnEndingThatTheEpisodeHas) {
    StartAsGuest();
    NovelScreens& screens = NovelScreens::shared();
    const auto episode = std::make_shared<TqNovelSerialItem>();
    screens.PushPopupEnding(nullptr, 0, nullptr);
    screens.PushPopupEnding(episode, 0, nullptr);  // Not loaded.
    episode->storyData = std::make_shared<TqStoryData>();
    // The two numbers just outside the valid range, which runs from 0 to one less than the count.
    for (const int index : {-1, episode->storyData->EndingCount()}) screens.PushPopupEnding(episode, index, nullptr);
    m_driver.Frames(2);
    EXPECT_THAT(Application::PopupNames(), IsEmpty());
}

}  // namespace
}  // namespace seoga
