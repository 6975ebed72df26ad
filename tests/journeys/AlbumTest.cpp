/*
 * Plays the album and the illustration popup in the headless app and checks what happens both on
 * the screen and in the local service's books. The album tests make an illustration or a hero
 * known, by a call, a played scene or a flag on the device, and then look at which controls can be
 * tapped and which sprite the popup holds. The last three open the popup through the Navigator
 * instead, where it can be shared for gold. News reaches the service some frames after the app
 * acts, so a test waits on ServerUser before it compares or goes on.
 */
#include "app/AppManager.h"
#include "core/HString.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/content/ResManager.h"
#include "desktop/StandIns.h"
#include "engine/ui/Image.h"
#include "journeys/AppTest.h"
#include "journeys/PlayStory.h"
#include "screens/Navigator.h"
#include "screens/album/UIPopupEnding.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

using testing::Contains;
using testing::Not;

/// Hero 1's second illustration, and his last, whose second picture is illust16.
constexpr int kSecondOfHero1 = 11018;
constexpr int kThirdOfHero1 = 11019;
constexpr int kEndingOfHero1 = 11002;
// One share of an illustration adds this much; the alert's text and the service's balance are both
// checked against it.
constexpr int kIllustGold = 30;

class Album : public AppTest {
protected:
    // Works from the main screen and from the album's title page, because the album is opened just
    // when it is not yet on top. Heroes count from 1, as in the control's name.
    void OpenHero(int a_nHeroNo) {
        if (!m_driver.IsOnTop("UIAlbum")) {
            // The service may know of a purchase before its answer has reached the app and closed the loading dialog.
            TapWhenReady("ShowAlbumView");
            m_driver.Until("UIAlbum");
        }
        m_driver.Tap(fmt::format("Selecthero({})", a_nHeroNo));
        m_driver.Frames();
    }

    /// Whether the illustration popup shows that picture; an empty name for none.
    static bool Shows(std::string_view a_strName) {
        // The popup must be open, since its current instance is followed without a check.
        const SpritePtr shown = UIPopupEnding::current->GetNode().Find<Image>("Picture")->GetSprite();
        // Compares sprites by identity, not by name: the resource manager must hand out the very
        // sprite that the popup holds. With an empty name the test turns round, and a null sprite
        // is what passes.
        return a_strName.empty() ? !shown : shown && shown == ResManager::shared().LoadSprite(a_strName, 0)->sprite;
    }

    // Checks the app's copy of the balance first and then its text on the screen, so gold that
    // arrived but was not drawn fails too. A screen that shows the money must be up.
    void ExpectGoldAsTheServiceHasIt() {
        EXPECT_EQ(GetAppData().user.nUserGold, ServerUser().nGold);
        EXPECT_TRUE(m_driver.Sees(HString::ToMoneyString(ServerUser().nGold)));
    }
};

TEST_F(Album, OpensAnIllustrationOnceTheStoryHasShownIt) {
    StartAsGuest();
    m_driver.Tap("ShowAlbumView");
    m_driver.Until("UIAlbum");
    m_driver.Wait(0.5f);
    Shot("album-title");
    OpenHero(1);
    Shot("album-profile-locked");
    EXPECT_TRUE(m_driver.Sees("강시우"));
    EXPECT_TRUE(m_driver.Sees("나이 : 22세"));
    EXPECT_TRUE(m_driver.Sees("(CV.서윤재)"));
    EXPECT_FALSE(m_driver.CanTap("ShowImage")) << "every thumbnail is locked";

    // Back goes one level at a time: this tap leads from the hero's page to the title page, the
    // next one from there to the main screen.
    m_driver.Tap("OnBackBtn");
    EXPECT_TRUE(m_driver.CanTap("Selecthero(1)")) << "back to the title page";
    EXPECT_FALSE(m_driver.CanTap("Selecthero(5)")) << "the fifth hero's scene 5 has not been played";
    m_driver.Tap("OnBackBtn");
    m_driver.Until("UIMain");

    // The thumbnails were locked a moment ago, so what opens now comes from this call. It returns
    // before the service has the item, hence the wait.
    AppManager::current->AddIllust(kSecondOfHero1);
    m_driver.Until([&] { return ServerUser().items.contains(kSecondOfHero1); }, "the service to know it");
    OpenHero(1);
    Shot("album-profile");
    ASSERT_TRUE(m_driver.CanTap("ShowImage"));
    // Controls of one name are numbered from 1, so with one thumbnail open there is no second to
    // tap.
    EXPECT_FALSE(m_driver.CanTap("ShowImage", 2)) << "only the one seen";

    m_driver.Tap("ShowImage");
    m_driver.Until("UIPopupEnding");
    m_driver.Wait(0.5f);
    Shot("album-illustration");
    EXPECT_TRUE(Shows("illust12"));
    EXPECT_FALSE(m_driver.CanTap("OnTwitterBtn")) << "no sharing over the album";
    m_driver.Back();
    m_driver.Wait(0.5f);
    EXPECT_TRUE(m_driver.IsOnTop("UIAlbum"));
    m_driver.Back();
    m_driver.Until("UIMain");
}

