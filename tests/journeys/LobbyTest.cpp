/*
 * Drives the lobby by taps, drags and the back key, and checks what it shows against the save slot
 * and the server's books. Each test starts on the main screen as a guest. Most of them then go
 * through EnterFromMain, which marks the prologue as over, continues the story and clears the
 * popups. From there the helpers read the screen by node path, while Game() gives the app's own
 * slot, so that a test can set up a state by writing to it. Much of what a tap starts is finished
 * later, so the tests wait for a state before they check it.
 */
#include "data/DataManager.h"
#include "data/ItemNo.h"
#include "data/PrefKeys.h"
#include "data/content/ResManager.h"
#include "engine/draw/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "journeys/AppTest.h"
#include "screens/Navigator.h"
#include "screens/heroes/UISelectHero.h"
#include "screens/lobby/UILobby.h"
#include "screens/lobby/UIShop.h"
#include "screens/main/UIMain.h"
#include "screens/rewards/UIAttendancePopup.h"
#include "screens/rewards/UIMissionPopup.h"
#include "screens/shop/UIPackagePopup.h"
#include "story/game/UIGame.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

/// The middle of the carousel on the design screen, and the distance between two of its cells there.
constexpr Vec2 kCarousel{225, 635};
// TurnCarousel multiplies its count by this: 3 cells make a drag of 330, from x 225 to x -105.
constexpr float kCell = 110;

class Lobby : public AppTest {
protected:
    void SetUp() override { StartAsGuest(); }

    // A reference into the app's data and not a copy, so what a test writes here is what the
    // screens read next.
    SaveDataItem& Game() { return GetAppData().game; }

    /// As the slot stands once the prologue is over.
    void FinishPrologue() {
        // Scene 2 is where a route stands after the prologue; the last test of this file arrives
        // at the same number by playing it.
        for (HeroInfo& hero : Game().HeroInfos) hero.nScene = 2;
        Game().SaveData(false);
    }

    /// Continues the story from the main screen, and closes what the lobby shows on entering.
    void EnterFromMain() {
        // Has to come before the tap: with the prologue still open, the continue button leads to
        // the story and the lobby never comes.
        FinishPrologue();
        TapWhenReady("OnContinueBtn");
        m_driver.Until("UILobby");
        // The popups open a little after the lobby does. Without this pause the loop could find
        // none and end, and one that opens later would cover the controls that the test is about
        // to tap.
        m_driver.Wait(1.5f);
        // One popup may follow another, so the count is read anew after each press. The half
        // second lets the popup close and also keeps the next press from being dropped, as one
        // within a quarter of a second of the last would be.
        while (HSuperView::shared().GetPopupCount() > 0) {
            m_driver.Back();
            m_driver.Wait(0.5f);
        }
    }

    /// Waits for the story screen that a start opens, and leaves it by the back key.
    void LeaveTheStory() {
        // Waits for a line as well as for the screen, so that the back key meets a story that is
        // already running.
        m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the story's first line");
        // A popup takes the back key before the screen below it does, so the popups have to be
        // gone before the press that is meant for the story.
        while (HSuperView::shared().GetPopupCount() > 0) {
            m_driver.Back();
            m_driver.Wait(0.5f);
        }
        m_driver.Back();
        AnswerAlertKey("BACK_CONFIRM_MESSAGE");
        m_driver.Until([] { return !UIGame::current; }, "the story to close");
    }

    // The current lobby is null before it opens and after it is gone, so this and the helpers
    // built on it may be called only while it is up. Their paths must name nodes that exist, since
    // the result of Find is used unchecked.
    Node& Screen() { return UILobby::current->GetNode(); }
    std::string TextOf(std::string_view a_strPath) { return Screen().Find<Text>(a_strPath)->GetText(); }
    bool Shows(std::string_view a_strPath) { return Screen().Find(a_strPath)->IsActiveInScene(); }
    /// Whether the heroine's body is that picture.
    bool Wears(std::string_view a_strBody) {
        // Compares pointers: the body must show the very sprite that the resource manager hands
        // out for that name, not one that merely looks the same.
        const SpritePtr& body = Screen().Find<SpriteRenderer>("Heroine/Stage/Actor/Body")->GetSprite();
        return body && body == ResManager::shared().LoadSprite(a_strBody, 1)->sprite;
    }

