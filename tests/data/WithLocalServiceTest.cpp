/*
 * Runs the real client against a local service and follows a user through login, purchases, gifts
 * and saves. State lives in two places, the client's data folder and the service's folder, and the
 * tests remove or cut off one of them to see that the other carries the user on. A test first
 * starts both sides, then earns and spends, and finally compares with fixed totals.
 */
#include "data/ServerFixture.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "service/LocalService.h"

namespace seoga {
namespace {

using testing::ElementsAre;

// The totals in ExpectNothingLost follow from these numbers, so the two have to change together.
constexpr std::string_view kRulebook = R"({
    "Settings": {"LAST_SCENE": "3", "USE_ASSET_BUNDLE": "1", "ASSET_BUNDLE_URL": "[CDN_URL]/bundles"},
    "StartGold": 500, "StartPirra": 100,
    "Episodes": [{"No": 1, "Price": 0, "First": 1, "Last": 1}, {"No": 2, "Price": 80, "First": 2, "Last": 3}],
    "Events": [{"No": 501, "Gold": 50, "LimitType": 1, "LimitCount": 1}],
    "Coupons": [{"Code": "HELLO", "Sender": "서가", "PaidIn": "gold", "Amount": 200, "Days": 7}]
})";

/// The client and the local service together.
class WithLocalService : public DataTest {
protected:
    WithLocalService() { Files::Write(m_folder / "content/service.json", AsBytes(kRulebook)); }

    // The old service is released before another opens the same folder, which is kept and carries
    // the accounts over. An ASSERT leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    void StartBothAndLogIn() {
        m_service.reset();
        m_service = LocalService::Start({m_folder / "service", m_folder / "content", std::nullopt});
        ASSERT_TRUE(m_service);
        StartApp(m_service->Address());
        ASSERT_THAT(InitMelko(), ElementsAre(true));
        ASSERT_EQ(ResultOf([](Callback a_cb) { Server().Login("guest", UserData::ACCOUNT_TYPE_GUEST, a_cb); }), 1);
        ASSERT_EQ(ResultOf([](Callback a_cb) { Server().GetGameData(User().nUserNo, a_cb); }), 1);
    }

    void EarnSpendAndSave() {
        EXPECT_TRUE(User().HasScene(1));
        EXPECT_FALSE(User().HasScene(2));
        EXPECT_EQ(ResultOf([](Callback a_cb) { Server().BuyItem(2, Currency::Pirra, a_cb); }), 1);
        EXPECT_EQ(ResultOf([](Callback a_cb) { Server().EventReward(501, a_cb); }), 1);
        // The coupon adds a gift, not gold; the 200 arrive when the gift is received further down.
        EXPECT_EQ(ResultOf([](Callback a_cb) { Server().CheckCoupon("HELLO", "", a_cb); }), 1);
        EXPECT_EQ(User().nUserGiftCount, 1);

        // The popup has to be open before the list is requested, since the answer is delivered to
        // it. Without a delivery, value() below throws.
        const Ref<NotingGiftPopup> popup = NotingGiftPopup::Open();
        Server().GetGiftList();
        Settle();
        const int gift = popup->ltGifts.value().at(0).GiftID;
        EXPECT_EQ(ResultOf([gift](Callback a_cb) { Server().RecvGift(gift, a_cb); }), 1);
        EXPECT_EQ(popup->ltToasts.size(), 1u);
        EXPECT_TRUE(popup->ltGifts->empty());

        Game().strPlayerName = "하늘";
        Game().nSceneNo = 3;
        Game().SaveData(true);
        // Lets the save reach the service before a caller restarts either side.
        Settle();
    }

    void ExpectNothingLost() {
        // Gold is 500 at the start, plus 50 for the event and 200 from the coupon: 750. Pirra is
        // 100 less 80 for the second episode: 20.
        EXPECT_EQ(std::tie(User().nUserNo, User().nUserGold, User().nUserPirra), std::make_tuple(1, 750, 20));
        EXPECT_TRUE(User().HasScene(3));
        EXPECT_TRUE(User().HasEvent(501));
        EXPECT_EQ(std::tie(Game().strPlayerName, Game().nSceneNo), std::make_tuple("하늘", 3));
    }

    std::unique_ptr<LocalService> m_service;
};

TEST_F(WithLocalService, NothingIsLostToARestartOrAReinstall) {
    ASSERT_NO_FATAL_FAILURE(StartBothAndLogIn());
    EarnSpendAndSave();
    ExpectNothingLost();

    ASSERT_NO_FATAL_FAILURE(StartBothAndLogIn());
    ExpectNothingLost();

    // The app is stopped before its folder is deleted. The service's folder stays, so the whole
    // state has to come back from there.
    Stop();
    Files::Remove(m_options.dataFolder);
    ASSERT_NO_FATAL_FAILURE(StartBothAndLogIn());
    ExpectNothingLost();
}

TEST_F(WithLocalService, ASecondStartWorksOfflineAndIsReportedLater) {
    ASSERT_NO_FATAL_FAILURE(StartBothAndLogIn());
    EarnSpendAndSave();

    m_options.bOffline = true;
    StartApp(m_service->Address());
    // Start-up succeeds without a connection, and the last scene and user number come from what
    // the first run left on disk.
    EXPECT_THAT(InitMelko(), ElementsAre(true));
    EXPECT_EQ(GetAppData().appValue.nAppLastScene, 3);
    EXPECT_EQ(User().nUserNo, 1);
    // Changed while offline. The later login must keep this value instead of replacing it with the
    // service's older save.
    Game().SetLovePoint(0, 30);
    Game().SaveData(true);

    m_options.bOffline = false;
    ASSERT_NO_FATAL_FAILURE(StartBothAndLogIn());
    ExpectNothingLost();
    EXPECT_EQ(Game().GetLovePoint(0), 30);
    // Two online starts and the offline one, which is reported once the connection is back.
    EXPECT_EQ(m_service->Statistic("LAUNCH"), 3);
}

TEST_F(WithLocalService, TheLoginKeyIsInNeitherTheLogNorThePreferences) {
    ASSERT_NO_FATAL_FAILURE(StartBothAndLogIn());
    EarnSpendAndSave();
    Server().MovieAdReward(false);
    Settle();

    const std::string key = User().strUserLoginKey;
    ASSERT_FALSE(key.empty());
    // Proves that the login answer was logged, in shortened form. Otherwise an empty log would
    // pass the next check.
    ASSERT_TRUE(m_log.Contains("OnLoginResponse => <rc>1</rc>"));
    EXPECT_FALSE(m_log.Contains(key));

    // Once the secret is withdrawn, any copy that is left lies where it should not.
    Secrets::Set("USER_LOGIN_KEY", "");
    for (const auto& file : std::filesystem::recursive_directory_iterator(m_options.dataFolder))
        EXPECT_EQ(Files::ReadText(file).value_or("").find(key), std::string::npos) << file;
}

}  // namespace
}  // namespace seoga
