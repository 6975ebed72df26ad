/*
 * Walks through the places where gold is earned and spent: the gold shop with its offerwalls and
 * event rows, the tweet popup, the packages and the promotions. A test starts as a guest, notes
 * the service's balance, taps through a claim or a purchase and answers its alerts. It then
 * compares the service's books with the app's data and with the main screen, which stays under the
 * popups. Claims may be answered late, so the helpers wait for a state instead of expecting it at
 * once. Event rows are addressed by their place in the list, which shifts when an event leaves it.
 */
#include "core/HString.h"
#include "data/DataManager.h"
#include "engine/ui/Text.h"
#include "journeys/AppTest.h"
#include "screens/Navigator.h"
#include "screens/main/UIMain.h"
#include "screens/shop/UIBuyGoldPopup.h"
#include "screens/shop/UIPackagePopup.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

using namespace testing;

/// The sample's charge events, in the order of the gold shop's rows.
enum Row { kVideo = 1, kLink, kTweet, kKakaoStory, kKakaoLink, kInstall };

class Shops : public AppTest {
protected:
    // The shop opens on the offerwalls, tab 0; the events are tab 1. It needs the main screen's
    // charge button within reach, so an earlier shop has to be closed first.
    void OpenGoldShop(bool a_bEvents) {
        TapWhenReady("OnChargeGoldBtn");
        m_driver.Until("UIBuyGoldPopup");
        if (a_bEvents) TapWhenReady("OnBtnTab(1)");
    }
    void TapRow(Row a_row) { TapWhenReady("OnBtnEventItem", a_row); }
    // Read afresh on each call, after frames that let the list catch up, because rows come and go.
    // The shop has to be open, as its current popup is used unchecked.
    std::vector<Ref<Node>> Rows() {
        m_driver.Frames();
        return UIBuyGoldPopup::current->GetNode().Find("Panel/EventPanel/Window/List/Content")->Children();
    }
    // Rows count from 1 and the list from 0, so kTweet, 3, reads the element at 2. A row beyond
    // the end of a shortened list throws instead of reading something else.
    std::string RowReward(Row a_row) { return Rows().at(a_row - 1)->Find<Text>("RewardGold")->GetText(); }
    std::vector<std::string> Popups() const { return Application::PopupNames(); }

    /// The main screen, under the popups, shows the balance of the service's books.
    void ExpectGoldOnScreenIsTheServices() {
        // Looks the text up again at each call, so the wait below sees the label change.
        const auto shown = [] { return UIMain::current->GetNode().Find<Text>("Top/Gold/Text")->GetText(); };
        m_driver.Until([&] { return shown() == HString::ToMoneyString(ServerUser().nGold); }, "the gold on screen");
        EXPECT_EQ(HString::ToMoneyString(GetAppData().user.nUserGold), shown());
    }
    /// Posts through the tweet popup, logging in to Twitter first when asked to.
    void Post(bool a_bLogIn) {
        // The login button is asked for only while no Twitter user is logged in; waiting for it on
        // a later post would fail.
        m_driver.Until("UIPopupPostTwitter");
        TapWhenReady("트윗하기");
        if (a_bLogIn) TapWhenReady("로그인");
        TapWhenReady("올리기");
    }
    // Lets a closing popup go, or an unwanted alert appear, before the list of popups is read.
    void Settle() { m_driver.Wait(0.6f); }
};

TEST_F(Shops, OfferwallsAndVideosUpToTheDailyLimitPay) {
    StartAsGuest();
    // Lowered before the shop opens, so that two paid videos use up the day and the third tap is
    // refused with this number in its message.
    GetAppData().appValue.nMovieAdMaxCountPerDay = 2;
    OpenGoldShop(false);
    Shot("gold-shop-offerwalls");
    TapWhenReady("무료 충전소 2");
    m_driver.Until("AdPOPcorn");
    TapWhenReady("StandInAccept");
    AnswerAlert("250골드가 도착했어요");
    ExpectGoldOnScreenIsTheServices();

    TapWhenReady("OnBtnTab(1)");
    Shot("gold-shop-events");
    for (int i = 0; i < 2; ++i) {
        TapRow(kVideo);
        TapWhenReady("StandInAccept");
        AnswerAlert("100골드를 받았어요");
    }
    ExpectGoldOnScreenIsTheServices();
    // A done event keeps its row, but its reward text is empty.
    EXPECT_EQ(RowReward(kVideo), "") << "done for today";
    Shot("gold-shop-done");
    TapRow(kVideo);
    AnswerAlert("하루에 2번까지");

    SkipDays(1);
    // The shop has stayed open across the change of day, so the test goes to the other tab and
    // back before it reads the row again.
    TapWhenReady("OnBtnTab(0)");
    TapWhenReady("OnBtnTab(1)");
    EXPECT_EQ(RowReward(kVideo), "+100") << "open again the next day";
}

