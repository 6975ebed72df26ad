// The controller's start, its permission checks and its reports. Its services have a file each.

#include "app/AppManager.h"

#include "app/AppScreens.h"
#include "app/Dialogs.h"
#include "app/NativeManager.h"
#include "app/SocialManager.h"
#include "core/HDownloadManager.h"
#include "core/HProcManager.h"
#include "core/HString.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/templates/Describe.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Phone.h"
#include "platform/phone/AndroidLayer.h"
#include "ui/HScreen.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

constexpr int kFramesPerSecond = 60;
/// Time for the Android layer to report the version and the device, which the launch sends on.
constexpr int kPassesBeforeLaunch = 2;
/// For the system's dialog to take the focus, and to give it back.
constexpr float kPermissionPauseSeconds = 0.1f;

// Any result other than OK leaves the user in the app. The store address is read when the button
// is pressed, not when the popup opens.
void OnCheckAppVersionPopupResult(int a_nResult, const std::any&) {
    if (a_nResult != DialogButton::kOK) return;
    const AppValues& settings = GetAppData().appValue;
    Phone::OpenURL(DataManager::shared().bIsIOS ? settings.strMarketUrlIos() : settings.strMarketUrlAnd());
}

}  // namespace

DESCRIBE(AppManager, Component) {
    FIELD(m_objSuperView);
}

// The order matters: OnInit schedules the launch through HProcManager, and the launch calls
// NativeManager, so both are initialised before it.
void AppManager::OnCreate() {
    DataManager::shared();
    HCamera::SetDefaultSize(DataManager::fCameraSize);
    HScreen::SetDevScreenSize(DataManager::fDevScreenWidth, DataManager::fDevScreenHeight);

    HProcManager::Init();
    NativeManager::Init();
    HDownloadManager::Init();
    ResManager::shared();
    SocialManager::Init();

    Device::KeepScreenAwake(true);
    Engine::shared().SetFrameRate(kFramesPerSecond);

    // Rewards kept from an earlier run are back in the queue before the first update;
    // OnCheckChargeList leaves them there until the user is logged in.
    m_chargeQueue.LoadChargeList();
    if (DEBUG_MODE) Log::Info("LoadChargeList => FREE_CHARGE_QUEUE item count = {}", m_chargeQueue.Count());

    OnInit();
    Input::SetMultiTouch(false);
}

// The saved data has to be loaded first, because OnAppLaunch decides by the stored user number
// whether to report a login.
void AppManager::OnInit() {
    GetAppData().LoadData();
    HProcManager::RunNextFrameOnMainThread(Guard(this, &AppManager::OnAppLaunch), kPassesBeforeLaunch);
}

void AppManager::OnAppLaunch() {
    AppData& data = GetAppData();
    // Not earlier: the bridge drops what is queued before its first frame.
    if (data.user.nUserNo > 0) CallUserLogin(HString::ToItoa(data.user.nUserNo));
    // The launch goes on in OnAppLaunchResult once the server has answered; no screen is created
    // before that.
    data.server.InitMelko(Guard(this, &AppManager::OnAppLaunchResult));
}

void AppManager::OnAppLaunchResult(bool a_bResult) {
    // A failed launch ends here without the super view, so the alert is the native one and not a
    // popup of the app.
    if (!a_bResult) return NativeManager::CallSimpleAlert(Language::GetString("CHECK_INTERNET_POPUP_APP_QUIT"));
    GetAppData().device.strHomeDirPath = ResManager::GetAppHomeDirPath();
    OnInitSuperView();
}

void AppManager::OnInitSuperView() {
    m_objSuperView.Instantiate();
}

// Both arguments are ignored: whichever button closes the popup, the app acts as if the back
// button had been pressed.
void AppManager::OnLaunchFailedPopupResult(int, const std::any&) {
    NativeManager::CallBackButtonInMain();
}

void AppManager::OnUpdate() {
    m_fCheckChargeTimeCur += Time::Delta();
    if (m_fCheckChargeTimeCur < m_fCheckChargeInterval) return;
    // The time beyond the interval is dropped, not carried over. With frames of 0.2 seconds the
    // checks run on the third frame, at 0.6, and the count starts again from 0.
    m_fCheckChargeTimeCur = 0;
    OnCheckChargeList();
    OnCheckDay();
}

