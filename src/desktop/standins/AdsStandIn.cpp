#include "desktop/standins/AdsStandIn.h"

#include "desktop/standins/StandInRules.h"
#include "desktop/standins/StandInStage.h"
#include "engine/Engine.h"
#include "platform/Http.h"

namespace seoga {
namespace {

constexpr double kVideoReward = 1;

class Banner : public BannerAd {
public:
    explicit Banner(AdEvents a_events) : m_events(std::move(a_events)) {}
    // A banner may be destroyed while the engine is ending, when the stage must no longer be
    // touched.
    ~Banner() override {
        if (Engine::MayChangeScene()) StandInStage::current->ShowBanner(false);
    }

    void Load() override {
        if (!Network::IsReachable()) return;
        StandInStage::current->ShowBanner(true);
        RaiseOffThread(m_events.onLoaded);
    }

private:
    const AdEvents m_events;
};

class Interstitial : public InterstitialAd {
public:
    explicit Interstitial(AdEvents a_events) : m_events(std::move(a_events)) {}

    void Load() override {
        if (!Network::IsReachable()) return;
        m_bLoaded = true;
        RaiseOffThread(m_events.onLoaded);
    }
    bool IsLoaded() const override { return m_bLoaded; }
    void Show() override {
        // A load is good for one show: after Load, Show, Show, the second Show returns without a
        // panel or an event.
        if (!std::exchange(m_bLoaded, false)) return;
        StandInStage::current->Ask("Interstitial",
                                   [onClosed = m_events.onClosed](StandInPanel::Choice) { RaiseOffThread(onClosed); });
    }

private:
    const AdEvents m_events;
    bool m_bLoaded = false;
};

}  // namespace

std::unique_ptr<BannerAd> AdsStandIn::CreateBanner(const std::string&, AdEvents a_events) {
    return std::make_unique<Banner>(std::move(a_events));
}

std::unique_ptr<InterstitialAd> AdsStandIn::CreateInterstitial(const std::string&, AdEvents a_events) {
    return std::make_unique<Interstitial>(std::move(a_events));
}

void AdsStandIn::LoadVideo(const std::string&) {
    if (!Network::IsReachable()) return RaiseOffThread(std::bind_front(m_videoEvents.onFailedToLoad, "no network"));
    m_bVideoLoaded = true;
    RaiseOffThread(m_videoEvents.onLoaded);
}

void AdsStandIn::ShowVideo() {
    if (!std::exchange(m_bVideoLoaded, false)) return;
    const auto close = [onClosed = m_videoEvents.onClosed] { RaiseOffThread(onClosed); };
    if (!StandInsMayGrant()) return StandInStage::current->ShowUnavailable(close);

    StandInStage::current->Ask("Video", [close, onRewarded = m_videoEvents.onRewarded](StandInPanel::Choice a_choice) {
        // Raised before close, and events keep their order, so Accept gives onRewarded with 1 and
        // then onClosed. Any other choice gives onClosed alone.
        if (a_choice == StandInPanel::Choice::Accept) RaiseOffThread(std::bind_front(onRewarded, kVideoReward));
        close();
    });
}

}  // namespace seoga