TEST_F(Album, ASceneThatShowsAnIllustrationOpensItsThumbnail) {
    StartAsGuest();
    OpenHero(1);
    EXPECT_FALSE(m_driver.CanTap("ShowImage")) << "before the scene";
    m_driver.Tap("OnBackBtn");
    m_driver.Tap("OnBackBtn");
    m_driver.Until("UIMain");

    // His fourteenth scene, played again from the date screen, shows his third illustration, and ends on it.
    SaveDataItem& game = GetAppData().game;
    // Two ways of counting meet here: nHeroIndex starts at 1 and HeroInfos at 0, so both lines
    // mean the first hero. His progress stands at 15, and the replay fields pick the earlier scene
    // 14.
    game.nHeroIndex = 1;
    game.HeroInfos[0].nScene = 15;
    game.isReplay = true;
    game.nReplay = 14;
    Navigator::shared().PushGameView(nullptr);
    PlayStoryToTheEnd(m_driver, "하굣길, 비가 쏟아졌다.");
    m_driver.Until([&] { return ServerUser().items.contains(kThirdOfHero1); }, "the service to know it");
    m_driver.Until("UIPopupEnding");
    m_driver.Back();
    // The popup takes some frames to go. The album is pushed once the popup stack is empty, so
    // that nothing lies over it.
    m_driver.Until([] { return HSuperView::shared().GetPopupCount() == 0; }, "the illustration to close");

    Navigator::shared().PushAlbumView();
    m_driver.Until("UIAlbum");
    // The album is already on top here, so this goes straight to the hero's page.
    OpenHero(1);
    EXPECT_TRUE(m_driver.CanTap("ShowImage"));
    EXPECT_FALSE(m_driver.CanTap("ShowImage", 2)) << "only the one seen";
    m_driver.Tap("OnBackBtn");
    m_driver.Tap("OnBackBtn");
    m_driver.Until("UIMain");
    ExpectGoldAsTheServiceHasIt();
}

TEST_F(Album, AMarkOnlyTheDeviceKnewOpensTheThumbnailAndReachesTheService) {
    StartAsGuest();
    // Seen while offline: the device keeps the mark and tells the service when the album asks.
    DataManager::SetBool(PrefKey::Illust(kSecondOfHero1), true);
    OpenHero(1);
    // Looked at before the wait for the service: the device's own flag has to open the thumbnail.
    EXPECT_TRUE(m_driver.CanTap("ShowImage"));
    m_driver.Until([&] { return ServerUser().items.contains(kSecondOfHero1); }, "the service to know it");
}

TEST_F(Album, TheHeroesEndingStepsThroughItsTwoPicturesAndItsButtonsHideByThemselves) {
    StartAsGuest();
    AppManager::current->AddIllust(kEndingOfHero1);
    m_driver.Until([&] { return ServerUser().items.contains(kEndingOfHero1); }, "the service to know it");
    OpenHero(1);
    m_driver.Tap("ShowImage");
    m_driver.Until("UIPopupEnding");
    EXPECT_TRUE(Shows("illust15"));

    // The times are chosen around the 3.3 s after which the buttons hide. Two seconds pass before
    // the tap and 1.4 after it, 3.4 in all, so the buttons would be gone if the tap had not
    // restarted their time. Two more seconds make 3.4 since the tap, and then they must be hidden.
    m_driver.Wait(2);
    m_driver.Tap("OnIlustSwitch");
    EXPECT_TRUE(Shows("illust16"));
    m_driver.Wait(1.4f);
    EXPECT_TRUE(m_driver.CanTap("OnBtnBack")) << "the tap gave the buttons their time again";
    m_driver.Wait(2);
    EXPECT_FALSE(m_driver.CanTap("OnBtnBack")) << "hidden 3.3 s after the tap";

    // The picture still takes taps while the buttons are hidden. This one goes round to the first
    // picture and brings the buttons back, which the tap on OnBtnBack below needs.
    m_driver.Tap("OnIlustSwitch");
    EXPECT_TRUE(Shows("illust15")) << "back to the first";
    EXPECT_TRUE(m_driver.CanTap("OnBtnBack"));
    m_driver.Tap("OnBtnBack");
    m_driver.Frames();
    EXPECT_TRUE(m_driver.IsOnTop("UIAlbum"));
}

