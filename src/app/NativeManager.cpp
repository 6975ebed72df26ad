/*
 * Carries named messages both ways between the app and the Android layer. Outgoing calls, apart
 * from opening an address, become a name with an optional text in a queue, and OnUpdate hands them
 * to the layer; some offerwall calls first wait in a routine for permissions. Incoming messages
 * reach the handlers listed in the description block, which store the text in the app data, pass
 * it to AppManager, the screens or the dialogs, or answer a stored callback.
 */
#include "app/NativeManager.h"

#include <deque>

#include <fmt/core.h>

#include "app/AppManager.h"
#include "app/AppScreens.h"
#include "app/Dialogs.h"
#include "data/DataManager.h"
#include "data/TagText.h"
#include "engine/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "platform/Phone.h"
#include "platform/phone/AndroidLayer.h"
#include "ui/Notify.h"

namespace seoga {
namespace {

struct NativeManagerItem {
    std::string strFuncName;
    // No value means a call without an argument, which differs from a call with an empty text.
    std::optional<std::string> strParam;
};

/// It outlives the component.
std::deque<NativeManagerItem>& NativeItems() {
    return PerRun<std::deque<NativeManagerItem>>();
}

void Queue(std::string a_strFuncName, std::optional<std::string> a_strParam = std::nullopt) {
    NativeItems().push_back({std::move(a_strFuncName), std::move(a_strParam)});
}

// The name is taken by value because the coroutine can outlive the call that started it.
Routine QueueIfPermitted(std::string a_strFuncName) {
    const bool granted = co_await AppManager::current->CheckPermission(NativeManager::AndroidPermissionsRequest, false);
    // The call joins the queue only after the answer, so it can go out later than calls made after
    // it: CallNAS followed by CallTapjoy may reach the layer with Tapjoy first.
    granted ? Queue(a_strFuncName) : Dialogs::AlertKey("PERMISSION_POPUP_ALERT");
}

void CallNative(const NativeManagerItem& a_item) {
    const DataManager& data = DataManager::shared();
    // The item has already left the queue, so on another platform, or with extern calls turned
    // off, it is dropped and not kept for later.
    if (!data.bIsAndroid || !data.CallExternFunc) return;
    if (AndroidLayer* android = Phone::Find<AndroidLayer>()) android->CallStatic(a_item.strFuncName, a_item.strParam);
}

}  // namespace

// The layer addresses these handlers by text, so renaming one breaks its message.
// OnReceiveYesNoAlert is also spelled out in CallYesNoAlert.
DESCRIBE(NativeManager, Component) {
    HANDLER(OnPushInfo);
    HANDLER(OnHomeDirPath);
    HANDLER(OnCaptureDirPath);
    HANDLER(OnAppVersion);
    HANDLER(OnDiskFreeSpace);
    HANDLER(OnRecCode);
    HANDLER(OnReceiveFreeCash);
    HANDLER(OnPause);
    HANDLER(OnResume);
    HANDLER(OnShowLoadingPopup);
    HANDLER(OnReceiveYesNoAlert);
    HANDLER(OnKakaoLoginInfo);
    HANDLER(OnTwitterLinkResult);
    HANDLER(OnSelectImage);
}

NativeManager& NativeManager::share() {
    return current ? *current : *Scene::CreateNode(kNodeName)->AddComponent<NativeManager>();
}

void NativeManager::OnStart() {
    // Must come before the next call, or the notice that the game has loaded would be cleared
    // along with the old items.
    NativeItems().clear();
    CallGameLoadComplete();
}

void NativeManager::OnUpdate() {
    // One at a time, since the layer may answer at once and the answer may queue more.
    for (auto& queue = NativeItems(); !queue.empty();) {
        // Taken out before the call, so whatever the answer queues goes behind the rest and still
        // leaves in this pass. With A and B waiting and A's answer adding C, the layer gets A, B,
        // C.
        const NativeManagerItem item = std::move(queue.front());
        queue.pop_front();
        CallNative(item);
    }
}

// ---- To the Android layer

void NativeManager::CallGameLoadComplete() {
    Queue("CallGameLoadComplete");
}

void NativeManager::CallInitAds() {
    Queue("CallInitAds");
}

void NativeManager::CallUserLogin(std::string a_strUserNo) {
    Queue("CallUserLogin", std::move(a_strUserNo));
}

void NativeManager::CallBackButtonInMain() {
    Queue("CallBackButtonInMain");
}

void NativeManager::CallToast(std::string a_strText) {
    Queue("CallToast", std::move(a_strText));
}

void NativeManager::CallSimpleAlert(std::string a_strMessage) {
    Queue("CallSimpleAlert", std::move(a_strMessage));
}

void NativeManager::CallYesNoAlert(std::string_view a_strMessage, std::string_view a_strYes, std::string_view a_strNo,
                                   CallbackFuncBool a_cb) {
    // One callback is held, so a second question asked before the first is answered takes over the
    // answer.
    share().m_cbYesNoAlert = std::move(a_cb);
    // The order is node, answering handler, yes label, no label, message. "Quit?" with "Yes" and
    // "No" gives NativeManager`OnReceiveYesNoAlert`Yes`No`Quit?, so the labels must not hold the
    // separator.
    Queue("CallYesNoAlert", fmt::format("{}`OnReceiveYesNoAlert`{}`{}`{}", kNodeName, a_strYes, a_strNo, a_strMessage));
}

void NativeManager::CallSetClipboardText(std::string_view a_strText, std::string_view a_strLabel,
                                         std::string_view a_strToast) {
    Queue("CallSetClipboardText", fmt::format("<root><Text>{}</Text><Label>{}</Label><Toast>{}</Toast></root>",
                                              a_strText, a_strLabel, a_strToast));
}

void NativeManager::CallMediaScanFile(std::string a_strPath) {
    Queue("CallMediaScanFile", std::move(a_strPath));
}

void NativeManager::CallShareImage(std::string_view a_strPath) {
    Queue("CallShareImage", HString::ToXmlString("path", a_strPath));
}

void NativeManager::CallImageView(const std::string& a_strURL) {
    Phone::OpenURL(a_strURL);
}

void NativeManager::CallNAS() {
    // The routine needs the component as its host, so this creates it when there is none, which a
    // plain queued call does not.
    share().StartRoutine(QueueIfPermitted("CallNAS"));
}

void NativeManager::CallAdPOPcorn() {
    share().StartRoutine(QueueIfPermitted("CallAdPOPcorn"));
}

void NativeManager::CallTapjoy() {
    Queue("CallTapjoy");
}

void NativeManager::CallTNK() {
    share().StartRoutine(QueueIfPermitted("CallTNK"));
}

void NativeManager::CallCheckFreeChargeReward() {
    Queue("CallCheckFreeChargeReward");
}

// ---- From the Android layer

void NativeManager::OnPushInfo(const std::string& a_arg) {
    if (a_arg.empty()) return;
    // Push counts as enabled for exactly "Y"; a lower-case "y" turns it off.
    AppManager::current->OnPushInfo(TagText::Text(a_arg, "enable") == "Y", TagText::Text(a_arg, "key"),
                                    TagText::Text(a_arg, "uuid"));
}

void NativeManager::OnHomeDirPath(const std::string& a_arg) {
    GetAppData().device.strHomeDirPath = a_arg;
}

void NativeManager::OnCaptureDirPath(const std::string& a_arg) {
    GetAppData().device.strCaptureDirPath = a_arg;
}

void NativeManager::OnAppVersion(const std::string& a_arg) {
    GetAppData().appValue.strAppVer = a_arg;
}

void NativeManager::OnDiskFreeSpace(const std::string& a_arg) {
    GetAppData().device.lDiskFreeSpace = HString::ToAtol(a_arg);
}

void NativeManager::OnRecCode(const std::string& a_arg) {
    GetAppData().device.strRecCode = a_arg;
}

void NativeManager::OnReceiveFreeCash(const std::string& a_arg) {
    // Wrapped in a root element, so AppManager gets one enclosing tag around whatever the layer
    // sent.
    AppManager::current->OnReceiveFreeCash(HString::ToXmlString("root", a_arg));
}

void NativeManager::OnPause() {
    if (AppScreens* screens = AppScreens::Find()) screens->OnPause();
}

void NativeManager::OnResume() {
    if (AppScreens* screens = AppScreens::Find()) screens->OnResume();
    // AppManager must exist by the time the layer reports a resume, while the screens may still be
    // absent.
    AppManager::current->OnResume();
}

void NativeManager::OnShowLoadingPopup(const std::string& a_arg) {
    // Anything but "1", the empty text included, hides the popup.
    a_arg == "1" ? Dialogs::ShowLoading() : Dialogs::HideLoading();
}

void NativeManager::OnReceiveYesNoAlert(const std::string& a_arg) {
    Notify(m_cbYesNoAlert, a_arg == "1");
}

void NativeManager::OnKakaoLoginInfo(const std::string& a_arg) {
    // The field is emptied before the call, so a callback that starts another login can store its
    // successor without losing it.
    Notify(std::exchange(m_cbKakaoLogin, nullptr), a_arg);
}

void NativeManager::OnTwitterLinkResult(const std::string& a_arg) {
    Notify(std::exchange(m_cbTwitterLink, nullptr), a_arg);
}

void NativeManager::OnSelectImage(const std::string& a_arg) {
    // Stays set after the answer, so later picks report to the same callback until its owner
    // replaces it.
    Notify(m_cbSelectImage, TagText::Text(a_arg, "p"));
}

}  // namespace seoga
