#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>

#include <fmt/ranges.h>

#include "Rounds.h"
#include "data/DataManager.h"
#include "data/records/HeroRecords.h"
#include "data/settings/Language.h"
#include "data/user/SaveDataItem.h"
#include "journeys/AppTest.h"
#include "journeys/PlayStory.h"
#include "novel/reader/TqUIGame.h"
#include "screens/Navigator.h"
#include "story/game/UIGame.h"
#include "story/rules/SceneEnd.h"
#include "ui/HSuperView.h"
#include "ui/dialogs/UIPopupAlert.h"

namespace seoga {
namespace {

using namespace std::chrono_literals;

enum class Fault { None, Refused, CutOff, Status500, Garbage, Empty, Late };

constexpr std::string_view NameOf(Fault a_fault) {
    constexpr std::string_view kNames[] = {"none", "refused", "cut off", "status 500", "garbage", "empty", "late"};
    return kNames[int(a_fault)];
}

/// One request of the journey: what it asks for, and which time of asking it is.
struct Asked {
    std::string strKey;
    int nTime = 0;
    auto operator<=>(const Asked&) const = default;
};

/// What the books and the device hold once the journey is over.
struct Outcome {
    int nGold = 0;
    int nPirra = 0;
    std::set<int> items;
    int nGiftCount = 0;
    int nStoredScene = 0;
    int nStoredEpisode = 0;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& a_out, const Outcome& a_outcome) {
    return a_out << fmt::format("gold {} pirra {} items {} gifts {} scene {} episode {}", a_outcome.nGold,
                                a_outcome.nPirra, fmt::join(a_outcome.items, ","), a_outcome.nGiftCount,
                                a_outcome.nStoredScene, a_outcome.nStoredEpisode);
}

/// The hero and the scene that the journey plays.
constexpr int kHero = 1;
constexpr int kScene = 2;
/// The first episode of the range that the journey buys.
constexpr int kBoughtEpisode = 5;
/// The gold shop's link event, and its row among the charge events.
constexpr int kLinkEvent = 5002;
constexpr int kLinkRow = 2;
/// A person tries a step that failed this often before going on.
constexpr int kTries = 3;
/// Requests faulted by each test of the short form.
constexpr int kShortRounds = 5;

/// The alerts, any one of which a failed request gives before the user tries again; none where the app goes on.
std::vector<std::string_view> AlertsFor(const Asked& a_asked, Fault a_fault) {
    const std::string_view key = a_asked.strKey;
    if (a_fault == Fault::Late) return {};
    // A catalogue that fails to come is fetched once more; one that comes unreadable cannot be used.
    if (key.starts_with("/content/catalogue/"))
        return a_fault == Fault::Garbage ? std::vector<std::string_view>{"INIT_RES_ERROR_1", "INIT_RES_ERROR_2"}
                                         : std::vector<std::string_view>{};
    // The list that the gift box asks for as it opens; the one asked for again after a receipt is only a refresh.
    if (key == "getUserGiftList")
        return a_asked.nTime == 1 ? std::vector<std::string_view>{"GIFT_LIST_NO_ANSWER"}
                                  : std::vector<std::string_view>{};
    static constexpr std::pair<std::string_view, std::string_view> kAlerts[] = {
        {"getAppData", "CHECK_INTERNET_POPUP_APP_QUIT"},
        {"userAppLaunch", "CHECK_INTERNET_POPUP_APP_QUIT"},
        {"login", "LOGIN_FAILED"},
        {"/content/bundles/", "UPDATE_FAILED_MESSAGE"},
        {"buyItem", "BUY_ITEM_NO_ANSWER"},
        {"checkCoupon", "COUPON_POPUP_TEXT_102"},
        {"recvGiftAll", "GIFT_RECEIVE_NO_ANSWER"},
        {"eventReward", "EVENT_FAILED_MESSAGE"},
    };
    for (const auto& [prefix, alert] : kAlerts)
        if (key == prefix || (prefix.starts_with('/') && key.starts_with(prefix))) return {alert};
    return {};
}

/// The journey of a user who touches every part of the service, run with one of its requests failing.
class Network : public AppTest {
protected:
    Network() : m_lFirstStart(m_platformOptions.lStartTime) {
        m_driver.cbBeforeFrame = [this] { CloseTheAskingScreen(); };
    }

    ~Network() override {
        Release();
        m_pService->SetFilter(nullptr);
    }

