#pragma once

#include "platform/phone/AdsSdk.h"

namespace seoga {

/// A strip for the banner, and panels for the interstitial and the video. Ads load at once while there is a network.
class AdsStandIn : public AdsSdk {
public:
    std::unique_ptr<BannerAd> CreateBanner(const std::string& a_strUnitID, AdEvents a_events) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& a_strUnitID, AdEvents a_events) override;

    void SetVideoEvents(RewardedVideoEvents a_events) override { m_videoEvents = std::move(a_events); }
    void LoadVideo(const std::string& a_strUnitID) override;
    bool IsVideoLoaded() const override { return m_bVideoLoaded; }
    void ShowVideo() override;

private:
    RewardedVideoEvents m_videoEvents;
    bool m_bVideoLoaded = false;
};

}  // namespace seoga
