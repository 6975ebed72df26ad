#include "app/AdManager.h"
#include "app/GoogleAccount.h"
#include "app/NativeManager.h"
#include "app/ShellTest.h"
#include "data/PrefKeys.h"
#include "engine/Input.h"

namespace seoga {
namespace {

using namespace testing;
using Starting = ShellTest;
using Bridge = ShellTest;
using Logins = ShellTest;

// Carries the task's result out through the pointer, which has to outlive the routine; the target
// stays empty as long as the task is waiting.
Routine Await(Task<bool> a_check, std::optional<bool>* a_pResult) {
    *a_pResult = co_await a_check;
}

TEST_F(Starting, TheRootWaitsForALiveLaunchOnlyTheFirstTime) {
    Hold("userAppLaunch", [&] { Start(); });
    EXPECT_FALSE(BareRoot::current);
    Release();
    m_driver.Until([] { return BareRoot::current != nullptr; });

    m_options.bOffline = true;
    // The launch request cannot succeed offline, so a root after six frames shows that this start
    // did not wait for it.
    Restart();
    m_driver.Frames(6);
    EXPECT_TRUE(BareRoot::current);
}

TEST_F(Starting, AFailedLaunchShowsOneNativeAlertWhichEndsTheApp) {
    m_options.bOffline = true;
    Start();
    m_driver.Until("서버에 연결하지 못했어요");
    Shot("standin-alert");
    EXPECT_FALSE(BareRoot::current);
    EXPECT_THAT(AndroidCalls(), ElementsAre("CallGameLoadComplete", "CallSimpleAlert"));
    m_driver.Tap("확인");
    EXPECT_TRUE(HasQuit());
}

TEST_F(Starting, PermissionsAreAskedInTurnAndOneCheckAtATime) {
    Launch();
    std::optional<bool> granted, second;
    App().StartRoutine(Await(App().CheckPermissions(), &granted));
    EXPECT_EQ(granted, true) << "without waiting a frame";
    m_driver.Frames();
    EXPECT_THAT(AndroidCalls(), Contains("CallInitAds"));

    // A new launch also empties the list of Android calls; without it the CallInitAds from above
    // would fail the check at the end.
    Launch();
    const auto& storage = AppManager::AndroidPermissionsDefault;
    GetStandIns().permissions->refused = {storage.begin(), storage.end()};
    granted.reset();
    App().StartRoutine(Await(App().CheckPermissions(), &granted));
    // The first check is still open, so this one is refused at once, though its permission is not
    // among the refused.
    App().StartRoutine(Await(App().CheckPermission({"granted"}, false), &second));
    EXPECT_EQ(second, false);

    // Without focus the next permission is not asked for; when it returns, the rest follow in
    // order.
    Input::Post({.type = InputEvent::Type::FocusLost});
    Settle();
    EXPECT_THAT(GetStandIns().permissions->ltRequests, ElementsAre(storage[0]));
    Input::Post({.type = InputEvent::Type::FocusGained});
    Settle();
    EXPECT_EQ(GetStandIns().permissions->ltRequests, storage);
    EXPECT_EQ(granted, false);
    EXPECT_EQ(BareRoot::current->nResumes, 1);
    EXPECT_THAT(AndroidCalls(), Not(Contains("CallInitAds")));
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Starting, ANewerVersionOffersTheStore) {
    Launch();
    App().CheckAppVersion();
    EXPECT_THAT(Popups(), IsEmpty());
    // This has to be newer than the version the tests run as, so it must be raised along with
    // that.
    AndroidStandIn::Send("OnAppVersion", "0.9");
    App().CheckAppVersion();
    AnswerAlertKey("UPDATE_POPUP_MESSAGE", "업데이트");
    EXPECT_THAT(GetStandIns().system->ltOpenedURLs, ElementsAre(EndsWith("store.html")));
}

TEST_F(Bridge, CallsGoOutInOrderAndNothingFromBeforeItsFirstFrame) {
    using Call = AndroidStandIn::Call;
    Start();
    // Comes before the first frame and is dropped, so it is missing from the exact list below.
    NativeManager::CallInitAds();
    m_driver.Frames();
    NativeManager::CallMediaScanFile("");
    NativeManager::CallShareImage("a.png");
    m_driver.Frames();
    EXPECT_THAT(GetStandIns().android->ltCalls, ElementsAre(Call{"CallGameLoadComplete"}, Call{"CallMediaScanFile", ""},
                                                            Call{"CallShareImage", "<path>a.png</path>"}));

    DataManager::shared().CallExternFunc = false;
    NativeManager::CallBackButtonInMain();
    m_driver.Frames();
    EXPECT_FALSE(HasQuit());
}

TEST_F(Bridge, AQuestionIsAnsweredByMessageAndTheBackKeyStopsAtThePanel) {
    Launch();
    std::vector<bool> answers;
    const auto ask = [&] {
        NativeManager::CallYesNoAlert("갈까요?", "네", "아니요", [&](bool a_bYes) { answers.push_back(a_bYes); });
        m_driver.Until("갈까요?");
    };
    ask();
    Shot("standin-question");
    m_driver.Tap("네");
    ask();
    m_driver.Back();
    // The panel has used up the key press, which counts as a no.
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(Bridge, PushInformationReachesTheServerOnlyForAUserAndOnlyWhenItChanges) {
    Launch();
    EXPECT_THAT(GetAppData().device.strDeviceID, Not(IsEmpty()));
    EXPECT_FALSE(m_log.Contains("updatePushInfo"));

    LogIn();
    Settle();
    EXPECT_EQ(ServerUser().strPushToken, PushStandIn::Token());
    EXPECT_TRUE(ServerUser().bPushOn);

    // Emptied so that the second login is judged alone: the same token and switch must not be sent
    // again.
    m_log.Clear();
    LogIn();
    Settle();
    EXPECT_FALSE(m_log.Contains("updatePushInfo"));

    AndroidStandIn::Send("OnPushInfo", "<enable>N</enable><key>k</key><uuid>u</uuid>");
    Settle();
    // One expectation for three places: the server, the option in memory and the value on the
    // device must all be off.
    EXPECT_FALSE(ServerUser().bPushOn || GetAppData().option.bPushEnable || DataManager::GetBool(PrefKey::kPushOn));
}

TEST_F(Logins, TheStoredAccountLogsInAgainAndAFailureIsReported) {
    std::vector<bool> results;
    const auto autoLogin = [&] {
        Launch();
        App().TryAutoLogin([&](bool a_bSuccess) { results.push_back(a_bSuccess); });
        Settle();
        EXPECT_THAT(Popups(), IsEmpty());
    };
    autoLogin();
    // With no stored account the callback is not called at all, which is why results later holds
    // two entries for three tries.
    EXPECT_THAT(results, IsEmpty());

    LogIn();
    autoLogin();
    EXPECT_EQ(User().nUserNo, kUserNo);
    AnswerWith("login", "<rc>902</rc>");
    autoLogin();
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(Logins, GoogleTakesOneRequestAtATimeAndACancelReleasesIt) {
    Launch();
    std::vector<bool> results;
    const auto record = [&](bool a_bSuccess) { results.push_back(a_bSuccess); };
    App().TryGoogleLogin(record);
    GoogleAccount::current().SignIn([](bool, const GoogleSignInUser*) { ADD_FAILURE(); });
    EXPECT_TRUE(m_log.Contains("GoogleAccount / OnSignIn => Locking"));
    m_driver.Frames();
    Shot("standin-sign-in");
    TapWhenReady("StandInCancel");
    Settle();
    // A cancel reports nothing, so the login that follows is the proof that the request was
    // released.
    EXPECT_THAT(results, IsEmpty());

    App().TryGoogleLogin(record);
    TapWhenReady("StandInOther");
    Settle();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(User().strUserAcntID, SignInStandIn::kOtherAccount.Email);
    EXPECT_EQ(User().nUserAcntType, UserData::ACCOUNT_TYPE_GOOGLE);

    App().TryGoogleLogin(record);
    Settle();
    EXPECT_FALSE(m_driver.CanTap("StandInAccept")) << "still signed in";
    GoogleAccount::current().SignOut();
    App().TryGoogleLogin(record);
    TapWhenReady("StandInAccept");
    Settle();
    EXPECT_EQ(User().nUserNo, 2);
}

TEST_F(Logins, AMissingAdManagerIsReportedToTheServerAndTheLoginGoesOn) {
    Launch();
    AdManager::current->GetNode().Destroy();
    bool success = false;
    App().TryGuestLogin([&](bool a_bSuccess) { success = a_bSuccess; });
    Settle();
    EXPECT_TRUE(success);
    EXPECT_TRUE(m_log.Contains("text=[AppManager] "));
}

}  // namespace
}  // namespace seoga
