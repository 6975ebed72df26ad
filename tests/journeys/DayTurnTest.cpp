/*
 * Takes one run of the app across midnight and checks that daily rewards, missions and the
 * attendance belong to the right day. The fixture starts the clock 90 seconds before midnight, and
 * a test then crosses it either by running on or by having the service's answer arrive late. The
 * helpers check the side of midnight they need, so each test has to do its work for the old day
 * before the clock moves.
 */
#include "core/HString.h"
#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "desktop/StandIns.h"
#include "engine/ui/Text.h"
#include "journeys/AppTest.h"
#include "platform/Clock.h"
#include "screens/Navigator.h"
#include "screens/main/FadRule.h"
#include "screens/rewards/Missions.h"
#include "screens/rewards/UIAttendancePopup.h"
#include "screens/shop/UIBuyGoldPopup.h"

namespace seoga {
namespace {

using namespace testing;

/// The reward of the sample's daily tweet event, and its row in the gold shop.
constexpr int kTweetGold = 100;
// Counts from 1, as the driver numbers controls; the list's children count from 0, so
// TweetRowReward subtracts one.
constexpr int kTweetRow = 3;
constexpr int kOfferwallMission = MissionNo::MISSION_FREE_CHARGE;

constexpr DateTime kLateEvening{2026, 12, 29, 23, 58, 30};
constexpr DateTime kMidnight{2026, 12, 30};

/// A run that starts shortly before midnight and goes on past it.
class DayTurn : public AppTest {
protected:
    // Replaces the morning start that AppTest's constructor has just set. No run exists yet, so
    // the guest login already happens on the late evening.
    DayTurn() { m_platformOptions.lStartTime = kLateEvening.ToUnixTime(); }

    static bool IsBeforeMidnight() { return Clock::UnixTime() < kMidnight.ToUnixTime(); }
    /// Lets the app run on until that many seconds past midnight.
    void RunPastMidnight(int a_nSeconds) {
        // A failed assertion leaves just this helper, and the test goes on.
        ASSERT_TRUE(IsBeforeMidnight()) << Clock::Now().Format(kDateTimePattern);
        constexpr int kLastSecondsRun = 3;
        // Jumps to three seconds before midnight and lets real frames cross it, so the app sees
        // the day turn while it runs. With 50 seconds left and a_nSeconds at 20, the clock jumps
        // 47 and then 23 seconds run, which ends at 00:00:20.
        Clock::Advance(double(kMidnight.ToUnixTime() - Clock::UnixTime() - kLastSecondsRun));
        m_driver.Wait(float(kLastSecondsRun + a_nSeconds));
    }

    /// Makes the service handle a call of that function when it comes, and its answer come after midnight.
    void AnswerAfterMidnight(std::string a_strFunction) {
        m_pService->SetFilter([=](const LocalService::Request& a_request, const LocalService::Handler& a_service) {
            // The service handles the request first, while it is still the old day, and the clock
            // moves before the reply goes back. The claim is thus booked on one day and its answer
            // read on the next.
            LocalService::Reply reply = a_service(a_request);
            // The check on the time makes the jump happen once. Later calls of the function come
            // after midnight and pass straight through, and the clock is never set back.
            if (LocalService::FunctionOf(a_request) == a_strFunction && IsBeforeMidnight())
                Clock::Advance(double(kMidnight.ToUnixTime() - Clock::UnixTime() + 1));
            return reply;
        });
    }

    void OpenShopEvents() {
        TapWhenReady("OnChargeGoldBtn");
        m_driver.Until("UIBuyGoldPopup");
        TapWhenReady("OnBtnTab(1)");
    }
    /// Posts the gold shop's tweet, logging in to Twitter first on the first post of the run.
    void PostTweet() {
        TapWhenReady("OnBtnEventItem", kTweetRow);
        m_driver.Until("UIPopupPostTwitter");
        TapWhenReady("트윗하기");
        if (GetStandIns().twitter->ltPosts.empty()) TapWhenReady("로그인");
        TapWhenReady("올리기");
    }
    /// The post pays its reward, with its alert.
    void PostTweetAndBePaid() {
        const int gold = ServerUser().nGold;
        PostTweet();
        AnswerAlert("이벤트 보상으로 100골드를");
        EXPECT_EQ(ServerUser().nGold, gold + kTweetGold);
    }
    /// The post goes out and pays nothing: the day's one reward has been had.
    void PostTweetForNothing() {
        const int gold = ServerUser().nGold;
        const std::size_t posts = GetStandIns().twitter->ltPosts.size();
        PostTweet();
        // Gives a wrongly paid reward time to arrive before the balance is compared.
        m_driver.Wait(1);
        EXPECT_THAT(GetStandIns().twitter->ltPosts, SizeIs(posts + 1));
        EXPECT_EQ(ServerUser().nGold, gold);
    }
    std::string TweetRowReward() {
        // Leaves the event tab and returns to it, so that the rows are read as they stand now. The
        // gold shop must be open. An open event reads "+100", a finished one an empty text.
        TapWhenReady("OnBtnTab(0)");
        TapWhenReady("OnBtnTab(1)");
        m_driver.Frames();
        const auto rows = UIBuyGoldPopup::current->GetNode().Find("Panel/EventPanel/Window/List/Content")->Children();
        return rows.at(kTweetRow - 1)->Find<Text>("RewardGold")->GetText();
    }