TEST_F(Shops, ADelayedClaimPaysTheEventTappedAlsoAfterAnotherTapAndTheShopsClosing) {
    StartAsGuest();
    const int gold = ServerUser().nGold;
    OpenGoldShop(true);
    TapRow(kLink);
    EXPECT_THAT(GetStandIns().system->ltOpenedURLs, Contains(EndsWith("/pages/news.html")));
    // The story is tapped while the link's claim is still on its way, so two claims are open at
    // once when the shop closes.
    m_driver.Wait(3);
    TapRow(kKakaoStory);
    m_driver.Back();
    m_driver.Until([] { return !UIBuyGoldPopup::current; }, "the shop to close");

    // The differing sums show that each claim kept its own event: 200 for the link tapped first,
    // then 80 for the story, 280 together.
    AnswerAlert("이벤트 보상으로 200골드를");
    AnswerAlert("이벤트 보상으로 80골드를");
    EXPECT_EQ(ServerUser().nGold, gold + 280);
    ExpectGoldOnScreenIsTheServices();

    OpenGoldShop(true);
    // Six rows less the paid link leave five, which is kInstall - 1.
    EXPECT_THAT(Rows(), SizeIs(kInstall - 1)) << "a link pays once, and then leaves the list";
    // With the link gone the rows after it move up by one: the story, 4 in the enum, is now the
    // third row, so its reward is asked for as 3.
    EXPECT_EQ(RowReward(Row(kKakaoStory - 1)), "") << "a fixed event stays, drawn as done";
    Settle();
}

TEST_F(Shops, AnInstallNeedsAGoogleUserAndPaysOnceTheAppIsInstalled) {
    StartAsGuest();
    OpenGoldShop(true);
    TapRow(kInstall);
    AnswerAlertKey("SHOULD_GOOGLE_LOGIN");

    // Changes only the app's own idea of the account, which spares the test a login.
    GetAppData().user.nUserAcntType = UserData::ACCOUNT_TYPE_GOOGLE;
    TapRow(kInstall);
    EXPECT_THAT(GetStandIns().system->ltOpenedURLs, Contains(EndsWith("/pages/store.html")));
    // Puts the app on the service's record only; the app learns of it when it reads that record
    // again, which the wait below looks for.
    m_pService->AddInstalledApp(kUserNo, "example.seoga.cloudpost");
    m_driver.Back();
    m_driver.Until([] { return GetAppData().user.HasApp("example.seoga.cloudpost"); }, "the record read again");
    // By now the record already holds the app.
    EXPECT_FALSE(UIBuyGoldPopup::RefreshAppList());

    // Noted only now, so that the sum below covers the install alone.
    const int gold = ServerUser().nGold;
    OpenGoldShop(true);
    // The second line of the label tells an install that can be claimed from one still to be made.
    EXPECT_EQ(RowReward(kInstall), "+300\n보상받기");
    TapRow(kInstall);
    AnswerAlert("이벤트 보상으로 300골드를");
    EXPECT_EQ(ServerUser().nGold, gold + 300);
    ExpectGoldOnScreenIsTheServices();
    EXPECT_THAT(Rows(), SizeIs(kInstall - 1)) << "not fixed, so it leaves the list";
}

