/*
 * Shares an outfit through its popup by story post, tweet or page link, and checks that the reward
 * reaches the service's books, the app's data and the screen alike. A test notes the service's
 * balance first, opens the popup through OpenFor, taps one way of sharing and compares the balance
 * with the noted one plus kOutfitGold. The thanks come as an alert, at once or later depending on
 * the way taken, and have to be answered before the screen is checked. The last test leaves gold
 * aside and looks at how the figures stand on the popup's stage.
 */
#include "core/HString.h"
#include "data/DataManager.h"
#include "desktop/StandIns.h"
#include "journeys/AppTest.h"
#include "screens/Navigator.h"
#include "screens/share/UIPopupShareEventItem.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

using testing::HasSubstr;

constexpr int kCardigan = 30001;
constexpr int kStageJacket = 31003;
constexpr int kBeret = 32005;
constexpr int kOutfitGold = 50;

class Share : public AppTest {
protected:
    // Returns once the popup is up and more frames have run, so a caller may tap it or read
    // UIPopupShareEventItem::current straight away. It would wait in vain for an outfit that opens
    // nothing.
    void OpenFor(int a_nOutfit) {
        Navigator::shared().PushShareEventItemPopup(a_nOutfit);
        m_driver.Until("UIPopupShareEventItem");
        m_driver.Frames();
    }

    /// The main screen writes thousands apart, the top bar of the story's screens does not.
    void ExpectGoldAsTheServiceHasIt() {
        // A balance of 3050 passes as either "3,050" or "3050"; below a thousand the two spellings
        // are the same.
        const int gold = ServerUser().nGold;
        EXPECT_EQ(GetAppData().user.nUserGold, gold);
        EXPECT_TRUE(m_driver.Sees(HString::ToMoneyString(gold)) || m_driver.Sees(HString::ToItoa(gold))) << gold;
    }

    /// Posts through the tweet popup, logging in to Twitter on the way.
    void Post() {
        // The login step is waited for, not tried, so this fits only the first tweet of a test,
        // while no Twitter user is logged in.
        m_driver.Until("UIPopupPostTwitter");
        TapWhenReady("트윗하기");
        TapWhenReady("로그인");
        TapWhenReady("올리기");
    }

    /// Whether a thanks or any other alert is up.
    bool AlertShows() { return HSuperView::shared().GetPopupCount() > 0 && m_driver.IsOnTop("UIPopupAlert"); }
};

TEST_F(Share, KakaoStoryPaysAtOnceAndThanksLaterWhateverTheClaimBrings) {
    StartAsGuest();
    const int gold = ServerUser().nGold;
    OpenFor(kCardigan);
    EXPECT_TRUE(m_driver.Sees("봄날 카디건 구입!"));
    Shot("share-outfit");
    m_driver.Back();
    m_driver.Frames();
    EXPECT_TRUE(m_driver.IsOnTop("UIPopupShareEventItem")) << "only its close button leaves it";

    m_driver.Tap("OnBtnKakaoStoryPost");
    m_driver.Until([&] { return ServerUser().nGold == gold + kOutfitGold; }, "the reward");
    // The gold is already on the books here, so these five seconds show that the thanks do not
    // come along with the reward.
    m_driver.Wait(5);
    EXPECT_FALSE(AlertShows()) << "the user is still sharing";
    AnswerAlertKey("LAUNCHING_EVENT_MESSAGE");
    ExpectGoldAsTheServiceHasIt();

    // Once a day: the second claim is refused, and the user is thanked all the same, without a word of gold.
    m_driver.Tap("OnBtnKakaoStoryPost");
    m_driver.Wait(1);
    EXPECT_FALSE(AlertShows()) << "no refusal";
    AnswerAlertKey("LAUNCHING_EVENT_MESSAGE");
    // Still one reward above the start: 50 more, not 100, after two posts.
    EXPECT_EQ(ServerUser().nGold, gold + kOutfitGold);
    ExpectGoldAsTheServiceHasIt();
}