    /// The login brings the new day's attendance, its second.
    void WaitForTheNewDaysLogin() {
        // Reads the last entry at each look, so the first login must already have filled the list.
        m_driver.Until([] { return GetAppData().user.Attlist.back().Day == 2; }, "the second day's attendance");
    }

    static Missions::State OfferwallMission() {
        return Missions::Read(*ResManager::shared().GetGoldEventItem(kOfferwallMission)).state;
    }
};

TEST_F(DayTurn, TheDailyTweetPaysOnceBeforeMidnightAndOnceAfterInOneRun) {
    StartAsGuest();
    OpenShopEvents();
    PostTweetAndBePaid();
    EXPECT_EQ(TweetRowReward(), "") << "done for today";
    PostTweetForNothing();
    Shot("tweet-before-midnight");

    // The shop stays open over midnight, and the same row has to offer its reward again without a
    // restart.
    RunPastMidnight(20);
    EXPECT_EQ(TweetRowReward(), "+100") << "open again on the new day";
    PostTweetAndBePaid();
    Shot("tweet-after-midnight");
    PostTweetForNothing();
    EXPECT_EQ(TweetRowReward(), "");
}

TEST_F(DayTurn, AClaimAnsweredAfterMidnightCountsForTheDayItWasSentOn) {
    StartAsGuest();
    OpenShopEvents();
    // Set after the shop is open and before the post, so the next eventReward call is the claim.
    // The two assertions around the post prove that its answer crossed midnight.
    AnswerAfterMidnight("eventReward");
    ASSERT_TRUE(IsBeforeMidnight());
    PostTweet();
    AnswerAlert("이벤트 보상으로 100골드를");
    ASSERT_FALSE(IsBeforeMidnight());
    WaitForTheNewDaysLogin();
    // The claim before counted for the old day, so the new day's reward is still to be had.
    PostTweetAndBePaid();
}

TEST_F(DayTurn, ADailyMissionClaimedJustBeforeMidnightIsOpenAgainOnTheNewDay) {
    StartAsGuest();
    // One count meets the mission's condition and makes its reward claimable.
    GetAppData().user.PlusMissionCount(kOfferwallMission);
    Navigator::shared().PushMissionPopup();
    m_driver.Until("UIMissionPopup");
    AnswerAfterMidnight("eventReward");
    ASSERT_TRUE(IsBeforeMidnight());
    TapWhenReady("GetReward", 1);
    AnswerAlert("50골드");
    ASSERT_FALSE(IsBeforeMidnight());
    // The new day starts from nothing: the mission is neither claimed nor still met by yesterday's
    // count. One more count makes it claimable again.
    EXPECT_EQ(OfferwallMission(), Missions::State::NotMet);
    GetAppData().user.PlusMissionCount(kOfferwallMission);
    EXPECT_EQ(OfferwallMission(), Missions::State::Claimable);
}

TEST_F(DayTurn, ARunPastMidnightAttendsTheNewDay) {
    StartAsGuest();
    ASSERT_THAT(GetAppData().user.Attlist, Not(IsEmpty()));
    EXPECT_EQ(GetAppData().user.Attlist.back().Day, 1);
    const int gold = ServerUser().nGold;

    RunPastMidnight(5);
    WaitForTheNewDaysLogin();
    // The new day's login has paid something, whatever the amount.
    EXPECT_GT(ServerUser().nGold, gold);
    ASSERT_TRUE(ShowAttendanceIfBrought());
    m_driver.Until("UIAttendancePopup");
    m_driver.Wait(1.1f);
    Shot("attendance-after-midnight");
}

TEST_F(DayTurn, AMutedFullScreenAdComesBackOnTheSameDayOfTheNextMonth) {
    StartAsGuest();
    // Switched on first, so that what IsAllowedToday says depends on the muting.
    GetAppData().appValue.bUseFad = true;
    FadRule::MuteToday();
    EXPECT_FALSE(FadRule::IsAllowedToday());
    SkipDays(1);
    EXPECT_TRUE(FadRule::IsAllowedToday());
    // The second mute falls on 30 December and the skip of 31 days leads to 30 January. A rule
    // that compared the day of the month alone would still keep the ad muted there.
    FadRule::MuteToday();
    SkipDays(31);
    EXPECT_TRUE(FadRule::IsAllowedToday());
}

}  // namespace
}  // namespace seoga