    /// The requests of a journey without faults, in order, and what it ends with.
    struct Record {
        std::vector<Asked> ltAsked;
        Outcome outcome;
    };

    Record RecordTheJourney() {
        Fresh();
        Journey();
        Record record{AskedSoFar(), Final()};
        m_log.Clear();
        return record;
    }

    /// Runs the journey again on fresh data, with that request faulted, and checks how it ends.
    void RunFaulted(const Record& a_clean, const Asked& a_target, Fault a_fault, const std::string& a_strRound) {
        SCOPED_TRACE(a_strRound);
        Aim(a_target, a_fault);
        Fresh();
        m_ltAlerts.clear();
        m_driver.bWaitsForWork = a_fault != Fault::Late;
        try {
            Journey();
        } catch (const DriveError& a_error) {
            ADD_FAILURE() << a_strRound << ": " << a_error.what() << "\n" << m_driver.Dump();
            Release();
            Stop();
            m_driver.bWaitsForWork = true;
            return;
        }
        m_driver.bWaitsForWork = true;
        ASSERT_TRUE(m_bHit) << a_strRound << ": the request was never made";
        // The failure alerts of this request, of which the user sees one, unless the answer was only late.
        const std::vector<std::string_view> failures = AlertsFor(a_target, Fault::CutOff);
        const auto seen = [&](std::string_view a_strKey) { return SawAlert(a_strKey); };
        const std::string alerts = fmt::format("{}", fmt::join(m_ltAlerts, " | "));
        if (a_fault == Fault::Late) {
            EXPECT_TRUE(std::ranges::none_of(failures, seen)) << a_strRound << ": a right answer is no failure";
        } else if (const std::vector<std::string_view> expected = AlertsFor(a_target, a_fault); !expected.empty()) {
            EXPECT_TRUE(std::ranges::any_of(expected, seen))
                << a_strRound << ": the user is told with " << expected.front() << "; alerts: " << alerts;
        }
        if (a_fault == Fault::Late) {
            EXPECT_TRUE(m_bClosedFirst) << a_strRound << ": the screen closed before the answer";
        }
        EXPECT_EQ(Final(), a_clean.outcome) << a_strRound << "; alerts: " << alerts;
        EXPECT_THAT(m_log.Lines(Log::Level::Error), testing::IsEmpty()) << a_strRound;
        m_log.Clear();
    }

    /// Faults each request of the journey in turn in the long form, and a seeded sample of them in the short one.
    void FaultEachRequest(Fault a_fault) {
        const Record clean = RecordTheJourney();
        ASSERT_FALSE(HasFailure()) << "the journey without faults";
        std::vector<Asked> targets = clean.ltAsked;
        const std::uint32_t seed = FaultSeed();
        std::mt19937 random(seed + std::uint32_t(a_fault));
        std::ranges::shuffle(targets, random);
        targets.resize(std::min<std::size_t>(targets.size(), FaultRounds(kShortRounds, int(targets.size()))));
        for (std::size_t round = 0; round < targets.size(); ++round) {
            const Asked& target = targets[round];
            RunFaulted(
                clean, target, a_fault,
                fmt::format("seed {} round {}: {} #{} {}", seed, round, target.strKey, target.nTime, NameOf(a_fault)));
        }
    }

    /// Buys the range on fresh data with the purchase's answer faulted: the user is told, the balance that the app
    /// shows stays, and a second try buys it once.
    void BuyFaulted(Fault a_fault) {
        SCOPED_TRACE(NameOf(a_fault));
        Aim({"buyItem", 1}, a_fault);
        Fresh();
        Start();
        Settle();
        m_ltAlerts.clear();
        const AppData& data = GetAppData();
        const int shown = data.user.nUserGold;
        const int books = ServerUser().nGold;
        const int price = data.offers.GetEpisodeBlock(kBoughtEpisode)->nPrice;

        BuyRange();
        m_driver.Until(Language::GetString("BUY_ITEM_NO_ANSWER"));
        if (a_fault == Fault::Status500) Shot("purchase-no-answer");
        Settle();
        ASSERT_TRUE(m_bHit) << "the purchase was never asked for";
        EXPECT_THAT(m_ltAlerts, testing::ElementsAre(Language::GetString("BUY_ITEM_NO_ANSWER")));
        EXPECT_EQ(data.user.nUserGold, shown) << "the balance shown";
        EXPECT_FALSE(data.user.HasScene(kBoughtEpisode));
        // Where only the answer went astray, the service has done its part and the range is the user's already.
        const bool reached = a_fault != Fault::Refused && a_fault != Fault::Status500;
        EXPECT_EQ(ServerUser().nGold, reached ? books - price : books) << "the books";

        m_ltAlerts.clear();
        BuyRange();
        Settle();
        EXPECT_TRUE(data.user.HasScene(kBoughtEpisode));
        EXPECT_EQ(ServerUser().nGold, books - price) << "paid once";
        EXPECT_EQ(data.user.nUserGold, ServerUser().nGold);
        EXPECT_THAT(m_ltAlerts,
                    testing::ElementsAre(Language::GetString(reached ? "BUY_ITEM_102" : "BUY_ITEM_SUCCESS")));
        EXPECT_THAT(m_log.Lines(Log::Level::Error), testing::IsEmpty());
        m_log.Clear();
        Stop();
    }

