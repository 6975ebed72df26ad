/*
 * Drives a banner, an interstitial and a rewarded video through the one ads service that Sdk
 * finds. Each is set up before it can show. For the interstitial and the video, a show request
 * plays at once when something is loaded; otherwise it sets a flag and starts a load, and the
 * loaded event consumes the flag and plays. Events that touch members pass through OnMainThread,
 * so the flags need no lock.
 */
#include "app/AdManager.h"

#include <algorithm>

#include "app/OnMainThread.h"
#include "core/HUtil.h"
#include "data/ResultCode.h"
#include "data/TagText.h"
#include "engine/templates/Describe.h"
#include "platform/Log.h"
#include "platform/Phone.h"
#include "ui/Notify.h"

namespace seoga {
namespace {

// Only fills an empty queue in ShowMovieAd; the name is not looked up here.
constexpr const char* kDefaultNetwork = "AdmobVideoAd";

/// Null in a port without ads, where nothing is ever set up.
AdsSdk* Sdk() {
    return Phone::Find<AdsSdk>();
}

}  // namespace

DESCRIBE(AdManager, Component) {}

void AdManager::InitAds(bool a_bUseBanner, bool a_bUseFad, std::string a_strBannerAdid, std::string a_strFadAdid) {
    m_bUseBanner = a_bUseBanner;
    m_bUseFad = a_bUseFad;
    m_strBannerAdid = std::move(a_strBannerAdid);
    m_strFadAdid = std::move(a_strFadAdid);

    if (m_bUseBanner) Log::Info("Admob Banner Init - {}", m_strBannerAdid);
    // InitAds may run again after a later login. An interstitial that exists is kept, with the ad
    // id it was created with, even though m_strFadAdid has changed.
    if (!m_bUseFad || interstitialAd || !Sdk()) return;

    Log::Info("Admob Interstitial Ad Init - {}", m_strFadAdid);
    interstitialAd = Sdk()->CreateInterstitial(
        m_strFadAdid, {OnMainThread(this, &AdManager::OnFadLoaded), OnMainThread(this, &AdManager::OnFadClosed)});
    m_bShowFadAfterLoaded = false;
    interstitialAd->Load();
}

// ---- The banner

void AdManager::ShowBanner() {
    // An existing view means a banner is already loading or showing, so repeated calls do not
    // create a second one.
    if (!m_bUseBanner || bannerView || !Sdk()) return;
    bannerView = Sdk()->CreateBanner(m_strBannerAdid, {OnMainThread(this, [this] { OnBannerShowing(true); }),
                                                       OnMainThread(this, [this] { OnBannerShowing(false); })});
    bannerView->Load();
}

void AdManager::HideBanner() {
    bannerView.reset();
    m_bBannerShowing = false;
}

void AdManager::SetBannerOn(bool a_bOn) {
    m_bUseBanner = a_bOn;
    if (!a_bOn) HideBanner();
}

void AdManager::OnBannerShowing(bool a_bShowing) {
    // The event may have been on its way when the banner was hidden.
    m_bBannerShowing = a_bShowing && bannerView;
}

// ---- The interstitial

void AdManager::ShowFad() {
    if (!m_bUseFad || !interstitialAd) return;
    if (interstitialAd->IsLoaded()) return interstitialAd->Show();
    // Set before the load starts, so that OnFadLoaded finds the request however soon the event
    // comes.
    m_bShowFadAfterLoaded = true;
    interstitialAd->Load();
}

void AdManager::OnFadLoaded() {
    // The exchange uses the request up. The load that InitAds or OnFadClosed starts ahead of time
    // then stays in store until ShowFad asks.
    if (std::exchange(m_bShowFadAfterLoaded, false)) interstitialAd->Show();
}

void AdManager::OnFadClosed() {
    // With SetFadOn(false) the chain of reloads ends here.
    if (!m_bUseFad) return;
    m_bShowFadAfterLoaded = false;
    interstitialAd->Load();
}

// ---- The rewarded video

bool AdManager::InitAdmobMovieAd(std::string a_strAdKey) {
    // Leaves m_bInitAdmobVideoAd false, which is what lets the later video methods use Sdk()
    // without testing it for null.
    if (!Sdk()) return true;
    Sdk()->SetVideoEvents({
        .onLoaded = OnMainThread(this, &AdManager::OnMovieAdLoaded),
        .onFailedToLoad = [](const std::string& a_strMessage) { Log::Write(Log::Level::Warning, a_strMessage); },
        .onClosed = OnMainThread(this, &AdManager::OnMovieAdClosed),
        .onRewarded = OnMainThread(this, &AdManager::OnMovieAdRewarded),
    });
    m_strAdmobMovieAdKey = std::move(a_strAdKey);
    m_bInitAdmobVideoAd = true;
    m_bPlayAfterLoadAdmobVideoAd = false;
    LoadAdmobMovieAd();
    return true;
}

void AdManager::LoadAdmobMovieAd() {
    if (m_bInitAdmobVideoAd && !m_strAdmobMovieAdKey.empty()) Sdk()->LoadVideo(m_strAdmobMovieAdKey);
}

void AdManager::SetMovieAdPriority(std::string_view a_strPriority) {
    const std::vector<std::string> names = TagText::Split(a_strPriority, ",");
    m_ltMovieAdQueue.assign(names.begin(), names.end());
}

bool AdManager::ShowMovieAd(CallbackFuncInt a_cb) {
    if (m_ltMovieAdQueue.empty() && m_bInitAdmobVideoAd) m_ltMovieAdQueue.push_back(kDefaultNetwork);
    if (m_ltMovieAdQueue.empty()) return false;
    // The queue "A,B,C" becomes "B,C,A". The check above guarantees the one element that begin() +
    // 1 needs.
    std::ranges::rotate(m_ltMovieAdQueue, m_ltMovieAdQueue.begin() + 1);
    return ShowAdmobMovieAd(std::move(a_cb));
}

bool AdManager::ShowAdmobMovieAd(CallbackFuncInt a_cb) {
    if (!m_bInitAdmobVideoAd) return false;
    if (!HUtil::IsConnectedInternet()) {
        Notify(a_cb, ResultCode::Ad::kNoInternet);
        return false;
    }

    MovieAdCallback = std::move(a_cb);
    // When nothing is loaded the flag becomes true and a load starts; OnMovieAdLoaded then calls
    // this method again with the kept callback, and that time the video plays. The network is
    // checked on both passes.
    m_bPlayAfterLoadAdmobVideoAd = !Sdk()->IsVideoLoaded();
    m_bPlayAfterLoadAdmobVideoAd ? LoadAdmobMovieAd() : Sdk()->ShowVideo();
    return true;
}

void AdManager::OnMovieAdLoaded() {
    if (std::exchange(m_bPlayAfterLoadAdmobVideoAd, false)) ShowAdmobMovieAd(MovieAdCallback);
}

void AdManager::OnMovieAdClosed() {
    Notify(MovieAdCallback, ResultCode::Ad::kNoReward);
}

void AdManager::OnMovieAdRewarded(double a_dAmount) {
    m_bPlayAfterLoadAdmobVideoAd = false;
    // The callback is taken out of the member before it runs, so a close event after the reward
    // cannot report kNoReward to the same caller, and a callback that asks for another video can
    // store a new one. An amount of 0 counts as no reward.
    Notify(std::exchange(MovieAdCallback, nullptr), a_dAmount > 0 ? ResultCode::kSuccess : ResultCode::Ad::kNoReward);
    LoadAdmobMovieAd();
}

}  // namespace seoga
