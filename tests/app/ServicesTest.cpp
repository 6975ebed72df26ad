/*
 * Sends purchases, illustrations, event rewards and links through the running app and compares
 * popups, answers, balances and stored counters with what each case should leave behind. A test
 * makes its call on the controller, then answers the alert it leads to or lets Settle pass.
 * AnswerWith puts a fixed answer in place of the service's own, while Hold and Release keep one
 * request back so that a later one overtakes it.
 */
#include "app/ShellTest.h"
#include "data/PrefKeys.h"
#include "platform/Http.h"

namespace seoga {
namespace {

using namespace testing;
using Purchases = ShellTest;
using Events = ShellTest;

constexpr int kHintPass = 50001;
constexpr int kOnceEvent = 5002;
constexpr int kDailyEvent = 5003;

TEST_F(Purchases, EachResultHasItsMessageUnlessItIsSilenced) {
    // The first two rows fall on either side of a limit in sino, 7000 giving the plain message and
    // 6999 the substory one. Result 102 goes by the success flag: its alert comes with
    // bSilentFailed set and stays away with bSilentSuccess set. Result 104 has no alert even with
    // both flags off, and an answer that cannot be read counts as 0.
    const struct {
        std::string strAnswer;
        int nResult;
        bool bSilentSuccess, bSilentFailed;
        std::string strAlertKey;
    } cases[] = {
        {"<rc>1</rc><sino>7000</sino>", 1, false, true, "BUY_ITEM_SUCCESS"},
        {"<rc>1</rc><sino>6999</sino>", 1, false, false, "BUY_ITEM_SUCCESS_SUBSTORY"},
        {"<rc>102</rc>", 102, false, true, "BUY_ITEM_102"},
        {"<rc>102</rc>", 102, true, false, ""},
        {"<rc>100</rc>", 100, true, false, "BUY_ITEM_100"},
        {"<rc>103</rc>", 103, false, false, "BUY_ITEM_103"},
        {"<rc>101</rc>", 101, false, true, ""},
        {"nonsense", 0, false, false, "BUY_ITEM_NO_ANSWER"},
        {"nonsense", 0, false, true, ""},
        {"<rc>104</rc>", 104, false, false, ""},
    };
    LogIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strAnswer);
        // A new list for each case, as HasResult wants exactly one entry and so also catches a
        // callback that ran twice.
        Answers answers;
        AnswerWith("buyItem", c.strAnswer);
        App().BuyItem(kHintPass, Currency::Gold, Into(answers), c.bSilentSuccess, c.bSilentFailed);
        EXPECT_THAT(Popups(), ElementsAre("UIPopupLoading"));
        Settle();
        if (!c.strAlertKey.empty()) AnswerAlertKey(c.strAlertKey);
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_THAT(answers, HasResult(c.nResult));
    }

    Network::SetOffline(true);
    App().BuyItem(kHintPass, Currency::Gold, [](int, const std::string&) { ADD_FAILURE(); });
    AnswerAlertKey("CHECK_INTERNET");
}

TEST_F(Purchases, ABlockOfEpisodesIsPaidInEitherCurrencyAndPovertyLeadsToTheShop) {
    LogIn();
    // 300 is the exact price in gold, as the purchase below leaves 0, while 299 of the other
    // currency is too little.
    SetBalance(300, 299);
    for (const int episode : {0, 23}) App().BuyScene(episode);
    EXPECT_THAT(Popups(), IsEmpty());
    App().OnSceneChanged(5);
    EXPECT_EQ(GetAppData().game.nSceneNo, 1) << "not owned yet";

    App().BuyScene(7);
    m_driver.Until("5화부터 10화까지");
    TapWhenReady("OnBtnPirra");
    AnswerAlert("피라이 부족해요");
    EXPECT_EQ(BareRoot::current->nGoldShops, 1);

    App().BuyScene(7);
    TapWhenReady("OnBtnGold");
    AnswerAlertKey("BUY_ITEM_SUCCESS");
    EXPECT_EQ(User().nUserGold, 0);

    App().OnSceneChanged(5);
    Settle();
    SaveDataItem uploaded;
    uploaded.FromDataString(ServerUser().strSaveData);
    EXPECT_EQ(uploaded.nSceneNo, 5);
    // The save just uploaded held 5, so 1 here means a return to scene 1, not a scene left as it
    // was.
    App().OnSceneChanged(23);
    EXPECT_EQ(GetAppData().game.nSceneNo, 1);
}