    /// Drags the carousel by that many cells to the left, or to the right for a negative count.
    void TurnCarousel(float a_fCells) {
        // The finger moves against the count: dragging left brings a cell from the right into the
        // middle. From cell 1 a count of 3 ends on cell 4.
        m_driver.Drag(kCarousel, kCarousel - Vec2(a_fCells * kCell, 0));
        m_driver.Wait(0.3f);
    }

    void ExpectGoldAsInTheBooks() {
        // The app's copy of the gold may lag behind the server's, hence the wait. The frame after
        // it lets the label be redrawn before its text is read.
        m_driver.Until([&] { return GetAppData().user.nUserGold == ServerUser().nGold; }, "the user block");
        m_driver.Frames();
        EXPECT_EQ(TextOf("Top/Gold/Text"), std::to_string(ServerUser().nGold));
    }
};

TEST_F(Lobby, ContinuingAfterThePrologueOpensItOverTheMainScreenWithTheDaysAttendance) {
    FinishPrologue();
    // Read before the lobby opens, because the day's attendance adds a gift on the way in: with 3
    // gifts here, the badge must say 4.
    const int gifts = GetAppData().user.nUserGiftCount;
    TapWhenReady("OnContinueBtn");
    m_driver.Until("UIAttendancePopup");
    // Views are listed from the top, so the lobby is at 0 and the main screen under it at 1.
    EXPECT_EQ(HSuperView::shared().Views().at(0), UILobby::current);
    EXPECT_EQ(HSuperView::shared().Views().at(1), UIMain::current);
    EXPECT_TRUE(Shows("Gifts/Badge"));
    EXPECT_EQ(TextOf("Gifts/Badge/Text"), std::to_string(gifts + 1)) << "the reward waits among the gifts";
    EXPECT_TRUE(GetAppData().user.Attlist.empty());

    TapWhenReady("OkBtn");
    // Leaves time for whatever follows the attendance popup to open, so that the loop can close it
    // before the picture is taken.
    m_driver.Wait(1);
    while (HSuperView::shared().GetPopupCount() > 0) m_driver.Back(), m_driver.Wait(0.5f);
    m_driver.Wait(0.5f);
    Shot("lobby");
    EXPECT_EQ(TextOf("Wardrobe/Strip/Name"), "마법학교 교복");
    EXPECT_TRUE(Shows("Wardrobe/Strip/Wear"));
    EXPECT_FALSE(Shows("Wardrobe/Strip/Buy"));
    EXPECT_TRUE(Wears("a_body0"));
    EXPECT_EQ(TextOf("Top/Attraction/Percent"), "0%");

    // The back button leaves for the main screen.
    TapWhenReady("OnBackBtn");
    m_driver.Frames(2);
    EXPECT_FALSE(UILobby::current);
    EXPECT_TRUE(m_driver.IsOnTop("UIMain"));
}

TEST_F(Lobby, WhileItShowsItHoldsThePicturesThatTheHeroSelectionAndThePackagesOpenWith) {
    EnterFromMain();
    const std::string selection(UISelectHero::kBackground);
    const std::string packages = UIPackagePopup::Background(0);
    // Clears the cache before asking, so that a picture counts because somebody holds it and not
    // because it was loaded earlier.
    ResManager::shared().ClearCache(true);
    EXPECT_TRUE(InUse(selection));
    EXPECT_TRUE(InUse(packages));

    // Another view now covers the lobby, which must let both pictures go and take the selection's
    // up again when it returns.
    Navigator::shared().PushHeroView(0);
    m_driver.Wait(1);
    ResManager::shared().ClearCache(true);
    EXPECT_FALSE(InUse(selection));
    EXPECT_FALSE(InUse(packages));
    TapWhenReady("OnbackBtn");
    m_driver.Until("UILobby");
    m_driver.Wait(0.5f);
    EXPECT_TRUE(InUse(selection));
}

