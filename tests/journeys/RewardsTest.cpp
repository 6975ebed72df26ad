/*
 * Drives the app through its reward screens (attendance, missions, coupons, gifts and event
 * banners) and compares three views of the same facts: the client's AppData, the local service's
 * ServerUser record and the text on screen. Each test begins with StartAsGuest and then taps
 * through the driver or pushes a popup itself. Answers arrive later than the taps that cause them,
 * so steps wait on a condition before they compare. Expected sums build on the steps before them,
 * so the order inside a test matters.
 */
#include "core/HString.h"
#include "data/DataManager.h"
#include "data/ItemNo.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "journeys/AppTest.h"
#include "screens/Navigator.h"
#include "screens/rewards/Missions.h"
#include "screens/rewards/UIAttendancePopup.h"
#include "screens/rewards/UIGiftPopup.h"
#include "screens/rewards/UIMissionPopup.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

using testing::ElementsAre;

class Rewards : public AppTest {
protected:
    /// The money on the main screen is what the service's books hold.
    void ExpectMoneyAsInTheBooks() {
        // Waits on gold alone, since the client copy catches up when the answer's user block
        // lands. The extra frames let the labels follow before the text is read.
        m_driver.Until([&] { return GetAppData().user.nUserGold == ServerUser().nGold; }, "the user block");
        m_driver.Frames();
        EXPECT_TRUE(m_driver.Sees(HString::ToMoneyString(ServerUser().nGold))) << ServerUser().nGold;
        EXPECT_TRUE(m_driver.Sees(HString::ToMoneyString(ServerUser().nPirra))) << ServerUser().nPirra;
    }

    /// What the lobby does when the login brought the attendance list.
    void EnterTheLobby() {
        // A failed ASSERT leaves this helper but not the calling test, whose next lines still run.
        ASSERT_TRUE(ShowAttendanceIfBrought());
        m_driver.Until("UIAttendancePopup");
        m_driver.Wait(1.1f);
    }

    /// Which slots wear the stamp of a day attended.
    std::vector<int> StampedDays() const {
        // A slot counts as stamped when its "Mark" image has an alpha above 0. Indexes become day
        // numbers, so marks on slots 0 and 1 give {1, 2}. The popup must be open, because current
        // is dereferenced.
        std::vector<int> days;
        const auto& slots = UIAttendancePopup::current->Rewards;
        for (int i = 0; i < std::ssize(slots); ++i)
            if (slots[i]->Find<Image>("Mark")->GetColor().a > 0) days.push_back(i + 1);
        return days;
    }

    void CloseAttendance() {
        TapWhenReady("OkBtn");
        ReachMain();
    }

    // An empty code skips the typing, so the form is submitted blank. The answer is matched by its
    // language key.
    void UseCoupon(std::string_view a_strCode, std::string_view a_strAnswerKey) {
        TapWhenReady("OnCodeBtn");
        m_driver.Until("UIPopupCoupon");
        if (!a_strCode.empty()) {
            TapWhenReady("Code");
            m_driver.Type(std::string(a_strCode));
            TapWhenReady("Memo");
            m_driver.Type("서가 소식");
            Shot("coupon");
        }
        TapWhenReady("OnBtnOK");
        AnswerAlertKey(a_strAnswerKey);
        // The popup may already be gone after the answer, so its close button is tapped only while
        // it is still on top.
        if (m_driver.IsOnTop("UIPopupCoupon")) TapWhenReady("OnBtnClose");
        m_driver.Wait(0.5f);
    }

    static bool ShowsTheGiftBadge() {
        return Scene::Find("UIMain(Clone)")->Find("Shift/Menu/Items/Gifts/Badge")->IsActiveInScene();
    }

    // Reads the state afresh on each call, so it can be polled in Until. The mission number must
    // exist in the table, because the lookup is dereferenced.
    Missions::State StateOf(int a_nMission) const {
        return Missions::Read(*ResManager::shared().GetGoldEventItem(a_nMission)).state;
    }
};

