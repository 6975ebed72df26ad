/*
 * Takes the app from launch to the main screen and out again: logo, login, update, quitting, and
 * restarts with what the device has stored. Conditions for a start, such as being offline or a
 * service that fails, are set through the options or the service's filter before Start or Restart
 * is called. BreakDownloads and the filters in the tests answer chosen requests themselves and
 * pass the others on to the real service. Later tests start at the main screen and cover its ads,
 * options and banner.
 */
#include "app/AdManager.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/settings/Config.h"
#include "data/settings/Language.h"
#include "data/sound/SoundManager.h"
#include "engine/Time.h"
#include "journeys/AppTest.h"
#include "platform/Http.h"
#include "screens/Navigator.h"

namespace seoga {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Launch : public AppTest {
protected:
    /// Answers 500 to every download whose path holds the text.
    void BreakDownloads(std::string a_strPath) {
        // Copies the text into the filter, which goes on being called after this method has
        // returned. It stays in force until another filter, or none, is set.
        m_pService->SetFilter([=](const LocalService::Request& a_request, const LocalService::Handler& a_service) {
            return a_request.strPath.find(a_strPath) == std::string::npos ? a_service(a_request)
                                                                          : LocalService::Reply{500};
        });
    }

    void LogInWithGoogle() {
        TapWhenReady("OnBtnLoginGoogle");
        TapWhenReady("StandInAccept");
        ReachMain();
    }

