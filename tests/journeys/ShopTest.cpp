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
    void OpenGoldShop(bool a_bEvents) {
        TapWhenReady("OnChargeGoldBtn");
        m_driver.Until("UIBuyGoldPopup");
        if (a_bEvents) TapWhenReady("OnBtnTab(1)");
    }
    void TapRow(Row a_row) { TapWhenReady("OnBtnEventItem", a_row); }
    std::string RowReward(Row a_row) {
        m_driver.Frames();
        const auto rows = UIBuyGoldPopup::current->GetNode().Find("Panel/EventPanel/Window/List/Content")->Children();
        return rows.at(a_row - 1)->Find<Text>("RewardGold")->GetText();
    }
    std::vector<std::string> Popups() const { return Application::PopupNames(); }

    /// The main screen, under the popups, shows the balance of the service's books.
    void ExpectGoldOnScreenIsTheServices() {
        const auto shown = [] { return UIMain::current->GetNode().Find<Text>("Top/Gold/Text")->GetText(); };
        m_driver.Until([&] { return shown() == HString::ToMoneyString(ServerUser().nGold); }, "the gold on screen");
        EXPECT_EQ(HString::ToMoneyString(GetAppData().user.nUserGold), shown());
    }
    /// Posts through the tweet popup, logging in to Twitter first when asked to.
    void Post(bool a_bLogIn) {
        m_driver.Until("UIPopupPostTwitter");
        TapWhenReady("트윗하기");
        if (a_bLogIn) TapWhenReady("로그인");
        TapWhenReady("올리기");
    }
    void Settle() { m_driver.Wait(0.6f); }
};

TEST_F(Shops, OfferwallsAndVideosUpToTheDailyLimitPay) {
    StartAsGuest();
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
    EXPECT_EQ(RowReward(kVideo), "") << "done for today";
    TapRow(kVideo);
    AnswerAlert("하루에 2번까지");

    SkipDays(1);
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
    m_driver.Wait(3);
    TapRow(kKakaoStory);
    m_driver.Back();
    m_driver.Until([] { return !UIBuyGoldPopup::current; }, "the shop to close");

    AnswerAlert("이벤트 보상으로 200골드를");
    AnswerAlert("이벤트 보상으로 80골드를");
    EXPECT_EQ(ServerUser().nGold, gold + 280);
    ExpectGoldOnScreenIsTheServices();

    OpenGoldShop(true);
    EXPECT_FALSE(m_driver.Sees("서가 소식 읽기")) << "a link pays once, and then leaves the list";
    EXPECT_TRUE(m_driver.Sees("카카오스토리에 공유하기")) << "a fixed event stays, drawn as done";
    Settle();
}

}  // namespace
}  // namespace seoga
