#pragma once

#include <functional>
#include <memory>
#include <string>

namespace seoga {

/// Of a banner or an interstitial. Both must be set.
struct AdEvents {
    std::function<void()> onLoaded;
    std::function<void()> onClosed;
};

/// All must be set.
struct RewardedVideoEvents {
    std::function<void()> onLoaded;
    std::function<void(std::string a_strMessage)> onFailedToLoad;
    std::function<void()> onClosed;
    std::function<void(double a_dAmount)> onRewarded;
};

/// A banner of the standard size at the bottom of the screen. It shows once it has loaded, until it is dropped.
class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void Load() = 0;
};

/// Each showing uses up what was loaded.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// The mobile ads service. It is called on the main thread, and raises its events on any.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& a_strUnitID, AdEvents a_events) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& a_strUnitID, AdEvents a_events) = 0;

    /// @name The one rewarded video
    /// @{
    /// Replaces the earlier listeners.
    virtual void SetVideoEvents(RewardedVideoEvents a_events) = 0;
    virtual void LoadVideo(const std::string& a_strUnitID) = 0;
    virtual bool IsVideoLoaded() const = 0;
    virtual void ShowVideo() = 0;
    /// @}
};

}  // namespace seoga