TEST_F(Share, ATweetWithTheOutfitsPicturePaysAndThanksAtOnce) {
    StartAsGuest();
    const int gold = ServerUser().nGold;
    OpenFor(kCardigan);
    m_driver.Tap("OnBtnPostTwitter");
    m_driver.Until("UIPopupPostTwitter");
    m_driver.Tap("OnBtnClose");
    // Leaves time for a wrongly sent claim to bring up its alert.
    m_driver.Wait(1);
    EXPECT_FALSE(AlertShows()) << "nothing was posted";

    m_driver.Tap("OnBtnPostTwitter");
    m_driver.Until("UIPopupPostTwitter");
    m_driver.Wait(1);
    Shot("share-outfit-tweet");
    Post();
    AnswerAlertKey("LAUNCHING_EVENT_MESSAGE");
    // An assertion that ends the test, because the lines below read the first post and an empty
    // list has none.
    ASSERT_EQ(GetStandIns().twitter->ltPosts.size(), 1u);
    EXPECT_THAT(GetStandIns().twitter->ltPosts[0].strText, HasSubstr("#서가"));
    EXPECT_FALSE(GetStandIns().twitter->ltPosts[0].picture.empty()) << "the outfit's share picture";
    EXPECT_EQ(ServerUser().nGold, gold + kOutfitGold);
    ExpectGoldAsTheServiceHasIt();
}

TEST_F(Share, ThePageLinkOpensThePageAndThanksAlsoAfterThePopupHasClosed) {
    StartAsGuest();
    const int gold = ServerUser().nGold;
    OpenFor(kCardigan);
    m_driver.Tap("OnBtnFacebookLink");
    EXPECT_THAT(GetStandIns().system->ltOpenedURLs.back(), HasSubstr("/news"));
    m_driver.Until([&] { return ServerUser().nGold == gold + kOutfitGold; }, "the reward");
    // The reward is booked but the thanks are still to come, so the alert answered below has to
    // outlive the popup that caused it.
    m_driver.Tap("OnBtnClose");
    m_driver.Until("UIMain");
    AnswerAlertKey("LAUNCHING_EVENT_MESSAGE");
    ExpectGoldAsTheServiceHasIt();
}

TEST_F(Share, ACoupleOutfitStandsTheHeroineBesideTheHero) {
    StartAsGuest();
    // Set before the popup opens, so that the stage is built with this state.
    GetAppData().game.HeroInfos[2].nHeroItem = {1, 0};
    OpenFor(kStageJacket);
    const Node& popup = UIPopupShareEventItem::current->GetNode();
    EXPECT_TRUE(popup.Find("Stage/Player")->IsActive());
    // Together the two stand on either side of the middle, he at -0.9 and she at 0.8; alone,
    // further down, he stands at 0.
    EXPECT_FLOAT_EQ(popup.Find("Stage/Player")->LocalPosition().x, 0.8f);
    EXPECT_FLOAT_EQ(popup.Find("Stage/Hero")->LocalPosition().x, -0.9f);
    EXPECT_EQ(UIPopupShareEventItem::current->ShareFileName(), "31003_1010.jpg");
    Shot("share-couple-outfit");
    m_driver.Tap("OnBtnClose");

    OpenFor(kBeret);
    // Taken anew from current, since the node read above belonged to the popup just closed.
    const Node& alone = UIPopupShareEventItem::current->GetNode();
    EXPECT_FALSE(alone.Find("Stage/Player")->IsActive());
    EXPECT_FLOAT_EQ(alone.Find("Stage/Hero")->LocalPosition().x, 0);
    EXPECT_EQ(UIPopupShareEventItem::current->ShareFileName(), "32005_0010.jpg");
    m_driver.Tap("OnBtnClose");

    // Counted before the push, so that a view opened for the unknown number would show up as one
    // more.
    const int views = HSuperView::shared().GetViewCount();
    Navigator::shared().PushShareEventItemPopup(99999);
    m_driver.Frames();
    EXPECT_EQ(HSuperView::shared().GetViewCount(), views) << "no outfit has that number";
}

}  // namespace
}  // namespace seoga