TEST_F(Rewards, TheFirstLoginOfADayStampsItsAttendanceOnceAndPaysIt) {
    StartAsGuest();
    ASSERT_EQ(GetAppData().user.Attlist.size(), 11u);
    EnterTheLobby();
    EXPECT_THAT(StampedDays(), ElementsAre(1));
    EXPECT_TRUE(m_driver.Sees("골드 50을 획득했습니다!"));
    Shot("attendance");
    CloseAttendance();
    ExpectMoneyAsInTheBooks();
    // The guest's 3000 plus the 50 of day one. The restart on the same day must leave 3050, and
    // the next day's login makes it 3100.
    EXPECT_EQ(ServerUser().nGold, 3050);
    // The list is shown once per login, so a second call in the same run finds nothing to show.
    EXPECT_FALSE(ShowAttendanceIfBrought());

    RestartToMain();
    EXPECT_TRUE(GetAppData().user.Attlist.empty());
    EXPECT_EQ(ServerUser().nGold, 3050);

    SkipDays(1);
    RestartToMain();
    EnterTheLobby();
    EXPECT_THAT(StampedDays(), ElementsAre(1, 2));
    CloseAttendance();
    ExpectMoneyAsInTheBooks();
    EXPECT_EQ(ServerUser().nGold, 3100);
}

TEST_F(Rewards, TheTenthDayMovesTheTenDayMissionAndNoOther) {
    StartAsGuest();
    std::vector<AttendanceItem> days;
    for (int day = 1; day <= 10; ++day) days.push_back({day, day == 10 ? "0,10" : "2", "50", "골드 50"});
    // Repeats the tenth entry to reach 11, the length a login brings. The repeat adds no stamp, so
    // ten are still expected.
    days.push_back(days.back());
    // Taken beforehand so that the check below proves "unchanged" without assuming a starting
    // value.
    const int offerwalls = GetAppData().user.GetMissionCount(MissionNo::MISSION_FREE_CHARGE);

    Navigator::shared().PushAttPopup();
    // Hands the list straight to the popup without a login, so the service pays nothing and the
    // books are not compared in this test.
    Scene::SendMessage("UIPopupAttendance(Clone)", "SetList", days);
    m_driver.Wait(1.1f);
    EXPECT_EQ(StampedDays().size(), 10u);
    EXPECT_EQ(GetAppData().user.GetMissionCount(MissionNo::MISSION_ATT_10_DAY), 1);
    EXPECT_EQ(GetAppData().user.GetMissionCount(MissionNo::MISSION_FREE_CHARGE), offerwalls);
    EXPECT_TRUE(m_driver.Sees("골드 50을 획득했습니다!"));
    Shot("attendance-day10");
    m_driver.Back();
}

TEST_F(Rewards, AMetMissionIsPaidOnceAndADailyOneAgainTheNextDay) {
    StartAsGuest();
    AppData& data = GetAppData();
    // One mission is met by a count kept on the client, the other by a purchase that must come
    // back from the service. Together they make the two claimable ones.
    data.user.PlusMissionCount(MissionNo::MISSION_FREE_CHARGE);
    data.server.BuyItem(ItemNo::kHeroineOutfits.nFirst, Currency::Gold);
    m_driver.Until([&] { return data.user.HasItem(ItemNo::kHeroineOutfits.nFirst); }, "the outfit");
    const int firstOutfit = MissionNo::kHeroineOutfits.nFirst;
    EXPECT_EQ(Missions::CountClaimable(), 2);

    Navigator::shared().PushMissionPopup();
    m_driver.Until("UIMissionPopup");
    m_driver.Wait(0.5f);
    Shot("missions");

    // Read once the outfit has arrived, so its price is already deducted and the two claims give
    // gold + 50 and then gold + 100.
    const int gold = ServerUser().nGold;
    TapWhenReady("GetReward", 1);
    AnswerAlert("50골드");
    EXPECT_EQ(ServerUser().nGold, gold + 50);
    ExpectMoneyAsInTheBooks();
    EXPECT_EQ(StateOf(MissionNo::MISSION_FREE_CHARGE), Missions::State::Received);
    // The same button again: a repeated claim of the daily mission is answered as not achieved,
    // while the outfit mission below answers with the limit message.
    TapWhenReady("GetReward", 1);
    AnswerAlertKey("MISSON_ALERT_MESSAGE_NOT_ACHIEVE");

    TapWhenReady("GetReward", 2);
    AnswerAlert("50골드");
    TapWhenReady("GetReward", 2);
    AnswerAlertKey("EVENT_LIMIT_MESSAGE");
    Shot("missions-claimed");
    TapWhenReady("BackBtn");
    EXPECT_EQ(ServerUser().nGold, gold + 100);
    ExpectMoneyAsInTheBooks();
    EXPECT_EQ(StateOf(firstOutfit), Missions::State::Received);

    // A claim whose popup has gone before the answer still counts.
    const int outfits = MissionNo::kHeroineOutfits.nLast;
    // One at a time: each answer's user block replaces the record, and overlapping answers may land out of order.
    for (const int outfit : {1, 2, 3}) {
        // The callback holds this flag by reference, so the wait must finish before the iteration
        // ends. With the outfit bought earlier, offsets 1 to 3 make four.
        bool answered = false;
        data.server.BuyItem(ItemNo::kHeroineOutfits.nFirst + outfit, Currency::Gold,
                            [&](int, const std::string&) { answered = true; });
        m_driver.Until([&] { return answered; }, "a purchase");
    }
    m_driver.Until([&] { return StateOf(outfits) == Missions::State::Claimable; }, "four outfits");
    Navigator::shared().PushMissionPopup();
    m_driver.Wait(0.5f);
    m_driver.Drag({225, 700}, {225, 300});
    TapWhenReady("GetReward");
    // Called directly with no frame in between, so the popup is closing before the claim is
    // answered. The reward alert must still come.
    UIMissionPopup::current->BackBtn();
    AnswerAlert("300골드");
    EXPECT_EQ(StateOf(outfits), Missions::State::Received);
    EXPECT_EQ(Missions::CountClaimable(), 0);
    ExpectMoneyAsInTheBooks();

    // No restart here: the new day alone turns the daily mission from Received to NotMet, and one
    // more count makes it Claimable. The outfit mission stays Received.
    SkipDays(1);
    EXPECT_EQ(StateOf(MissionNo::MISSION_FREE_CHARGE), Missions::State::NotMet);
    data.user.PlusMissionCount(MissionNo::MISSION_FREE_CHARGE);
    EXPECT_EQ(StateOf(MissionNo::MISSION_FREE_CHARGE), Missions::State::Claimable);
    EXPECT_EQ(StateOf(firstOutfit), Missions::State::Received);
}