TEST_F(Shops, TheListLeavesOutThisAppsOwnInstallWhoseBadgeStillCounts) {
    StartAsGuest();
    // Makes the app itself the one that the install event advertises, so that row is dropped and
    // five of six are left. The badge is checked apart from the list, as it stays lit.
    GetAppData().appValue.strAppPackageName = "example.seoga.cloudpost";
    GetAppData().user.nUserAcntType = UserData::ACCOUNT_TYPE_GOOGLE;
    OpenGoldShop(true);
    EXPECT_THAT(Rows(), SizeIs(kInstall - 1));
    EXPECT_TRUE(UIBuyGoldPopup::current->GetNode().Find("Panel/Tabs/Events/Badge")->IsActive());
}

TEST_F(Shops, ATweetPaysOnceItIsPostedAndNeverWhenTheTweetPopupIsClosed) {
    StartAsGuest();
    OpenGoldShop(true);
    TapRow(kTweet);
    m_driver.Until("UIPopupPostTwitter");
    m_driver.Wait(1);
    Shot("tweet-popup");
    // Closing without a post has to leave the shop as the only popup, with no claim and no alert.
    TapWhenReady("닫기");
    Settle();
    EXPECT_THAT(Popups(), ElementsAre("UIBuyGoldPopup"));
    EXPECT_THAT(GetStandIns().twitter->ltPosts, IsEmpty());

    const int gold = ServerUser().nGold;
    TapRow(kTweet);
    Post(true);
    AnswerAlert("이벤트 보상으로 100골드를");
    ASSERT_THAT(GetStandIns().twitter->ltPosts, SizeIs(1));
    EXPECT_THAT(GetStandIns().twitter->ltPosts[0].strText, HasSubstr("#서가"));
    EXPECT_THAT(GetStandIns().twitter->ltPosts[0].picture, Not(IsEmpty()));
    EXPECT_EQ(ServerUser().nGold, gold + 100);
    ExpectGoldOnScreenIsTheServices();
    EXPECT_EQ(RowReward(kTweet), "") << "fixed, and done for today";

    TapRow(kTweet);
    // Twitter is still logged in from the first post, so no login is expected.
    Post(false);
    Settle();
    // The tweet itself does go out again; only the reward is limited to once a day.
    EXPECT_THAT(GetStandIns().twitter->ltPosts, SizeIs(2));
    EXPECT_THAT(Popups(), ElementsAre("UIBuyGoldPopup")) << "a second post claims nothing";
}

TEST_F(Shops, ThePostWaitsForItsPictureAndAFailedPostClaimsNothing) {
    StartAsGuest();
    std::vector<std::string> answers;
    // Notes each answer with the number given when the popup was pushed, so a failed post pushed
    // with 8 reads "<rc>0</rc>8". The cast throws if that argument comes back as anything but an
    // int.
    const auto record = [&](const std::string& a_strAnswer, const std::any& a_arg) {
        answers.push_back(a_strAnswer + std::to_string(std::any_cast<int>(a_arg)));
    };
    // This picture cannot be fetched, so the tweet button answers with the wait message and posts
    // nothing.
    Navigator::shared().PushPostTwitterPopup("그림이 오지 않는 글", "http://127.0.0.1:1/none.jpg", 7, record);
    TapWhenReady("트윗하기");
    AnswerAlertKey("TWITTER_POST_POPUP_WAIT_MESSAGE");
    EXPECT_THAT(GetStandIns().twitter->ltPosts, IsEmpty());
    // Leaving without a post calls nobody back: the 7 of this popup is absent from the answers
    // checked at the end.
    m_driver.Back();
    Settle();

    Navigator::shared().PushPostTwitterPopup("그림 없는 글", "", 8, record);
    TapWhenReady("트윗하기");
    TapWhenReady("로그인");
    // Refusing at this step makes the post fail after the login has gone through.
    TapWhenReady("StandInCancel");
    Settle();
    EXPECT_THAT(answers, ElementsAre("<rc>0</rc>8"));
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Shops, APackageIsBoughtOnceAndOnlyWithEnoughGold) {
    StartAsGuest();
    const int gold = ServerUser().nGold;
    Navigator::shared().PushPackagePopup(0);
    m_driver.Wait(1);
    Shot("packages");
    TapWhenReady("OnBtnBuy(0)");
    AnswerAlertKey("BUY_CONFIRM_MESSAGE");
    // The same message comes twice, and both alerts have to be answered before the popups are
    // gone.
    AnswerAlertKey("BUY_ITEM_SUCCESS");
    AnswerAlertKey("BUY_ITEM_SUCCESS");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(ServerUser().nGold, gold - 500);
    // A superset, because the user may own other items besides those of the package.
    EXPECT_THAT(ServerUser().items, IsSupersetOf({100001, 30001}));
    ExpectGoldOnScreenIsTheServices();

    Navigator::shared().PushPackagePopup(0);
    m_driver.Wait(1);
    EXPECT_FALSE(m_driver.CanTap("OnBtnBuy(0)")) << "owned";
    Shot("packages-owned");
    // The button of an owned package cannot be tapped, so the handler is called directly to show
    // that it refuses by itself.
    UIPackagePopup::current->OnBtnBuy(0);
    AnswerAlertKey("BUY_ITEM_102");
    // One past the last offer and one before the first: neither may buy anything, raise an alert
    // or close the popup.
    UIPackagePopup::current->OnBtnBuy(UIPackagePopup::kOfferCount);
    UIPackagePopup::current->OnBtnBuy(-1);
    Settle();
    EXPECT_THAT(Popups(), ElementsAre("UIPackagePopup"));

    TapWhenReady("OnBtnTab(1)");
    Shot("packages-voices");
    // Too little for the package tapped next. The confirmation still comes first, and only then
    // the refusal, which brings the gold shop up over the packages.
    SetBalance(100);
    TapWhenReady("OnBtnBuy(13)");
    AnswerAlertKey("BUY_CONFIRM_MESSAGE");
    AnswerAlert("골드가 부족해요");
    m_driver.Until("UIBuyGoldPopup");
    EXPECT_THAT(Popups(), ElementsAre("UIBuyGoldPopup", "UIPackagePopup"));
    EXPECT_EQ(ServerUser().nGold, 100);
    ExpectGoldOnScreenIsTheServices();
}