TEST_F(Album, TheFifthHeroOpensOnceHisFifthSceneHasBeenPlayed) {
    StartAsGuest();
    // This flag is all that differs from the first test, where the fifth hero cannot be tapped. It
    // is set before the album opens.
    DataManager::SetBool(PrefKey::SkipScene(5, 5), true);
    OpenHero(5);
    EXPECT_TRUE(m_driver.Sees("유노아"));
    EXPECT_TRUE(m_driver.Sees("나이 : 나이 불명"));
}

TEST_F(Album, OverTheStoryAnIllustrationPaysForItsShareAlsoAfterItHasClosed) {
    StartAsGuest();
    const int gold = ServerUser().nGold;
    const auto illust = ResManager::shared().IllustItems().front();
    Navigator::shared().PushEndingPopup(illust);
    m_driver.Until("UIPopupEnding");
    m_driver.Wait(0.5f);
    Shot("illustration-over-the-story");
    TapWhenReady("OnKakaoStoryBtn");
    // The popup that began the share is closed while the share is still going on, so the reward
    // has to arrive without it. The six seconds show that nothing is paid before the user is done.
    m_driver.Tap("OnBtnBack");
    m_driver.Wait(6);
    EXPECT_EQ(ServerUser().nGold, gold) << "the user is still sharing";
    AnswerAlert(fmt::format("{}골드를 받았어요", kIllustGold));
    EXPECT_EQ(ServerUser().nGold, gold + kIllustGold);
    ExpectGoldAsTheServiceHasIt();
}

TEST_F(Album, OverTheStoryATweetOfAnIllustrationPaysWithTheRewardsAlert) {
    StartAsGuest();
    const int gold = ServerUser().nGold;
    Navigator::shared().PushEndingPopup(ResManager::shared().IllustItems().front());
    m_driver.Until("UIPopupEnding");
    TapWhenReady("OnTwitterBtn");
    m_driver.Until("UIPopupPostTwitter");
    TapWhenReady("트윗하기");
    TapWhenReady("로그인");
    TapWhenReady("올리기");
    AnswerAlert(fmt::format("{}골드를 받았어요", kIllustGold));
    EXPECT_EQ(GetStandIns().twitter->ltPosts.size(), 1u);
    EXPECT_TRUE(m_driver.IsOnTop("UIPopupEnding"));
    // The alert leaves the illustration open. It is closed first because the balance is then read
    // off the main screen.
    m_driver.Tap("OnBtnBack");
    m_driver.Until("UIMain");
    ExpectGoldAsTheServiceHasIt();
    EXPECT_EQ(ServerUser().nGold, gold + kIllustGold);
}

TEST_F(Album, AnIllustrationWithoutAPictureOrAShareEventShowsNothingAndRefuses) {
    // The unknown picture name leaves warnings in the log, which would fail the test at its end.
    m_bMayLackContent = true;
    StartAsGuest();
    // The item gets a picture name and nothing else, so the share button finds no event to pay for
    // and answers with the alert.
    auto illust = std::make_shared<IllustItem>();
    illust->strResName = "illust999";
    Navigator::shared().PushEndingPopup(illust);
    m_driver.Until("UIPopupEnding");
    EXPECT_TRUE(Shows(""));
    TapWhenReady("OnKakaoStoryBtn");
    AnswerAlertKey("EVENT_NOT_ACTIVE_MESSAGE");
    m_driver.Tap("OnIlustSwitch");
    EXPECT_TRUE(Shows(""));
}

}  // namespace
}  // namespace seoga