    // Throws when nothing has been opened: the size of 0 less 1 wraps to a huge index, which at()
    // refuses.
    const std::string& LastOpenedURL() const {
        return GetStandIns().system->ltOpenedURLs.at(GetStandIns().system->ltOpenedURLs.size() - 1);
    }
};

TEST_F(Launch, AGuestGoesFromTheLogoToTheMainScreenAndComesBackWithoutATap) {
    Start();
    m_driver.Until("UILogo");
    m_driver.Wait(1);
    Shot("logo");
    RunScript("until UILogin\nwait 1");
    Shot("login");
    // The short wait after UIUpdate lets the picture catch the update screen before it makes way
    // for the main one.
    RunScript("tap OnBtnLoginGuest\nuntil UIPopupAlert\nwait 0.5\ntap 확인\nuntil UIUpdate\nwait 0.15");
    Shot("update");
    ReachMain();
    Shot("main");
    EXPECT_TRUE(m_driver.Sees("3,050") && m_driver.Sees("21화"));

    // From here no content can be downloaded, so the second start has to do with what the first
    // one stored, and without a warning.
    BreakDownloads("/content/");
    RestartToMain();
    EXPECT_EQ(GetAppData().user.nUserNo, kUserNo);
    EXPECT_THAT(m_log.Lines(Log::Level::Warning), testing::IsEmpty());
}

TEST_F(Launch, AGoogleUserLogsOutHoweverTheLastAlertIsClosedAndFindsTheSameAccountAgain) {
    Start();
    LogInWithGoogle();
    // An unusual balance that serves as a mark: seeing 777 after the second login proves it is the
    // same account.
    SetBalance(777);
    m_driver.Tap("OnOptionBtn");
    EXPECT_TRUE(m_driver.Sees(SignInStandIn::kFirstAccount.Email));
    m_driver.Tap("OnBtnLogout");
    AnswerAlertKey("OPTION_POPUP_LOGOUT");
    m_driver.Wait(0.5f);
    // The last alert is closed with the back key instead of its button, and the logout has to go
    // through all the same.
    m_driver.Back();
    m_driver.Until("UILogin");
    EXPECT_EQ(GetAppData().user.nUserNo, 0);
    EXPECT_THAT(Application::PopupNames(), ElementsAre());

    LogInWithGoogle();
    EXPECT_TRUE(m_driver.Sees("777"));
}

TEST_F(Launch, OfflineTheFirstStartOnlyAlertsAndALaterOneGoesOnWithWhatIsStored) {
    m_options.bOffline = true;
    Start();
    m_driver.Until(Language::GetString("CHECK_INTERNET_POPUP_APP_QUIT"));
    // The app stops before any screen, as nothing is stored yet.
    EXPECT_THAT(Application::ViewNames(), ElementsAre());
    Stop();

    m_options.bOffline = false;
    // One start online fills the device, so that the offline one after it has something to go on
    // with.
    StartAsGuest();
    m_options.bOffline = true;
    RestartToMain();
    // A function that needs the service shows the alert only now, not at the start.
    m_driver.Tap("OnCodeBtn");
    AnswerAlertKey("CHECK_INTERNET");
}

TEST_F(Launch, AFailedCatalogueEndsTheAppWithItsAlert) {
    BreakDownloads("/catalogue/");
    Start();
    AnswerAlertKey("INIT_RES_ERROR_1");
    m_driver.Until([&] { return HasQuit(); });
}

TEST_F(Launch, AFailedBundleEndsTheAppWithItsAlertAndIsFetchedAtTheNextStart) {
    BreakDownloads("/novel-pictures");
    Start();
    TapWhenReady("OnBtnLoginGuest");
    AnswerAlertKey("LOGIN_GUEST_MESSAGE");
    AnswerAlertKey("UPDATE_FAILED_MESSAGE");
    m_driver.Until([&] { return HasQuit(); });

    // Lifted before the restart; waiting for UIUpdate then shows that the missing bundle is
    // fetched again and not taken for complete.
    m_pService->SetFilter(nullptr);
    Restart();
    m_driver.Until("UIUpdate");
    ReachMain();
}

TEST_F(Launch, TheLogoMovesOnWhenItsSoundHasEndedAndAMutedOneAtTheLatestSevenSecondsAfterItCame) {
    // Measures from the moment the logo is seen to the moment the login screen is.
    const auto secondsOnTheLogo = [&] {
        m_driver.Until("UILogo");
        const double shown = Time::Now();
        m_driver.Until("UILogin");
        return Time::Now() - shown;
    };
    Start();
    // Under six seconds rules out the limit of seven, so the end of the sound must have moved it
    // on.
    EXPECT_LT(secondsOnTheLogo(), 6) << "its sound and the fade-out after it";

    // Both volumes are set to zero before the restart, so that the next logo already comes up
    // muted.
    SetVolumeOption(VolumeOption::Effect, 0);
    SetVolumeOption(VolumeOption::Voice, 0);
    Restart();
    EXPECT_NEAR(secondsOnTheLogo(), 7, 0.2) << "a muted sound never ends";
}

// The app here is version 1.0. With guests not allowed, a latest version of 1.1 still shows the
// button, while 1.0 hides it; with guests allowed, it shows even when the app is up to date.
TEST_F(Launch, TheGuestButtonShowsWhenGuestsAreAllowedOrTheAppIsOlderThanTheLatest) {
    const struct {
        std::string_view strAllowed, strLatest;
        bool bShown;
    } cases[] = {{"0", "1.1", true}, {"0", "1.0", false}, {"1", "1.0", true}};
    for (const auto& c : cases) {
        // The case is copied, as the filter lives on beyond this pass of the loop.
        m_pService->SetFilter([c](const LocalService::Request& a_request, const LocalService::Handler& a_service) {
            // The real service answers first and only two values are changed, so the rest of the
            // launch reply stays as usual.
            LocalService::Reply reply = a_service(a_request);
            if (LocalService::FunctionOf(a_request) != "userAppLaunch") return reply;
            const auto set = [&](std::string_view a_strTag, std::string_view a_strValue) {
                // Replaces what stands between the opening tag and the next "<": in
                // "<APP_LATEST_VER>1.0</APP_LATEST_VER>" the 1.0 becomes 1.1.
                const std::string open = fmt::format("<{}>", a_strTag);
                const std::size_t from = reply.strBody.find(open) + open.size();
                reply.strBody.replace(from, reply.strBody.find('<', from) - from, a_strValue);
            };
            set("ALLOW_GUEST_LOGIN", c.strAllowed);
            set("APP_LATEST_VER", c.strLatest);
            return reply;
        });
        Restart();
        m_driver.Until("UILogin");
        m_driver.Wait(1);
        EXPECT_EQ(m_driver.CanTap("OnBtnLoginGuest"), c.bShown) << c.strAllowed << ", latest " << c.strLatest;
    }
}

TEST_F(Launch, ASaveSlotThatFailsToComeLeavesTheOneOnTheDevice) {
    // Shared with the filter, which may outlive this test's scope, and atomic because requests may
    // be answered on another thread.
    const auto refused = std::make_shared<std::atomic<int>>(0);
    m_pService->SetFilter([refused](const LocalService::Request& a_request, const LocalService::Handler& a_service) {
        if (LocalService::FunctionOf(a_request) != "GetGameData") return a_service(a_request);
        ++*refused;
        return LocalService::Reply{.strBody = "<rc>0</rc>"};
    });
    StartAsGuest();
    EXPECT_THAT(Application::ViewNames(), ElementsAre("UIMain"));
    // Without at least one refused request, the test would pass without having tried anything.
    EXPECT_GT(*refused, 0);
}

TEST_F(Launch, ARefusedLoginLeavesTheScreenForAnotherTry) {
    // Set before the start, so the very first login is refused.
    AnswerWith("login", "<rc>0</rc>");
    Start();
    TapWhenReady("OnBtnLoginGuest");
    AnswerAlertKey("LOGIN_GUEST_MESSAGE");
    AnswerAlertKey("LOGIN_FAILED");
    EXPECT_TRUE(m_driver.CanTap("OnBtnLoginGuest"));
}

TEST_F(Launch, TheBackKeyOffersAdsOnlineAndThePlainQuitOffline) {
    StartAsGuest();
    m_driver.Back();
    // Six frames are less than 0.2 s. Had the second press counted, it would have acted on the
    // popup just opened.
    m_driver.Frames(6);
    m_driver.Back();
    ASSERT_TRUE(m_driver.IsOnTop("UIQuitAdPopup")) << "a second press within 0.2 s is dropped";
    Shot("quit-ads");
    m_driver.Tap("ShowURL", 2);
    // The tap is counted by the service, so the count has to be waited for.
    m_driver.Until([&] { return m_pService->Statistic("QAD_LINK") == 1; });
    m_driver.Tap("QuitGame");
    m_driver.Until([&] { return HasQuit(); });

    RestartToMain();
    // Goes offline only once the main screen is reached, so it is the back key's choice of popup
    // that is tested and not the start.
    Network::SetOffline(true);
    m_driver.Back();
    Shot("quit");
    m_driver.Tap("OnBtnQuit");
    m_driver.Until([&] { return HasQuit(); });
}

TEST_F(Launch, AnEpisodeTappedWhileAnotherLoadsOpensNoSecondReader) {
    StartAsGuest();
    m_driver.Tap("Tile1");
    m_driver.Back();
    m_driver.Tap("Tile2");
    m_driver.Until("TqUIGame");
    // Time enough for the loading that lost out to open its reader too; the list must hold one
    // reader over the main screen.
    m_driver.Wait(3);
    EXPECT_THAT(Application::ViewNames(), ElementsAre("TqUIGame", "UIMain"));
}

TEST_F(Launch, TheQuitPopupPaysForTellingAFriendLaterAndTheReviewOpensTheStore) {
    StartAsGuest();
    const int gold = GetAppData().user.nUserGold;
    // Offline for just as long as it takes to get the plain quit popup, which online would give
    // way to the ads; the claims below need the service again.
    Network::SetOffline(true);
    m_driver.Back();
    m_driver.Until("UIPopupQuit");
    Network::SetOffline(false);
    m_driver.Tap("OnBtnKakaoLink");
    m_driver.Wait(1);
    // A second claim while the first is pending: only one can be paid.
    m_driver.Tap("OnBtnKakaoLink");
    m_driver.Wait(5.5f);
    EXPECT_EQ(GetAppData().user.nUserGold, gold) << "the friend has not been told yet";
    // The refusal of the second tap is answered first and the reward after it, adding 50 once.
    AnswerAlertKey("EVENT_DAILY_LIMIT_MESSAGE");
    AnswerAlert("50골드를 받았어요");
    EXPECT_EQ(GetAppData().user.nUserGold, gold + 50);
    m_driver.Back();
    m_driver.Frames();
    EXPECT_THAT(Application::PopupNames(), ElementsAre());
    EXPECT_FALSE(HasQuit());

    Navigator::shared().PushReviewView();
    TapWhenReady("OnBtnReview");
    EXPECT_THAT(LastOpenedURL(), HasSubstr("/pages/store.html"));
    EXPECT_TRUE(m_driver.IsOnTop("UIReview"));
    Shot("review");
    m_driver.Back();
    m_driver.Frames();
    EXPECT_THAT(Application::PopupNames(), ElementsAre());
}

TEST_F(Launch, TheFullScreenAdShowsOnceAStartUntilItIsMutedForTheDay) {
    StartAsGuest();
    // Restarts the app at each call and gives the ad a second to come up, so every expectation
    // below is about a new start.
    const auto showsAtNextStart = [&] {
        Restart();
        m_driver.Until("UIMain");
        m_driver.Wait(1);
        return m_driver.IsOnTop("UIFADManager");
    };
    ASSERT_TRUE(showsAtNextStart());
    m_driver.Tap("ShowURL");
    // Ticked before closing: this is what mutes the ad for the rest of the day.
    m_driver.Tap("CheckBox");
    Shot("full-screen-ad");
    m_driver.Tap("OnBtnClose");
    EXPECT_EQ(m_pService->Statistic("FAD_LINK"), 1);

    EXPECT_FALSE(showsAtNextStart());
    // Overwrites the stored time with text in a form the app does not read.
    DataManager::SetString(PrefKey::kFadTime, "3/5/2025 10:00 AM");
    EXPECT_FALSE(showsAtNextStart()) << "an unreadable stamp is replaced, like none";
    // The next day the ad is due again, which shows that the replaced stamp mutes it for a day and
    // no longer.
    SkipDays(1);
    EXPECT_TRUE(showsAtNextStart());
}

TEST_F(Launch, OptionsAreStoredAtOnceAndOnlyAValidNameIs) {
    StartAsGuest();
    const std::string topic = Config::GetString("FIREBASE_MAIN_TOPIC");
    EXPECT_THAT(GetStandIns().push->topics, testing::Contains(topic));
    m_driver.Tap("OnOptionBtn");
    m_driver.Tap("SetBGMVolume");
    m_driver.Tap("SetAlram");
    // The topic is dropped only some time after the tap, so it is waited for.
    m_driver.Until([&] { return !GetStandIns().push->topics.contains(topic); });

    m_driver.Tap("OnChangeName");
    // The name ends in a mark that is not allowed. Enter stores nothing, and what is found after
    // the next tap and the restart is the name without the mark.
    m_driver.Type("하늘!");
    m_driver.PressKey(InputEvent::Key::Enter);
    EXPECT_EQ(GetAppData().game.strPlayerName, "");
    m_driver.Tap("OnChangeName");
    m_driver.Tap("OnQABtn");
    // The app's name, 서가, is percent-encoded as UTF-8, three bytes to a syllable, and a guest's
    // mail address is empty.
    EXPECT_THAT(LastOpenedURL(), HasSubstr("?email=&appname=%EC%84%9C%EA%B0%80&appver=1.0"));
    Shot("options");

    // Stopped and started again offline, so the values read below can only come from the device.
    Stop();
    m_options.bOffline = true;
    RestartToMain();
    EXPECT_NEAR(GetAppData().option.BGMVolume, 0.5f, 0.01f);
    EXPECT_EQ(GetAppData().game.strPlayerName, "하늘");
}

TEST_F(Launch, TheBannerShowsOnTheMainScreenAloneAndOnNoOtherScreen) {
    StartAsGuest();
    const auto bannerOn = [] { return AdManager::current->IsBannerOn(); };
    m_driver.Until(bannerOn, "the banner under the main screen");

    m_driver.Tap("OnOptionBtn");
    m_driver.Until("UIPopupOption");
    EXPECT_FALSE(bannerOn()) << "a popup over the main screen hides it";
    m_driver.Back();
    m_driver.Until(bannerOn, "the banner once the last popup has closed");

    Navigator::shared().PushLobbyView();
    // Popups over the lobby are closed first. One of them would hide the banner as well, and the
    // check would then say nothing about the lobby.
    m_driver.CloseThePopupsOver("UILobby");
    EXPECT_FALSE(bannerOn()) << "the lobby has none";
    m_driver.Tap("OnBackBtn");
    m_driver.Until(bannerOn, "the banner back on the main screen");
}

}  // namespace
}  // namespace seoga