Task<bool> AppManager::CheckPermissions() {
    // A refusal brings no popup here; the caller learns of it only from the result, and the ads
    // are not started.
    const bool granted = co_await CheckPermission(AndroidPermissionsDefault, false);
    if (granted) NativeManager::CallInitAds();
    co_return granted;
}

Task<bool> AppManager::CheckPermission(PermissionList a_strPermissions, bool a_bShowPopup) {
    // Tests and sets the flag in one step. It stays set until the report below clears it, so two
    // checks never ask at the same time.
    if (std::exchange(m_bCheckingPermission, true)) co_return false;

    // The check runs on the controller, so that it ends properly even when the screen that waits for it is gone.
    const auto result = std::make_shared<std::optional<bool>>();
    // Holds its own share of the result, so the routine can still write to it when the waiting
    // task is gone. Each way out of OnCheckPermission has to call this, or the flag would stay set
    // and later checks would return false at once.
    const auto report = [this, result](bool a_bGranted) {
        m_bCheckingPermission = false;
        *result = a_bGranted;
    };
    StartRoutine(OnCheckPermission(report, std::move(a_strPermissions), a_bShowPopup));
    co_await Until([&] { return result->has_value(); });
    // The first star follows the shared pointer, the second opens the optional, which the wait
    // above has seen filled.
    co_return **result;
}

Routine AppManager::OnCheckPermission(CallbackFuncBool a_cb, PermissionList a_strPermissions, bool a_bShowPopup) {
    // Without this an empty list would pass through the loop untouched and be reported as granted.
    if (a_strPermissions.empty()) co_return a_cb(false);

    Permissions* const phone = Phone::Find<Permissions>();
    bool allGranted = true;
    for (const std::string& permission : a_strPermissions) {
        // Where there is no permission service, every permission counts as granted.
        if (!phone || phone->IsGranted(permission)) continue;
        phone->Request(permission);
        // Right after the request the app may still have the focus, and the wait below would end
        // before the dialog had opened.
        co_await Seconds(kPermissionPauseSeconds);
        co_await Until([] { return Engine::shared().HasFocus(); });
        // The answer is read from the system again. One refusal settles the result, but the loop
        // goes on, so with two permissions the second is still asked for after the first is
        // refused.
        if (!phone->IsGranted(permission)) allGranted = false;
        co_await Seconds(kPermissionPauseSeconds);
    }
    if (!allGranted && a_bShowPopup) Dialogs::AlertKey("PERMISSION_POPUP_ALERT");
    a_cb(allGranted);
}

void AppManager::CheckAppVersion() {
    const AppValues& settings = GetAppData().appValue;
    // An equal version is up to date: 1.3 against 1.3 returns, while 1.2 against 1.3 brings the
    // popup.
    if (settings.fAppVer() >= settings.fAppVerLatest()) return;
    HSuperView::shared().PushPopupAlert(settings.strUpdatePopupMessage, OnCheckAppVersionPopupResult,
                                        Language::GetString("UPDATE_POPUP_OK"), Language::GetString("POPUP_CANCEL"));
}

void AppManager::UpdateUserInfo() {
    if (AppScreens* screens = AppScreens::Find()) screens->UpdateMainView();
}

void AppManager::CallUserLogin(const std::string& a_strUserNo) {
    NativeManager::CallUserLogin(a_strUserNo);
}

// The device ID is kept in any case. The push state is saved and sent only for a known user with a
// key, and only when the key or the switch differs from what is stored: the same key with push
// turned off is sent, an exact repeat is not.
void AppManager::OnPushInfo(bool a_bPushEnable, const std::string& a_strPushKey, const std::string& a_strUUID) {
    AppData& data = GetAppData();
    data.device.strDeviceID = a_strUUID;
    if (data.user.nUserNo <= 0 || a_strPushKey.empty()) return;
    if (data.option.bPushEnable == a_bPushEnable && DataManager::GetString(PrefKey::kPushKey) == a_strPushKey) return;

    DataManager::SetBool(PrefKey::kPushOn, a_bPushEnable);
    DataManager::SetString(PrefKey::kPushKey, a_strPushKey);
    data.server.UpdatePushInfo(a_strPushKey, a_bPushEnable);
    data.option.bPushEnable = a_bPushEnable;
    data.device.strPushToken = a_strPushKey;
}

void AppManager::WriteServerLog(std::string_view a_strLogText) {
    GetAppData().server.WriteServerLog(a_strLogText);
}

}  // namespace seoga