TEST_F(Rewards, ACouponBringsGiftsThatAreTakenOneByOneOrAllAtOnce) {
    StartAsGuest();
    EXPECT_FALSE(ShowsTheGiftBadge());
    UseCoupon("", "COUPON_POPUP_TEXT_1");
    UseCoupon("NOPE", "COUPON_POPUP_TEXT_100");
    // Lower case is accepted and brings two gifts. The same code in capitals is then refused with
    // another message, so case does not make it a new coupon. MOONBUS adds one, giving three.
    UseCoupon("seoga", "COUPON_POPUP_TEXT_2");
    EXPECT_EQ(GetAppData().user.nUserGiftCount, 2);
    EXPECT_TRUE(ShowsTheGiftBadge());
    UseCoupon("SEOGA", "COUPON_POPUP_TEXT_101");
    UseCoupon("MOONBUS", "COUPON_POPUP_TEXT_2");
    EXPECT_EQ(ServerUser().nGiftCount, 3);

    TapWhenReady("OnGiftBtn");
    m_driver.Until("UIGiftPopup");
    // The popup opens before its list has been answered, so wait for a row's text as well.
    m_driver.Until("0번 버스 기사");
    EXPECT_TRUE(m_driver.Sees("남은 기간 : 29일 23시간"));
    EXPECT_TRUE(m_driver.Sees("남은 기간 : 6일 23시간"));
    Shot("gifts");

    const int gold = ServerUser().nGold;
    TapWhenReady("RecvGift", 1);
    m_driver.Until("1000골드를 수령하였습니다");
    Shot("gift-toast");
    ExpectMoneyAsInTheBooks();
    EXPECT_EQ(ServerUser().nGold, gold + 1000);
    // The list must be fetched again before taking the rest, or the popup would still hold the
    // gift just taken.
    m_driver.Until([&] { return UIGiftPopup::current->giftlist.size() == 2; }, "the new list");

    TapWhenReady("GetAllReward");
    m_driver.Until("300피라를 수령하였습니다");
    // The two receipts are shown one after the other, so the second needs its own wait.
    m_driver.Wait(1.05f);
    EXPECT_TRUE(m_driver.Sees("500골드를 수령하였습니다"));
    m_driver.Until([&] { return UIGiftPopup::current->giftlist.empty(); }, "the empty list");
    ExpectMoneyAsInTheBooks();
    // 1000 from the single gift and 500 from the rest. The 300 pirra is a separate currency and
    // does not count here.
    EXPECT_EQ(ServerUser().nGold, gold + 1500);
    EXPECT_EQ(ServerUser().nGiftCount, 0);
    EXPECT_EQ(GetAppData().user.nUserGiftCount, 0);
    EXPECT_TRUE(m_driver.Sees("받을 선물이 아직 없어요."));
    EXPECT_FALSE(m_driver.CanTap("GetAllReward"));
    m_driver.Wait(1.5f);
    Shot("gifts-empty");
    TapWhenReady("BackBtn");
    m_driver.Until([&] { return HSuperView::shared().GetPopupCount() == 0; }, "the popup to close");
    EXPECT_FALSE(ShowsTheGiftBadge());
}