TEST_F(Lobby, WithoutAttendanceItShowsTheDaysFullScreenAdWhenOneIsDue) {
    // An attendance still to be shown would come up instead of the ad, so the list is emptied
    // first.
    GetAppData().user.Attlist.clear();
    DataManager::SetBool(PrefKey::kFadOn, true);
    FinishPrologue();
    TapWhenReady("OnContinueBtn");
    m_driver.Until("UIFADManager");
    // Showing the ad uses the flag up, so the same ad is not due a second time.
    EXPECT_FALSE(DataManager::GetBool(PrefKey::kFadOn));
}

TEST_F(Lobby, TheMainScreenPlaysThePrologueUntilItIsOverAndANewGameKeepsTheHeroesNumbered) {
    TapWhenReady("OnContinueBtn");
    m_driver.Until([] { return UIGame::current; }, "the prologue");
    EXPECT_FALSE(UILobby::current) << "the prologue is not over";
    EXPECT_EQ(Game().strPlayerName, "새봄");
    for (int i = 0; i < kHeroCount; ++i) EXPECT_EQ(Game().HeroInfos[i].nHeroNo, i + 1);
    LeaveTheStory();

    FinishPrologue();
    // A mark that only a new game wipes: 40 survives the cancelled start and is back at its
    // default after the confirmed one.
    Game().HeroInfos[2].nLovePoint = 40;
    TapWhenReady("OnStartBtn");
    AnswerAlertKey("START_POPUP_MESSAGE", "취소");
    EXPECT_EQ(Game().HeroInfos[2].nLovePoint, 40);
    TapWhenReady("OnStartBtn");
    AnswerAlertKey("START_POPUP_MESSAGE");
    m_driver.Until([] { return UIGame::current; }, "the prologue");
    for (int i = 0; i < kHeroCount; ++i) EXPECT_EQ(Game().HeroInfos[i], (HeroInfo{.nHeroNo = i + 1}));
    EXPECT_FALSE(UILobby::current);
}

TEST_F(Lobby, AnOutfitIsTriedOnWhileHeldBoughtWithGoldAndWorn) {
    EnterFromMain();
    // Taken from the server, whose figure decides: the robe costs 400, so 1000 here would have to
    // become 600 both in the books and on the screen.
    const int gold = ServerUser().nGold;

    // Held, the fourth cell dresses her in its outfit; let go, she is back in her own.
    TurnCarousel(3);
    EXPECT_EQ(UILobby::current->currentNum, 4);
    EXPECT_EQ(TextOf("Wardrobe/Strip/Name"), "견습 마녀 로브");
    EXPECT_EQ(TextOf("Wardrobe/Strip/Buy/Text"), "400");
    // Pressed without a release, because the outfit is tried on only for as long as the finger
    // stays down.
    m_driver.Press(kCarousel);
    m_driver.Frames(2);
    EXPECT_TRUE(Wears("a_body3"));
    Shot("lobby-try-on");
    m_driver.Release();
    m_driver.Frames(2);
    EXPECT_TRUE(Wears("a_body0"));
    Shot("lobby-outfit");

    TapWhenReady("BuyDeress");
    AnswerAlertKey("BUY_CONFIRM_MESSAGE");
    AnswerAlertKey("BUY_ITEM_SUCCESS");
    // The new outfit may be shared; closing that shows the lobby again, which counts the robe's attraction.
    m_driver.Until("UIPopupShareEventItem");
    EXPECT_TRUE(m_driver.Sees("견습 마녀 로브 구입!"));
    TapWhenReady("OnBtnClose");
    m_driver.Until([&] { return m_driver.IsOnTop("UILobby"); }, "the lobby again");
    m_driver.Frames(3);
    EXPECT_EQ(TextOf("Top/Attraction/Percent"), "30%");
    EXPECT_EQ(TextOf("Wardrobe/Strip/Name"), "견습 마녀 로브");
    ExpectGoldAsInTheBooks();
    EXPECT_EQ(ServerUser().nGold, gold - 400);
    EXPECT_EQ(Game().nPlayerItem[0], 30003) << "worn as soon as it is bought";
    EXPECT_TRUE(Wears("a_body3"));
    EXPECT_TRUE(Shows("Wardrobe/Strip/Wear"));
    EXPECT_FALSE(Shows("Wardrobe/Strip/Buy"));

    // Back on the uniform, which is worn from the first cell, and then on the robe again.
    TurnCarousel(-3);
    EXPECT_EQ(UILobby::current->currentNum, 1);
    TapWhenReady("UseDress");
    EXPECT_EQ(Game().nPlayerItem[0], ItemNo::kNone);
    EXPECT_TRUE(Wears("a_body0"));
    // The five cells form a ring, so two steps back from cell 1 lead over cell 5 to cell 4.
    TurnCarousel(-2);
    EXPECT_EQ(UILobby::current->currentNum, 4) << "round the other way";
    TapWhenReady("UseDress");
    EXPECT_EQ(Game().nPlayerItem[0], 30003);

    // The folder redraws the view, and the strip stays with the carousel.
    TapWhenReady("OnBtnShowFolder");
    EXPECT_EQ(TextOf("Wardrobe/Strip/Name"), "견습 마녀 로브");
    Shot("lobby-folder");
    TapWhenReady("OnBtnHideFolder");
    EXPECT_TRUE(Shows("Folder/Closed"));

    // Loads the slot into a fresh object, which shows that the purchase was stored and not just
    // changed in memory.
    SaveDataItem stored;
    stored.LoadData();
    EXPECT_EQ(stored.nPlayerItem[0], 30003);
    EXPECT_EQ(stored.nAttractionPoint, 30);
}