TEST_F(Shops, ThePackagesHoldTheOtherTabsPictureDecodedWhileTheyAreOpen) {
    StartAsGuest();
    Navigator::shared().PushPackagePopup(0);
    m_driver.Wait(1);
    // Tab 0 is showing, so the picture asked about is that of the tab not yet opened. It is let go
    // once the popup has closed.
    EXPECT_TRUE(InUse(UIPackagePopup::Background(1)));
    TapWhenReady("OnBtnClose");
    Settle();
    EXPECT_FALSE(InUse(UIPackagePopup::Background(1)));
}

TEST_F(Shops, APromotionShowsUntilItsTweetOrPurchaseHasSucceeded) {
    StartAsGuest();
    const int gold = ServerUser().nGold;
    Navigator::shared().PushPromotionPopup(-1);
    m_driver.Wait(1);
    Shot("promotion");
    // The push with -1 names no promotion and leaves the choice to the popup; this one is
    // expected.
    EXPECT_TRUE(m_driver.Sees("마법학교 소문내기")) << "the only one tied to a gold event";
    TapWhenReady("참여하기");
    Post(true);
    AnswerAlert("이벤트 보상으로 100골드를");
    EXPECT_EQ(ServerUser().nGold, gold + 100);
    ExpectGoldOnScreenIsTheServices();
    TapWhenReady("다음에");
    Settle();

    // With its tweet done, -1 finds nothing left to show, and neither 16 nor 999 opens anything.
    for (const int popupNo : {-1, 16, 999}) {
        Navigator::shared().PushPromotionPopup(popupNo);
        Settle();
        EXPECT_THAT(Popups(), IsEmpty()) << popupNo;
    }

    Navigator::shared().PushPromotionPopup(1);
    m_driver.Wait(1);
    Shot("promotion-sale");
    TapWhenReady("500골드로 구매");
    AnswerAlertKey("BUY_CONFIRM_MESSAGE");
    AnswerAlertKey("BUY_ITEM_SUCCESS");
    AnswerAlertKey("BUY_ITEM_SUCCESS");
    EXPECT_THAT(ServerUser().items, Contains(100001));
    // The same number that opened the sale above now opens nothing, since the item has been
    // bought.
    Navigator::shared().PushPromotionPopup(1);
    Settle();
    EXPECT_THAT(Popups(), IsEmpty()) << "owned now";
    ExpectGoldOnScreenIsTheServices();
}

}  // namespace
}  // namespace seoga