    /// Seen during the run, in order.
    std::vector<std::string> m_ltAlerts;

private:
    void Aim(const Asked& a_target, Fault a_fault) {
        const std::scoped_lock lock(m_mutex);
        m_target = a_target;
        m_fault = a_fault;
        m_bHit = false;
        m_counts.clear();
        m_ltAsked.clear();
        m_bHeld = m_bReleased = m_bClosedFirst = false;
    }

    /// A first install against a service that has never seen the user, on the first day.
    void Fresh() {
        m_pService.reset();
        m_options.dataFolder = m_folder / fmt::format("data{}", ++m_nRuns);
        m_platformOptions.lStartTime = m_lFirstStart;
        m_pService = LocalService::Start({m_options.ServiceFolder(), m_options.contentFolder});
        if (!m_pService) throw std::runtime_error("the local service does not start");
        m_options.strServer = m_pService->Address();
        m_pService->SetFilter([this](const LocalService::Request& a_request, const LocalService::Handler& a_service) {
            return Answer(a_request, a_service);
        });
        m_bGiftsTaken = m_bOfferwallReported = false;
    }

    static std::string KeyOf(const LocalService::Request& a_request) {
        const std::string function = LocalService::FunctionOf(a_request);
        return function.empty() ? a_request.strPath : function;
    }

    LocalService::Reply Answer(const LocalService::Request& a_request, const LocalService::Handler& a_service) {
        std::unique_lock lock(m_mutex);
        const std::string key = KeyOf(a_request);
        const Asked asked{key, ++m_counts[key]};
        m_ltAsked.push_back(asked);
        const bool isTarget = m_target == asked && m_fault != Fault::None;
        if (isTarget) m_bHit = true;
        lock.unlock();
        if (!isTarget) return a_service(a_request);

        switch (m_fault) {
            case Fault::Refused: return {.bHangUp = true};
            case Fault::Status500: return {.nStatus = 500, .strBody = "Internal Server Error"};
            default: break;
        }
        // The service has done its part; only its answer goes astray.
        LocalService::Reply reply = a_service(a_request);
        switch (m_fault) {
            case Fault::CutOff:
                if (reply.strBody.empty()) reply.strBody = " ";
                reply.nCutAfter = reply.strBody.size() / 2;
                break;
            case Fault::Garbage: reply.strBody = "\x89PNG<rc>x</r<<usdt>\xff\xfe</usdt>garbage"; break;
            case Fault::Empty: reply.strBody.clear(); break;
            case Fault::Late: Hold(); break;
            default: break;
        }
        return reply;
    }

    /// Keeps the answer back until the screen that asked for it has been closed.
    void Hold() {
        std::unique_lock lock(m_mutex);
        m_bHeld = true;
        m_released.wait_for(lock, 20s, [this] { return m_bReleased; });
    }

    void Release() {
        const std::scoped_lock lock(m_mutex);
        m_bReleased = true;
        m_released.notify_all();
    }

    /// While an answer is held: the popups go, and the screen under them unless it is the main one or one of the
    /// start.
    void CloseTheAskingScreen() {
        {
            const std::scoped_lock lock(m_mutex);
            if (!m_bHeld || m_bReleased) return;
        }
        if (HSuperView* views = HSuperView::Find()) {
            views->PopPopupAll(true);
            views->HidePopupBG();
            const Ref<HView> top = views->GetCurView();
            const std::vector<std::string> names = Application::ViewNames();
            static constexpr std::string_view kStays[] = {"UIMain", "UILogo", "UILogin", "UIUpdate", "UIIntro"};
            if (top && !names.empty() && std::ranges::find(kStays, names.front()) == std::end(kStays))
                views->PopView(top, true);
        }
        m_bClosedFirst = true;
        Release();
    }