TEST_F(Lobby, AnAnswerThatComesAfterTheLobbyIsGoneStillDressesHer) {
    EnterFromMain();
    TurnCarousel(1);
    TapWhenReady("BuyDeress");
    // With waiting on, the driver would let the purchase finish before going on, and the lobby
    // would still be there for its answer. It is switched on again only after the views are gone.
    m_driver.bWaitsForWork = false;
    AnswerAlertKey("BUY_CONFIRM_MESSAGE");
    HSuperView::shared().PopAll(true);
    m_driver.bWaitsForWork = true;
    // Cell 2 offers item 30001. The slot belongs to the app and outlives the lobby, so the outfit
    // can be worn with no screen left to show it.
    m_driver.Until([&] { return Game().nPlayerItem[0] == 30001; }, "the outfit to be worn");
    m_driver.Frames(2);
    EXPECT_FALSE(UILobby::current);
    m_log.Clear();
}

TEST_F(Lobby, OutfitsThatTheCatalogueLacksHaveLockedCellsThatOfferNothing) {
    // Set before the lobby opens. Cells stand for fixed items: cell 2 for 30001, cell 3 for 30002,
    // cell 4 for 30003. Of these only 30002 is listed here, so cell 3 alone is open beside the
    // uniform in cell 1, and the listed 31001 unlocks nothing.
    ResManager::shared().ParsingResInfo(
        "<dressshopitems><item>30002`2`0`바닷바람 원피스`300`0`20</item>"
        "<item>31001`5`1`밤하늘 코트`500`0`0</item></dressshopitems>");
    EnterFromMain();
    const auto locked = [&](int a_nCell) {
        return Screen()
            .Find(fmt::format("Wardrobe/ShopScroll/Scroll/ShopItem_{}/Button/Lock", a_nCell))
            ->IsActiveInScene();
    };
    EXPECT_THAT((std::vector<bool>{locked(1), locked(2), locked(3), locked(4), locked(5)}),
                testing::ElementsAre(false, true, false, true, true));

    TurnCarousel(1);
    EXPECT_EQ(TextOf("Wardrobe/Strip/Name"), "새 옷을 준비하고 있어요");
    EXPECT_FALSE(Shows("Wardrobe/Strip/Buy"));
    EXPECT_FALSE(Shows("Wardrobe/Strip/Wear"));
    m_driver.Press(kCarousel);
    m_driver.Frames(2);
    EXPECT_TRUE(Wears("a_body0")) << "nothing to try on";
    m_driver.Release();
    Shot("lobby-locked");

    TurnCarousel(1);
    EXPECT_EQ(TextOf("Wardrobe/Strip/Buy/Text"), "300");
}

