/*
 * Logs the user in by stored account, guest, Google or Facebook. These ways keep the caller's
 * callback in m_cbLogin and meet in Login, which shows the loading dialog and sends the request.
 * The answer comes to OnUserLoginResult, which hides the dialog, starts the ads on success and
 * then reports to the callback. OnCheckDay, run from OnUpdate, goes past this path and sends its
 * request directly.
 */
#include "app/AdManager.h"
#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "app/GoogleAccount.h"
#include "core/HUtil.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/TagText.h"
#include "platform/Log.h"
#include "ui/Notify.h"

namespace seoga {
namespace {

constexpr std::string_view kGuestAccountID = "guest";

void StartAds(AdManager& a_ads) {
    const AppValues& settings = GetAppData().appValue;
    // InitAds covers both the banner and the interstitial, so bBannerOff skips both. Rewarded
    // videos are set up regardless.
    if (!GetAppData().user.bBannerOff)
        a_ads.InitAds(settings.bUseAdmobBanner, settings.bUseAdmobFad, settings.strAdmobBannerAdid,
                      settings.strAdmobFadAdid);
    if (!settings.strAdmobVideoAdid.empty()) a_ads.InitAdmobMovieAd(settings.strAdmobVideoAdid);
    a_ads.SetMovieAdPriority(settings.strMovieAdPriority);
}

}  // namespace

void AppManager::TryAutoLogin(CallbackFuncBool a_cb) {
    const UserData& user = GetAppData().user;
    if (user.nUserNo <= 0 || user.strUserAcntID.empty()) return;
    m_cbLogin = std::move(a_cb);
    Login(user.strUserAcntID, user.nUserAcntType);
}

void AppManager::TryGuestLogin(CallbackFuncBool a_cb) {
    m_cbLogin = std::move(a_cb);
    Login(kGuestAccountID, UserData::ACCOUNT_TYPE_GUEST);
}

void AppManager::TryGoogleLogin(CallbackFuncBool a_cb) {
    m_cbLogin = std::move(a_cb);
    GoogleAccount::current().SignIn(Guard(this, &AppManager::OnLoginGoogleResult));
}

void AppManager::OnLoginGoogleResult(bool a_bResult, const GoogleSignInUser* a_pData) {
    if (DEBUG_MODE) Log::Info("OnLoginGoogleResult => {}", a_pData ? a_pData->DisplayName : "");
    if (!a_bResult) return Dialogs::HideLoading();
    // The account data is read only after a successful result; on failure the pointer may be null,
    // as the log line above allows for.
    Login(a_pData->Email, UserData::ACCOUNT_TYPE_GOOGLE);
}

void AppManager::OnFacebookLoginResult(const std::string& a_strResult) {
    if (DEBUG_MODE) Log::Info("OnFacebookGoogleResult => {}", a_strResult);
    if (a_strResult.empty())
        Dialogs::HideLoading();
    else if (TagText::Int(a_strResult, "rc") == ResultCode::kSuccess)
        Login(TagText::Text(a_strResult, "userid"), UserData::ACCOUNT_TYPE_FACEBOOK);
    else
        Dialogs::AlertKey("FACEBOOK_LOGIN_FAILED_MESSAGE");
}

void AppManager::Login(std::string_view a_strAccountID, int a_nAccountType) {
    Dialogs::ShowLoading();
    // Noted when the request is sent, not when it is answered. A login sent at 23:59 and answered
    // at 00:01 belongs to the old day, so OnCheckDay will send another.
    m_strLoginDay = TodayKey();
    GetAppData().server.Login(a_strAccountID, a_nAccountType, Guard(this, &AppManager::OnUserLoginResult));
}

// The first login of a day brings that day's attendance, so a run that goes on past midnight logs in again. A login
// issues a new login key, which a claim on its way would no longer hold, so that waits for the claims' answers.
void AppManager::OnCheckDay() {
    const UserData& user = GetAppData().user;
    if (!user.bLogin || m_strLoginDay.empty() || m_strLoginDay == TodayKey()) return;
    // The stored day is left as it is, so the next pass tries again until the claims are answered
    // and the network is back.
    if (m_nKeyedClaims > 0 || !HUtil::IsConnectedInternet()) return;

    // Set before sending; otherwise each pass, every half second, would log in again until an
    // answer came.
    m_strLoginDay = TodayKey();
    Log::Info("A new day: logging in again");
    // Without a callback OnUserLoginResult does not run, so the ads are not set up again and
    // m_cbLogin is not called a second time.
    GetAppData().server.Login(user.strUserAcntID, user.nUserAcntType);
}

void AppManager::OnUserLoginResult(int a_nResult, const std::string&) {
    Dialogs::HideLoading();
    if (!m_cbLogin) return;

    const bool success = a_nResult == ResultCode::kSuccess;
    // An exception while the ads start goes to the server log and no further: the login still
    // counts as a success and the callback still comes.
    try {
        if (success) StartAds(*AdManager::current);
    } catch (const std::exception& failure) {
        WriteServerLog(fmt::format("[{}] {}", GetNode().Name(), failure.what()));
    }
    Notify(m_cbLogin, success);
}

}  // namespace seoga