    std::vector<Asked> AskedSoFar() const {
        const std::scoped_lock lock(m_mutex);
        return m_ltAsked;
    }

    // The journey.

    void Journey() {
        Start();
        Settle();
        Try([&] { PlayScene(); }, [&] { return GetAppData().game.HeroInfos[kHero - 1].nScene > kScene; });
        Try([&] { ReadEpisode(); }, [&] { return GetAppData().game.nSceneNo > 1; });
        Try([&] { BuyRange(); }, [&] { return GetAppData().user.HasScene(kBoughtEpisode); });
        Try([&] { UseCoupon(); }, [&] { return ServerUser().nGiftCount > 0 || m_bGiftsTaken; });
        Try([&] { TakeGifts(); }, [&] { return m_bGiftsTaken = ServerUser().nGiftCount == 0; });
        Try([&] { ClaimOfferwall(); }, [&] { return m_bOfferwallReported; });
        Try([&] { ClaimLinkEvent(); },
            [&] { return GetAppData().user.HasEvent(kLinkEvent) || SawAlert("EVENT_LIMIT_MESSAGE"); });
    }

    bool SawAlert(std::string_view a_strKey) const {
        return std::ranges::find(m_ltAlerts, Language::GetString(a_strKey)) != m_ltAlerts.end();
    }

    /// Does the step until it has taken effect, as a person tries again after a failure.
    void Try(const std::function<void()>& a_step, const std::function<bool()>& a_done) {
        for (int i = 0; i < kTries && !a_done(); ++i) {
            try {
                a_step();
            } catch (const DriveError&) {
                // A person finds the screen otherwise than expected, and starts again from the main screen.
            }
            Settle();
        }
    }

    /// Back to the main screen with nothing over it, answering alerts, logging in and starting the app again after
    /// it has quit, as a person does.
    void Settle() {
        int calm = 0;
        for (int step = 0; step < 400; ++step) {
            if (HasQuit()) {
                Restart();
                calm = 0;
                continue;
            }
            m_driver.Wait(0.25f);
            const std::vector<std::string> views = Application::ViewNames();
            const std::vector<std::string> popups = Application::PopupNames();
            if (!popups.empty()) {
                calm = 0;
                if (const auto* alert = dynamic_cast<UIPopupAlert*>(HSuperView::shared().Popups().front().Get())) {
                    if (m_ltAlerts.empty() || m_ltAlerts.back() != alert->AlertMessage)
                        m_ltAlerts.push_back(alert->AlertMessage);
                    if (m_driver.CanTap("OnBtnOK")) m_driver.Tap("OnBtnOK");
                } else {
                    m_driver.Back();
                }
                continue;
            }
            // The system's own dialogs and the stand-ins for ads and offerwalls.
            if (m_driver.CanTap("StandInAccept")) {
                calm = 0;
                if (m_driver.Sees(Language::GetString("CHECK_INTERNET_POPUP_APP_QUIT")))
                    m_ltAlerts.push_back(Language::GetString("CHECK_INTERNET_POPUP_APP_QUIT"));
                m_driver.Tap("StandInAccept");
                continue;
            }
            if (views.empty()) continue;
            if (views.front() == "UIMain") {
                if (++calm >= 4) return;
                continue;
            }
            calm = 0;
            if (views.front() == "UILogin" && m_driver.CanTap("OnBtnLoginGuest")) {
                m_driver.Tap("OnBtnLoginGuest");
            } else if (views.front() != "UILogo" && views.front() != "UIUpdate" && views.front() != "UIIntro" &&
                       views.front() != "UILogin") {
                m_driver.Back();
            }
        }
        throw DriveError("no way back to the main screen");
    }

    void PlayScene() {
        SaveDataItem& slot = GetAppData().game;
        for (HeroInfo& hero : slot.HeroInfos) hero.nScene = SceneEnd::kRestartScene;
        slot.nHeroIndex = kHero;
        slot.HeroInfos[kHero - 1].nScene = kScene;
        slot.SaveData(false);
        Navigator::shared().PushGameView(nullptr);
        PlayStoryToTheEnd(m_driver, "");
    }

