#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "platform/phone/AdsSdk.h"

namespace seoga {

/// The banner, the interstitial ("Fad") and the rewarded video ("movie ad"), on the start scene. It does not decide
/// when an ad is due, and shows none before it is set up. Main thread only; the service's events are brought there.
class AdManager : public Component {
public:
    /// Gets ResultCode::kSuccess for a reward, or one of ResultCode::Ad.
    using CallbackFuncInt = std::function<void(int a_nResult)>;

    static inline Current<AdManager> current;

    void InitAds(bool a_bUseBanner, bool a_bUseFad, std::string a_strBannerAdid, std::string a_strFadAdid);

    void ShowBanner();
    void HideBanner();
    void SetBannerOn(bool a_bOn);
    /// Whether a banner has loaded and is showing.
    bool IsBannerOn() const { return m_bBannerShowing; }

    /// Now, or as soon as one has loaded.
    void ShowFad();
    void SetFadOn(bool a_bOn) { m_bUseFad = a_bOn; }

    /// Always true.
    bool InitAdmobMovieAd(std::string a_strAdKey);
    /// Names of networks, between commas. They take turns, and the one service plays for all.
    void SetMovieAdPriority(std::string_view a_strPriority);
    void SetFadPriority(std::string_view a_strPriority) { SetMovieAdPriority(a_strPriority); }
    /// Now, or as soon as one has loaded. False when videos are not set up, and offline, which is also called back.
    bool ShowMovieAd(CallbackFuncInt a_cb);
    /// The service covers the app by itself, so the screens never have to make way.
    bool isShowingMovieAd() const { return false; }

private:
    void OnBannerShowing(bool a_bShowing);
    void OnFadLoaded();
    void OnFadClosed();

    bool ShowAdmobMovieAd(CallbackFuncInt a_cb);
    void LoadAdmobMovieAd();
    void OnMovieAdLoaded();
    void OnMovieAdClosed();
    void OnMovieAdRewarded(double a_dAmount);

    bool m_bUseBanner = false;
    std::string m_strBannerAdid;
    std::unique_ptr<BannerAd> bannerView;
    bool m_bBannerShowing = false;

    bool m_bUseFad = false;
    std::string m_strFadAdid;
    std::unique_ptr<InterstitialAd> interstitialAd;
    bool m_bShowFadAfterLoaded = false;

    bool m_bInitAdmobVideoAd = false;
    std::string m_strAdmobMovieAdKey;
    bool m_bPlayAfterLoadAdmobVideoAd = false;
    CallbackFuncInt MovieAdCallback;
    std::deque<std::string> m_ltMovieAdQueue;
};

}  // namespace seoga
