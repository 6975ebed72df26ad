/*
 * Checks when ads may appear, what a watched video pays and how ad lists are read. Most tests
 * start the app, act through its managers and let pending work finish with Settle() or Until()
 * before they look at the screen, the user or the server. The list test calls the readers directly
 * and needs no running app.
 */
#include "app/AdManager.h"
#include "app/CommonYeltManager.h"
#include "app/ShellTest.h"
#include "platform/Http.h"

namespace seoga {
namespace {

using namespace testing;
using Ads = ShellTest;

constexpr std::string_view kBannerText = "배너 광고 자리";

std::string Entry(int a_nResult, int a_nNo, std::string_view a_strActivity) {
    // The actIos field is 0 in every entry, so these entries can be active only through actAnd.
    return fmt::format("<result><rc>{}</rc><no>{}</no><actAnd>{}</actAnd><actIos>0</actIos></result>", a_nResult, a_nNo,
                       a_strActivity);
}

std::vector<int> Numbers(const AdvertiseList& a_list) {
    std::vector<int> numbers;
    numbers.reserve(a_list.ltAds.size());
    for (const FAdvertise& ad : a_list.ltAds) numbers.push_back(ad.No);
    return numbers;
}

TEST_F(Ads, TheBannerAndTheInterstitialNeedALoginOfAUserWhoHasNotBoughtThemOff) {
    const auto showsBoth = [&] {
        AdManager::current->ShowBanner();
        AdManager::current->ShowFad();
        Settle();
        // Both ads must be seen or neither, which lets the banner alone stand for the pair in the
        // result.
        EXPECT_EQ(m_driver.Sees(kBannerText), m_driver.Sees("전면 광고"));
        return AdManager::current->IsBannerOn() && m_driver.Sees(kBannerText);
    };
    Launch();
    EXPECT_FALSE(showsBoth());

    LogIn();
    EXPECT_TRUE(showsBoth());
    m_driver.Tap("StandInAccept");
    Settle();
    EXPECT_FALSE(m_driver.Sees("전면 광고")) << "the next one is loaded, not shown";
    Shot("standin-banner");
    AdManager::current->HideBanner();
    EXPECT_FALSE(m_driver.Sees(kBannerText));

    App().BuyItem(100001, Currency::Gold);
    Settle();
    LogIn();
    EXPECT_FALSE(showsBoth());
    // The purchase takes away the banner and the interstitial, but a video can still be shown.
    EXPECT_TRUE(AdManager::current->ShowMovieAd(nullptr));
}

TEST_F(Ads, AnInterstitialThatIsNotLoadedShowsOnceItIs) {
    Launch();
    Network::SetOffline(true);
    // Set up while offline so that no interstitial is ready when ShowFad() is called; the request
    // has to be remembered until one loads.
    AdManager::current->InitAds(false, true, "", "unit");
    Network::SetOffline(false);
    AdManager::current->ShowFad();
    EXPECT_FALSE(m_driver.Sees("전면 광고"));
    m_driver.Until("전면 광고");
    m_driver.Wait(0.5f);
    Shot("standin-interstitial");
}

TEST_F(Ads, AVideoReportsOncePerShowingAlsoAfterASecondSetUp) {
    Launch();
    std::vector<int> results;
    const auto show = [&] {
        return AdManager::current->ShowMovieAd([&](int a_nResult) { results.push_back(a_nResult); });
    };
    EXPECT_FALSE(show());

    // Setting up twice must not register the callback twice: the exact list of results at the end
    // would then hold an extra entry.
    for (int login = 0; login < 2; ++login) AdManager::current->InitAdmobMovieAd("unit");
    for (const char* button : {"StandInCancel", "StandInAccept"}) {
        EXPECT_TRUE(show());
        TapWhenReady(button);
        Settle();
    }
    Network::SetOffline(true);
    EXPECT_FALSE(show());
    EXPECT_THAT(results, ElementsAre(-10, 1, -2));
}

TEST_F(Ads, WatchedVideosArePaidUpToTheDailyLimit) {
    LogIn();
    GetAppData().appValue.nMovieAdMaxCountPerDay = 2;
    const int gold = User().nUserGold;

    App().CallMovieAd(true, true);
    Settle();
    Shot("standin-video");
    // Leaving early brings only a hint. It does not use up the limit of two either, as both videos
    // below are still paid.
    m_driver.Back();
    m_driver.Until("끝까지 봐야");
    EXPECT_THAT(Popups(), IsEmpty());

    for (int i = 0; i < 2; ++i) {
        App().CallMovieAd(true, true);
        TapWhenReady("StandInAccept");
        AnswerAlert("100골드를 받았어요");
    }
    // Two payments of 100 each, with one redraw of the gold shop for each of them.
    EXPECT_EQ(User().nUserGold, gold + 200);
    EXPECT_EQ(BareRoot::current->nGoldShopRedraws, 2);

    App().CallMovieAd(true, true);
    AnswerAlert("하루에 2번까지");
    // The count belongs to a day, so moving on by one brings it back to 0.
    SkipDays(1);
    EXPECT_EQ(App().GetMovieAdCountToday(), 0);
}

TEST_F(Ads, OfTwoVideoResultsFromAnotherThreadOnlyTheFirstCounts) {
    LogIn();
    const int gold = User().nUserGold;
    // App() is evaluated on the test's thread when the capture is made; only the two calls run on
    // the other one. The join makes sure that both results are in before Settle().
    std::thread([&app = App()] {
        for (const int result : {2, 1}) app.OnMovieAdsResult(result);
    }).join();
    Settle();
    // Paying for both results would give 200 here.
    EXPECT_EQ(ServerUser().nGold, gold + 100);
    EXPECT_TRUE(m_log.Contains("clicked=1"));
}

TEST(AdLists, KeepTheValidEntriesThatAreActiveForThisApp) {
    const std::string mixed = Entry(1, 1, "1") + Entry(1, 2, "0") + Entry(1, 3, "our.app") + Entry(1, 4, "their.app");
    // Entry 1 is active for everyone and entry 3 names this app; entry 2 is switched off and entry
    // 4 names another app.
    EXPECT_THAT(Numbers(ReadFullScreenAds(mixed, false, "our.app")), ElementsAre(1, 3));
    EXPECT_THAT(Numbers(ReadFullScreenAds(mixed, true, "our.app")), IsEmpty());
    EXPECT_FALSE(ReadQuitAds(mixed, false));

    const auto quit = ReadQuitAds(Entry(1, 1, "1") + Entry(7, 2, "x") + "<result></result>" + Entry(1, 3, "1"), false);
    // Reading stops at the second entry, whose code 7 becomes the last result, so the valid entry
    // 3 behind it is not taken.
    EXPECT_THAT(Numbers(quit.value()), ElementsAre(1));
    EXPECT_EQ(quit->nLastResult, 7);
}

TEST_F(Ads, CrossPromotionsArriveWithTheirPicturesAndOutliveAFailedFetch) {
    Launch();
    CommonYeltManager& yelts = *CommonYeltManager::current;
    yelts.GetStartFad();
    yelts.GetStartQad();
    // The lists and their pictures are awaited together; the check for an empty list comes first
    // because back() needs an element.
    m_driver.Until([&] { return yelts.m_fadFileSprite && !yelts.qad.empty() && yelts.m_qadFileSprite.back(); });
    EXPECT_THAT(yelts.fad->No, AnyOf(1, 2));
    EXPECT_EQ(yelts.qad[1].Name, "고래 등대");

    Answers answers;
    for (const std::string& answer : {std::string(), Entry(1, 1, "a.package")}) {
        AnswerWith("GetQadData", answer);
        yelts.GetQADData(Into(answers));
        Settle();
    }
    Network::SetOffline(true);
    yelts.GetFADData(Into(answers));
    EXPECT_THAT(answers, ElementsAre(Key(0), Key(-1), Key(-1)));
    // All three pictures from the first fetch are still there after the later answers.
    EXPECT_THAT(yelts.m_qadFileSprite, AllOf(SizeIs(3), Each(NotNull())));
}

}  // namespace
}  // namespace seoga