    void ReadEpisode() {
        TapWhenReady("1화");
        m_driver.Until("TqUIGame");
        for (int taps = 0; TqUIGame::current && taps < 500; ++taps) {
            if (!m_driver.IsOnTop("TqUIGame") || !Application::PopupNames().empty()) return;
            for (const std::string_view control : {"OnBtnSelectBar", "OnBtnShowMessageBar", "OnBtnMessageBarNext"})
                if (m_driver.CanTap(control)) {
                    m_driver.Tap(control);
                    break;
                }
            m_driver.Wait(0.4f);
        }
    }

    void BuyRange() {
        TapWhenReady(fmt::format("{}화", kBoughtEpisode));
        m_driver.Until("UIPopupBuyConfirm");
        TapWhenReady("OnBtnGold");
        m_driver.Wait(1);
    }

    void UseCoupon() {
        TapWhenReady("OnCodeBtn");
        m_driver.Until("UIPopupCoupon");
        TapWhenReady("Code");
        m_driver.Type("MOONBUS");
        TapWhenReady("OnBtnOK");
        m_driver.Wait(1);
    }

    void TakeGifts() {
        TapWhenReady("OnGiftBtn");
        m_driver.Until("UIGiftPopup");
        TapWhenReady("GetAllReward");
        m_driver.Wait(2);
    }

    void ClaimOfferwall() {
        TapWhenReady("OnChargeGoldBtn");
        m_driver.Until("UIBuyGoldPopup");
        TapWhenReady("무료 충전소 2");
        m_driver.Until("AdPOPcorn");
        TapWhenReady("StandInAccept");
        m_bOfferwallReported = true;
        m_driver.Wait(2);
    }

    /// The gold shop's link, which is claimed a while after it has been opened.
    void ClaimLinkEvent() {
        TapWhenReady("OnChargeGoldBtn");
        m_driver.Until("UIBuyGoldPopup");
        TapWhenReady("OnBtnTab(1)");
        TapWhenReady("OnBtnEventItem", kLinkRow);
        m_driver.Wait(8);
    }

    /// A later start, after which the app has had time to claim and upload what it still owed.
    Outcome Final() {
        Restart();
        Settle();
        m_driver.Wait(3);
        Settle();
        const AppData& data = GetAppData();
        m_driver.Until([&] { return data.user.nUserGold == ServerUser().nGold; }, "the balance of the books");
        EXPECT_EQ(data.user.nUserPirra, ServerUser().nPirra);
        SaveDataItem stored;
        stored.FromDataString(ServerUser().strSaveData);
        EXPECT_EQ(stored.HeroInfos[kHero - 1].nScene, data.game.HeroInfos[kHero - 1].nScene) << "the upload";
        EXPECT_EQ(stored.nSceneNo, data.game.nSceneNo) << "the upload";
        const LocalService::User user = ServerUser();
        Stop();
        return {user.nGold,     user.nPirra, user.items, user.nGiftCount, stored.HeroInfos[kHero - 1].nScene,
                stored.nSceneNo};
    }

    const std::optional<std::int64_t> m_lFirstStart;
    int m_nRuns = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::optional<Asked> m_target;
    Fault m_fault = Fault::None;
    bool m_bHit = false;
    bool m_bHeld = false;
    bool m_bReleased = false;
    /// Whether the screen was closed while the answer was held, rather than the hold running out.
    bool m_bClosedFirst = false;
    std::map<std::string, int> m_counts;
    std::vector<Asked> m_ltAsked;
    bool m_bGiftsTaken = false;
    bool m_bOfferwallReported = false;
};

TEST_F(Network, ARefusedConnection) {
    FaultEachRequest(Fault::Refused);
}

TEST_F(Network, AnAnswerCutOffHalfWay) {
    FaultEachRequest(Fault::CutOff);
}

TEST_F(Network, Status500) {
    FaultEachRequest(Fault::Status500);
}

TEST_F(Network, GarbageInPlaceOfTheAnswer) {
    FaultEachRequest(Fault::Garbage);
}

TEST_F(Network, AnEmptyBody) {
    FaultEachRequest(Fault::Empty);
}

TEST_F(Network, AnAnswerThatComesAfterItsScreenHasClosed) {
    FaultEachRequest(Fault::Late);
}

TEST_F(Network, APurchaseAnsweredByEachFaultSaysSoAndChangesNoBalance) {
    for (const Fault fault : {Fault::Refused, Fault::CutOff, Fault::Status500, Fault::Garbage, Fault::Empty})
        BuyFaulted(fault);
}

}  // namespace
}  // namespace seoga