TEST_F(Rewards, AGiftTakenJustBeforeItsPopupClosesIsStillPaid) {
    StartAsGuest();
    UseCoupon("MOONBUS", "COUPON_POPUP_TEXT_2");
    Navigator::shared().PushGiftPopup();
    // Leaves before the list can be answered. Opening the box again must still show the gift.
    UIGiftPopup::current->BackBtn();
    m_driver.Wait(0.5f);

    TapWhenReady("OnGiftBtn");
    m_driver.Until("0번 버스 기사");
    TapWhenReady("RecvGift");
    UIGiftPopup::current->BackBtn();
    // Waits on the service's own count, because the popup that asked is no longer there to show a
    // result.
    m_driver.Until([&] { return ServerUser().nGiftCount == 0; }, "the gift to be taken");
    ExpectMoneyAsInTheBooks();
    EXPECT_FALSE(ShowsTheGiftBadge());
}

TEST_F(Rewards, TheGiftBoxSaysWhenItsListOrAReceiptGetsNoAnswer) {
    StartAsGuest();
    UseCoupon("MOONBUS", "COUPON_POPUP_TEXT_2");
    const auto failing = [this](std::string a_strFunction, LocalService::Reply a_reply) {
        // The inner lambda copies the name and the reply, because the filter outlives this call.
        // Requests for other functions go on to the real handler, and a new filter replaces the
        // last one.
        m_pService->SetFilter([=](const LocalService::Request& a_request, const LocalService::Handler& a_service) {
            return LocalService::FunctionOf(a_request) == a_strFunction ? a_reply : a_service(a_request);
        });
    };

    failing("getUserGiftList", {.nStatus = 500, .strBody = "Internal Server Error"});
    const int gifts = GetAppData().user.nUserGiftCount;
    // With a count of 0, the later comparison would pass even if the failure had cleared it.
    ASSERT_GT(gifts, 0) << "the coupon's gift";
    TapWhenReady("OnGiftBtn");
    m_driver.Until(Language::GetString("GIFT_LIST_NO_ANSWER"));
    m_driver.Wait(0.5f);
    Shot("gift-list-no-answer");
    AnswerAlertKey("GIFT_LIST_NO_ANSWER");
    EXPECT_EQ(GetAppData().user.nUserGiftCount, gifts) << "a list that got no answer leaves the count";
    TapWhenReady("BackBtn");

    // The filter answers in place of the service, so the gift is never taken: gold stays the same
    // on both sides and the list keeps its one entry.
    failing("recvGift", {.bHangUp = true});
    const int gold = ServerUser().nGold;
    TapWhenReady("OnGiftBtn");
    m_driver.Until("0번 버스 기사");
    TapWhenReady("RecvGift");
    m_driver.Until(Language::GetString("GIFT_RECEIVE_NO_ANSWER"));
    m_driver.Wait(0.5f);
    Shot("gift-receipt-no-answer");
    AnswerAlertKey("GIFT_RECEIVE_NO_ANSWER");
    EXPECT_EQ(ServerUser().nGold, gold);
    EXPECT_EQ(GetAppData().user.nUserGold, gold);
    EXPECT_EQ(UIGiftPopup::current->giftlist.size(), 1u);

    m_pService->SetFilter(nullptr);
    // This switch is static, not part of the fixture, so it must be turned back before the retry
    // and before other tests run.
    Network::SetOffline(true);
    TapWhenReady("GetAllReward");
    AnswerAlertKey("CHECK_INTERNET");
    Network::SetOffline(false);
    TapWhenReady("GetAllReward");
    m_driver.Until([&] { return ServerUser().nGiftCount == 0; }, "the gift to be taken");
    ExpectMoneyAsInTheBooks();
}

TEST_F(Rewards, TheEventPopupShowsTheActiveBannersAndFollowsALink) {
    StartAsGuest();
    HSuperView::shared().PushPopup(Template("rewards/UIPopupEvent").Instantiate<HPopup>());
    m_driver.Until("UIPopupEvent");
    m_driver.Wait(0.5f);
    EXPECT_TRUE(m_driver.Sees(Language::GetString("EVENT_TEXT_TITLE")));
    EXPECT_TRUE(m_driver.CanTap("OnBtnBannerItem", 2));
    Shot("events");

    TapWhenReady("OnBtnBannerItem", 1);
    EXPECT_THAT(GetStandIns().system->ltOpenedURLs, ElementsAre("http://seoga.example/news"));
    m_driver.Until([&] { return HSuperView::shared().GetPopupCount() == 0; }, "the popup to close");
}

}  // namespace
}  // namespace seoga