TEST_F(Lobby, TheBadgesCountTheGiftsAndTheMissionsToClaim) {
    EnterFromMain();
    EXPECT_FALSE(Shows("Missions/Badge"));

    // The daily mission is met by an offerwall reward; its popup's back button has the badge counted again.
    GetAppData().user.PlusMissionCount(MissionNo::MISSION_FREE_CHARGE);
    TapWhenReady("ShowMissionPopup");
    m_driver.Until("UIMissionPopup");
    TapWhenReady("BackBtn");
    m_driver.Frames(3);
    EXPECT_TRUE(Shows("Missions/Badge"));
    EXPECT_EQ(TextOf("Missions/Badge/Text"), "1");
    Shot("lobby-badges");

    // Writing the count tells no screen about it, so UpdateView is called to have it read again.
    // At 0 the badge is hidden instead of showing a zero.
    GetAppData().user.nUserGiftCount = 0;
    UILobby::current->UpdateView();
    EXPECT_FALSE(Shows("Gifts/Badge"));

    TapWhenReady("OnCloseBalloonBtn");
    EXPECT_FALSE(Shows("Balloon/Opened"));
    Shot("lobby-balloon-folded");
    TapWhenReady("OnOpenBalloonBtn");
    EXPECT_TRUE(Shows("Balloon/Opened"));
}

TEST_F(Lobby, TheStartButtonOffersToPlayAFinishedRouteAgain) {
    EnterFromMain();
    // The hero index counts from 1 and HeroInfos from 0, so hero 2 is HeroInfos[1]. At scene 21 a
    // route counts as finished.
    Game().nHeroIndex = 2;
    Game().HeroInfos[1].nScene = 21;
    Game().HeroInfos[1].nLovePoint = 90;
    TapWhenReady("OnStartBtn");
    AnswerAlertKey("START_POPUP_MESSAGE", "취소");
    EXPECT_EQ(Game().HeroInfos[1].nScene, 21);

    TapWhenReady("OnStartBtn");
    AnswerAlertKey("START_POPUP_MESSAGE");
    EXPECT_EQ(Game().HeroInfos[1], (HeroInfo{.nHeroNo = 2}));
    EXPECT_EQ(Game().HeroInfos[0].nScene, 2) << "the others keep their routes";
    LeaveTheStory();

    // One scene short of the end, the same button asks nothing and opens the hero selection.
    Game().HeroInfos[1].nScene = 20;
    TapWhenReady("OnStartBtn");
    m_driver.Until("UISelectHero");
}

TEST_F(Lobby, ARouteRestartedPlaysThePrologueAndComesBackToTheSameLobby) {
    EnterFromMain();
    Game().nHeroIndex = 2;
    Game().HeroInfos[1].nScene = 21;
    // Differs from the 2 that the prologue leaves behind, so a restart that touched this route too
    // would show.
    Game().HeroInfos[0].nScene = 9;
    TapWhenReady("OnStartBtn");
    AnswerAlertKey("START_POPUP_MESSAGE");
    m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the prologue");
    // Plays on by tapping whatever can be tapped. The bound of 600 steps stops a story that hangs,
    // and the assertion after the loop then reports it.
    for (int step = 0; step < 600 && UIGame::current; ++step) {
        // An ended scene needs only frames to pass. The loop has to test the current story again
        // before using it, since it may be gone after them.
        if (UIGame::current->IsSceneEnded()) {
            m_driver.Frames();
            continue;
        }
        if (m_driver.IsOnTop("UISelectHero")) m_driver.Tap("OnStartBtn");
        // One tap a step, because a tap can change the line or close the screen. The next button
        // stands last, so a name or an answer that is asked for is dealt with first.
        for (const std::string_view control : {"SetName", "SelectAnswer", "Onbtn", "OnNextBtn"}) {
            if (!m_driver.CanTap(control)) continue;
            m_driver.Tap(control);
            break;
        }
        m_driver.Wait(0.3f);
    }
    m_driver.Frames(3);
    ASSERT_FALSE(UIGame::current);
    // A lobby pushed over the first one would make this 3.
    EXPECT_EQ(HSuperView::shared().GetViewCount(), 2) << "the main screen and one lobby";
    EXPECT_TRUE(m_driver.IsOnTop("UILobby"));
    EXPECT_EQ(Game().HeroInfos[1].nScene, 2);
    EXPECT_EQ(Game().HeroInfos[0].nScene, 9) << "the other route stays where it was";
}

}  // namespace
}  // namespace seoga
