#include "app/FirebaseManager.h"
#include "app/GoogleAccount.h"
#include "app/HPushManager.h"
#include "app/ShellTest.h"
#include "app/SocialManager.h"
#include "data/PrefKeys.h"
#include "data/settings/Deployment.h"
#include "platform/Http.h"

namespace seoga {
namespace {

using namespace testing;
using Push = ShellTest;
using Sharing = ShellTest;

TEST_F(Push, TheTopicFollowsTheSwitchAndAFailedRequestIsTriedAgain) {
    const auto flip = [&](bool a_bOn) {
        DataManager::SetBool(PrefKey::kPushOn, a_bOn);
        FirebaseManager::StartInitTopics();
        Settle();
    };
    Launch();
    EXPECT_THAT(GetStandIns().push->ltEvents, ElementsAre("app_open"));
    EXPECT_THAT(GetStandIns().push->topics, ElementsAre("seoga-news"));
    EXPECT_EQ(DataManager::GetString("PUSH_KEY_LATEST"), PushStandIn::Token());

    Network::SetOffline(true);
    flip(false);
    // The stored option still says on, because the request to leave the topic failed. That
    // difference makes the next attempt ask again.
    EXPECT_TRUE(GetAppData().option.bPushEnable);
    Network::SetOffline(false);
    flip(false);
    EXPECT_THAT(GetStandIns().push->topics, IsEmpty());
    EXPECT_FALSE(GetAppData().option.bPushEnable);

    flip(true);
    Launch();
    // The topic was joined just before this launch. An empty set therefore shows that no new
    // request was made, rather than that push is off.
    EXPECT_THAT(GetStandIns().push->topics, IsEmpty()) << "already in line, so the service is not asked";
}

TEST_F(Push, TheMessageServerHearsOnlyCompleteRequests) {
    Launch();
    std::vector<bool> results;
    const auto record = [&](bool a_bSuccess) { results.push_back(a_bSuccess); };
    HPushManager& push = HPushManager::shared();
    push.AddPushMessage("app", "user", "", true, 1, "2025-03-06 09:00:00", record);
    // This request differs from the next only in its third argument and is answered at once,
    // before any Settle().
    EXPECT_THAT(results, ElementsAre(false));

    push.AddPushMessage("app", "user", "key", true, 1, "2025-03-06 09:00:00", record);
    push.UpdatePushMessage("app", "user", "key", false, 1, "2025-03-07 09:00:00", record);
    push.ActivePushMessage("app", "user", true, record);
    push.DeletePushMessage("app", "user", 1, record);
    Settle();
    // One refusal followed by one success for each of the four requests, in order.
    EXPECT_THAT(results, ElementsAre(false, true, true, true, true));
}

TEST_F(Sharing, APostWaitsForTheLoginAndOnlyASuccessIsCounted) {
    std::vector<std::string> answers;
    int panels = 0;
    const auto post = [&](std::string a_strText, std::initializer_list<const char*> a_buttons) {
        SocialManager::share().TwitterPostStatusUpdate(
            a_strText, {1, 2}, [&](const std::string& a_strData) { answers.push_back(a_strData); });
        for (const char* button : a_buttons) {
            m_driver.Wait(0.5f);
            // The counter runs across calls, so the pictures are numbered 1 for the cancelled
            // login, 2 and 3 for the login and the post, and 4 for the refusal.
            Shot("standin-twitter-" + std::to_string(++panels));
            TapWhenReady(button);
        }
        Settle();
    };
    Launch();
    post("login cancelled", {"취소"});
    // Cancelling the login calls nothing back, so the first answer belongs to the next post.
    EXPECT_THAT(answers, IsEmpty());
    post("posted", {"로그인", "올리기"});
    // An assertion that ends the test, because the lines below index the first post.
    ASSERT_THAT(GetStandIns().twitter->ltPosts, SizeIs(1));
    EXPECT_EQ(GetStandIns().twitter->ltPosts[0].strText, "posted");
    EXPECT_THAT(GetStandIns().twitter->ltPosts[0].picture, ElementsAre(1, 2));

    Launch();
    // One button is enough here: the login has outlasted the new launch, so only the post itself
    // is left to cancel.
    post("still logged in, and refused", {"취소"});
    EXPECT_THAT(answers, ElementsAre("<rc>1</rc>", "<rc>0</rc>"));
    // Two answers came back, but only the one with code 1 is counted.
    EXPECT_EQ(m_pService->Statistic("TWITTER_POST_TOTAL"), 1);
}

TEST_F(Sharing, NoStandInGrantsAnythingAgainstAServerElsewhere) {
    LogIn();
    const int gold = User().nUserGold;
    Deployment::shared().strPlatformBaseURL = "http://seoga.invalid";
    const auto readNotice = [&] {
        m_driver.Until("이용할 수 없어요");
        m_driver.Wait(0.5f);
        Shot("standin-unavailable");
        TapWhenReady("StandInAccept");
        Settle();
    };

    std::string twitter;
    SocialManager::share().TwitterLogin([&](const std::string& a_strData) { twitter = a_strData; });
    readNotice();
    // Starts without a value, so that a callback that never ran differs from one that reported
    // false.
    std::optional<bool> google;
    GoogleAccount::current().SignIn([&](bool a_bResult, const GoogleSignInUser*) { google = a_bResult; });
    readNotice();
    App().CallMovieAd(true, true);
    readNotice();

    EXPECT_EQ(twitter, "<rc>0</rc>");
    EXPECT_EQ(google, false);
    // Read from the server's own record, so a reward granted there would show even if the app had
    // not noticed it.
    EXPECT_EQ(ServerUser().nGold, gold);
}

}  // namespace
}  // namespace seoga