TEST_F(Purchases, OverlappingAnswersGoToTheirOwnCallers) {
    LogIn();
    Answers first, second;
    // Returns once this request waits in the service, so the next purchase is sent later but
    // answered earlier. Were callback and flags shared, the second call's silence would swallow
    // the first one's alert.
    Hold("buyItem", [&] { App().BuyItem(kHintPass, Currency::Gold, Into(first), false, false); });
    App().BuyItem(999'999, Currency::Gold, Into(second), true, true);
    m_driver.Until([&] { return !second.empty(); });
    Release();
    AnswerAlertKey("BUY_ITEM_SUCCESS");
    EXPECT_THAT(first, HasResult(1));
    EXPECT_THAT(second, HasResult(100));
}

TEST_F(Purchases, AnIllustrationSeenOfflineIsRegisteredWhenNextAskedFor) {
    LogIn();
    Network::SetOffline(true);
    App().AddIllust(11002);
    AnswerAlertKey("CHECK_INTERNET_ADD_ILLUST");
    EXPECT_TRUE(App().IsAddedIllust(11002));
    EXPECT_THAT(Popups(), IsEmpty());

    Network::SetOffline(false);
    EXPECT_TRUE(App().IsActor5Hidden());
    Settle();
    EXPECT_THAT(ServerUser().items, Contains(11002));

    // One at a time: the user block of each answer replaces the record, and answers may overtake each other.
    for (const int illust : {11004, 11006, 11008}) {
        Answers answers;
        // Bought without AddIllust, so the expectations after the loop depend on the user's
        // record. IsActor5Hidden was true with 11002 alone and turns false with these three as
        // well.
        GetAppData().server.BuyItem(illust, Currency::Gold, Into(answers));
        m_driver.Until([&] { return !answers.empty(); });
    }
    EXPECT_FALSE(App().IsActor5Hidden());
    EXPECT_TRUE(DataManager::GetBool(PrefKey::Illust(11008)));
}

TEST_F(Events, ADailyRewardIsCountedOnTheDeviceAndComesAgainTheNextDay) {
    LogIn();
    const int gold = User().nUserGold;
    App().EventReward(kDailyEvent);
    AnswerAlert("100골드를 받았어요");
    EXPECT_EQ(User().nUserGold, gold + 100);
    // The key is written out, space included, so that a change in how it is built fails here. Its
    // last part is the day, which is why the next day starts without a count.
    EXPECT_EQ(DataManager::GetInt("EVENT_REWARD_STATUS_1_ 2_5003_20250305"), 1);

    Answers answers;
    App().EventReward(kDailyEvent, Into(answers));
    EXPECT_THAT(answers, ElementsAre(Pair(102, "<et>2</et><elc>1</elc>"))) << "at once, without a request";
    AnswerAlertKey("EVENT_DAILY_LIMIT_MESSAGE");

    SkipDays(1);
    // The new day's login comes first, with its attendance.
    m_driver.Until([&] { return !User().Attlist.empty() && User().Attlist.back().Day == 2; }, "the new day's login");
    // Read after that login, so that whatever the attendance adds is not taken for the event's
    // 100.
    const int nextDay = User().nUserGold;
    App().EventReward(kDailyEvent, nullptr, false);
    Settle();
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(User().nUserGold, nextDay + 100);
}

TEST_F(Events, RefusalsHaveTheirMessagesAndAreNotCounted) {
    LogIn();
    for (const auto& [answer, key] : {std::pair("<rc>101</rc>", "LOGIN_KEY_FAIL_MESSAGE"),
                                      {"<rc>102</rc><et>1</et>", "EVENT_LIMIT_MESSAGE"},
                                      {"<rc>103</rc>", "EVENT_NOT_ACTIVE_MESSAGE"},
                                      {"", "EVENT_FAILED_MESSAGE"},
                                      {"<rc>1</rc><ag>0</ag>", "EVENT_NO_REWARD_MESSAGE"}}) {
        AnswerWith("eventReward", answer);
        App().EventReward(kOnceEvent);
        AnswerAlertKey(key);
    }

    Answers answers;
    App().EventReward(424242, Into(answers), false);
    Network::SetOffline(true);
    App().EventReward(kDailyEvent, Into(answers), false);
    // No frame runs before this, so both refusals are made on the device: 103 for an event it does
    // not know, 104 without a network.
    EXPECT_THAT(answers, ElementsAre(Key(103), Key(104)));
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Events, ALateAnswerCountsForItsOwnEvent) {
    LogIn();
    Answers first, second;
    Hold("eventReward", [&] { App().EventReward(kOnceEvent, Into(first), true); });
    App().EventReward(kDailyEvent, Into(second), false);
    m_driver.Until([&] { return !second.empty(); });
    Release();
    AnswerAlert("200골드를 받았어요");
    EXPECT_THAT(first, HasResult(1));
    EXPECT_EQ(DataManager::GetInt(PrefKey::EventRewardCount(kUserNo, 1, kOnceEvent)), 1);
    EXPECT_EQ(DataManager::GetInt(PrefKey::EventRewardCount(kUserNo, 2, kDailyEvent)), 1);
}

TEST_F(Events, OnlyPlainWebLinksAreFollowed) {
    Launch();
    for (const char* link :
         {"", "<view>UIPopupNotice</view>", "https://127.0.0.1/a", "--x=http://", "http://127.0.0.1/b"})
        App().ProcLink(link);
    EXPECT_THAT(GetStandIns().system->ltOpenedURLs, ElementsAre("http://127.0.0.1/b"));
}

}  // namespace
}  // namespace seoga
