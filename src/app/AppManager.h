#pragma once

#include <any>
#include <atomic>

#include "app/RewardQueue.h"
#include "data/AppController.h"
#include "data/server/ServerData.h"
#include "engine/templates/Template.h"
#include "platform/phone/SignInPlugin.h"

namespace seoga {

/// The app's controller, on the start scene. It starts the app, hosts every request, and is the screens' one way to
/// the server operations that move money or unlock something: each checks the network, shows the loading dialog and
/// the result, and then calls back with the result of its own request. Main thread only, unless noted.
class AppManager : public AppController {
public:
    using CallbackFuncBool = std::function<void(bool a_bSuccess)>;
    using CallbackFuncResponse = ServerData::CallbackFuncResponse;
    using PermissionList = std::vector<std::string>;

    static inline Current<AppManager> current;
    static inline bool DEBUG_MODE = false;
    static inline const PermissionList AndroidPermissionsDefault = {"android.permission.READ_EXTERNAL_STORAGE",
                                                                    "android.permission.WRITE_EXTERNAL_STORAGE"};

    /// @name The run (AppManager.cpp)
    /// @{
    /// Asks for the storage permissions; with them, the Android layer starts its ads.
    Task<bool> CheckPermissions();
    /// Whether all are granted, after asking for those that were not. False at once while another check runs.
    Task<bool> CheckPermission(PermissionList a_strPermissions, bool a_bShowPopup);
    /// Offers the store when a newer version is out.
    void CheckAppVersion();
    void OnLaunchFailedPopupResult(int a_nResult, const std::any& a_objArg);

    void UpdateUserInfo() override;
    void OnPushInfo(bool a_bPushEnable, const std::string& a_strPushKey, const std::string& a_strUUID);
    void WriteServerLog(std::string_view a_strLogText);
    /// @}

    /// @name Logins (AppManagerLogin.cpp). A later login replaces the callback of an earlier one.
    /// @{
    /// Without a stored account nothing happens, and no callback comes.
    void TryAutoLogin(CallbackFuncBool a_cb);
    void TryGuestLogin(CallbackFuncBool a_cb);
    /// No callback comes when the sign-in fails or is cancelled.
    void TryGoogleLogin(CallbackFuncBool a_cb);
    /// Only keeps the callback, for OnFacebookLoginResult.
    void TryFacebookLogin(CallbackFuncBool a_cb) { m_cbLogin = std::move(a_cb); }
    void OnFacebookLoginResult(const std::string& a_strResult);

    CallbackFuncBool m_cbLogin;
    /// @}

    /// @name Purchases and unlocks (AppManagerShop.cpp). Offline they show an alert, and no callback comes.
    /// @{
    void BuyItem(int a_nShopItemResNo, Currency a_currency, CallbackFuncResponse a_cb = nullptr,
                 bool a_bSilentSuccess = false, bool a_bSilentFailed = false);
    /// Offers the block of episodes that holds this one.
    void BuyScene(int a_nSceneNo);
    /// Moves the save slot to that episode if the user may read it, and to the first after the last.
    void OnSceneChanged(int a_nSceneNo);

    /// Marks the illustration on the device, and registers it with the server.
    void AddIllust(int a_nResNo, CallbackFuncResponse a_cb = nullptr);
    /// Also gives the device or the server what only the other knows, so it may show the loading dialog.
    bool IsAddedIllust(int a_nResNo);
    bool IsActor5Hidden();
    /// @}

    /// @name Events and videos (AppManagerRewards.cpp)
    /// @{
    /// Always calls back; see ResultCode::Reward.
    void EventReward(int a_nEventNo, CallbackFuncResponse a_cb = nullptr, bool a_bShowResultPopup = true);
    /// Follows an event banner's link.
    void ProcLink(const std::string& a_strLinkParam);

    int GetMovieAdCountToday();
    /// Whether today's rewarded videos have reached the settings' daily limit.
    bool IsMovieAdLimitReached();
    void CallMovieAd(bool a_bRewardedVideo, bool a_bShowLoadingPopup);
    /// Any thread. A result that comes while another waits to be handled is dropped.
    void OnMovieAdsResult(int a_nRcode);
    /// @}

    /// @name Offerwalls (AppManagerOfferwalls.cpp)
    /// @{
    /// Opens the offerwall of that slot, or the main one for any other number.
    void CallFreeCharge(int a_nFreeChargeIndex);
    /// By provider number; false when that names none.
    bool OnCallFreeCharge(int a_nIndex);
    /// Keeps a reported reward until the server has paid it.
    void OnReceiveFreeCash(std::string a_strParam);
    void OnResume();
    /// @}

private:
    friend Description<AppManager>;

    void OnCreate() override;
    void OnUpdate() override;
    void CallUserLogin(const std::string& a_strUserNo) override;
    void OnInit();
    void OnAppLaunch();
    void OnAppLaunchResult(bool a_bResult);
    void OnInitSuperView();
    Routine OnCheckPermission(CallbackFuncBool a_cb, PermissionList a_strPermissions, bool a_bShowPopup);

    void Login(std::string_view a_strAccountID, int a_nAccountType);
    /// Once the day has turned since the last login, logs in again by itself, without a dialog.
    void OnCheckDay();
    void OnLoginGoogleResult(bool a_bResult, const GoogleSignInUser* a_pData);
    void OnUserLoginResult(int a_nResult, const std::string& a_strResponse);

    void OnBuyScenePopupResult(int a_nButtonIndex, const std::any& a_objArg);

    void HandleMovieAdsResult(int a_nRcode);
    void OnMovieAdResult(int a_nRcode, const std::string& a_strData);

    void OnCheckChargeList();
    void OnReceiveFreeChargeResult(const std::string& a_strReward, int a_nGold, const std::string& a_strFrom);
    Routine OnLoadingEndAfterDelay(float a_fDelay);

    Template m_objSuperView;
    bool m_bCheckingPermission = false;

    /// The day ("yyyyMMdd") on which the last login was sent.
    std::string m_strLoginDay;
    /// Reward claims sent with the login key and not yet answered.
    int m_nKeyedClaims = 0;

    /// The videos paid on the day of the last request, and that day.
    int m_nMovieAdTodayCountCur = 0;
    std::string m_strMovieAdTodayDate;
    std::atomic<bool> m_bProcAdsResult = false;

    RewardQueue m_chargeQueue;
    float m_fCheckChargeInterval = 0.5f;
    float m_fCheckChargeTimeCur = 0;
    bool m_bProcessingCharge = false;
    bool m_bFreeChargeLoading = false;
};

}  // namespace seoga
