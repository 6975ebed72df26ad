/*
 * Follows offerwall rewards from the provider's screen to the user's gold. A reported reward is
 * stored in a queue, claimed from the server, and remembered in a list of finished ones so that it
 * is paid once. The tests cover each stage, including restarts and claims that overlap or go
 * unpaid.
 */
#include "app/NativeManager.h"
#include "app/ShellTest.h"
#include "data/settings/Deployment.h"

namespace seoga {
namespace {

using namespace testing;
using Offerwalls = ShellTest;

void Report(std::string_view a_strWall, std::string_view a_strID) {
    // Sends the message by which the Android side announces a reward; the same wall and id mean
    // the same reward.
    AndroidStandIn::Send("OnReceiveFreeCash", fmt::format("<wall>{}</wall><id>{}</id>", a_strWall, a_strID));
}

TEST_F(Offerwalls, ASlotOpensItsProviderAndTheRewardIsPaid) {
    LogIn();
    const int gold = User().nUserGold;
    App().CallFreeCharge(1);
    m_driver.Until("AdPOPcorn");
    Shot("standin-offerwall");
    m_driver.Tap("StandInAccept");
    AnswerAlert("250골드가 도착했어요");
    EXPECT_EQ(User().nUserGold, gold + 250);
    // The reward also counts as one step of the free charge mission.
    EXPECT_EQ(User().GetMissionCount(MissionNo::MISSION_FREE_CHARGE), 1);

    App().CallFreeCharge(4);
    m_driver.Until("NAS");
    m_driver.Tap("StandInCancel");
    EXPECT_THAT(Popups(), IsEmpty()) << "the resume hides the loading dialog";
}

TEST_F(Offerwalls, NothingOpensWithoutAProviderItsPermissionsOrALocalServer) {
    LogIn();
    // Index 5 leaves the slot without a provider, so an alert comes up over the loading dialog and
    // both have to go away.
    GetAppData().appValue.nFreeChargeIndex[1] = 5;
    App().CallFreeCharge(1);
    EXPECT_THAT(Popups(), ElementsAre("UIPopupAlert", "UIPopupLoading"));
    AnswerAlertKey("NOT_READY_YET");
    m_driver.Wait(1);
    EXPECT_THAT(Popups(), IsEmpty());

    GetStandIns().permissions->refused = {NativeManager::AndroidPermissionsRequest[1]};
    App().CallFreeCharge(0);
    AnswerAlertKey("PERMISSION_POPUP_ALERT");
    // The refused permission must stop the call before it reaches the provider.
    EXPECT_THAT(AndroidCalls(), Not(Contains("CallNAS")));

    Deployment::shared().strPlatformBaseURL = "http://seoga.invalid";
    App().CallFreeCharge(2);
    m_driver.Until("이용할 수 없어요");
    // The provider is called here, but accepting its notice must not put a reward in the queue.
    EXPECT_THAT(AndroidCalls(), Contains("CallTapjoy"));
    m_driver.Tap("StandInAccept");
    EXPECT_EQ(DataManager::GetString("FREE_CHARGE_QUEUE"), "");
}

TEST_F(Offerwalls, RewardsFromBeforeTheRootSurviveARestartAndArePaidOnceNewestFirst) {
    // Only Start() has run, with no login yet, so the reports can be stored but not claimed.
    Start();
    AndroidStandIn::Send("OnShowLoadingPopup", "1");
    AndroidStandIn::Send("OnResume");
    Report("NAS", "a");
    Report("TNK", "b");
    Report("NAS", "a");
    // Three reports leave two items, since the third repeats the first. The newest stands at the
    // front.
    EXPECT_EQ(DataManager::GetString("FREE_CHARGE_QUEUE"),
              "<fcitem><root><wall>TNK</wall><id>b</id></root></fcitem>"
              "<fcitem><root><wall>NAS</wall><id>a</id></root></fcitem>");
    LogIn();
    const int gold = User().nUserGold;
    m_driver.Until("TNK");
    // TNK pays 300 and is claimed first; the 200 for NAS follows after this check.
    EXPECT_EQ(User().nUserGold, gold + 300);
    m_driver.Until("NAS");

    LogIn();
    // The reward was paid before this login, so reporting it again opens nothing and the mission
    // count stays at 2.
    Report("NAS", "a");
    Settle();
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(User().GetMissionCount(MissionNo::MISSION_FREE_CHARGE), 2);
}

TEST_F(Offerwalls, ARewardStoredAsBothQueuedAndPaidIsDroppedUnclaimedAndNotTakenAgain) {
    const std::string reward = "<fcitem><root><wall>NAS</wall><id>a</id></root></fcitem>";
    Start();
    DataManager::SetString("FREE_CHARGE_QUEUE", reward);
    // The same reward is stored as waiting and as finished before the login. The finished list
    // must win: the queue is emptied, the list gains no second copy, and neither gold nor the
    // mission changes.
    DataManager::SetString("FREE_CHARGE_END_LIST", reward);
    LogIn();
    const int gold = User().nUserGold;
    Settle();
    Report("NAS", "a");
    Settle();
    EXPECT_EQ(DataManager::GetString("FREE_CHARGE_QUEUE"), "");
    EXPECT_EQ(DataManager::GetString("FREE_CHARGE_END_LIST"), reward);
    EXPECT_EQ(User().nUserGold, gold);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(User().GetMissionCount(MissionNo::MISSION_FREE_CHARGE), 0);
}

TEST_F(Offerwalls, ARewardReportedDuringAClaimIsClaimedToo) {
    LogIn();
    const int gold = User().nUserGold;
    // The NAS report arrives while the claim for TNK is still held back, so it must be picked up
    // after that claim ends.
    Hold("procFreecharge", [] { Report("NAS", "a"); });
    Report("TNK", "b");
    Release();
    m_driver.Wait(2);
    EXPECT_EQ(User().nUserGold, gold + 200 + 300);
    EXPECT_EQ(User().GetMissionCount(MissionNo::MISSION_FREE_CHARGE), 2);
}

TEST_F(Offerwalls, AnUnpaidRewardWaitsForTheNextStartWithoutBlockingOthers) {
    LogIn();
    const int gold = User().nUserGold;
    AnswerWith("procFreecharge", "<rc>1</rc><agamt>0</agamt>");
    Report("NAS", "a");
    Settle();
    EXPECT_THAT(Popups(), IsEmpty());

    // Normal answers return, yet only the 300 of TNK is paid; NAS is not tried again within this
    // session.
    m_pService->SetFilter(nullptr);
    Report("TNK", "b");
    m_driver.Wait(3);
    EXPECT_EQ(User().nUserGold, gold + 300);

    // A new login claims the reward that was left over.
    LogIn();
    AnswerAlert("200골드가 도착했어요");
}

}  // namespace
}  // namespace seoga
