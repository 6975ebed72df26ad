#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace seoga {

/// The bridge to the Android layer, on the node "NativeManager". Calls are queued and go out once a frame, in order;
/// those queued before its first frame are dropped. The layer's messages arrive by name. Main thread only.
class NativeManager : public Component {
public:
    using CallbackFuncBool = std::function<void(bool)>;
    using CallbackFuncString = std::function<void(const std::string&)>;

    static constexpr const char* kNodeName = "NativeManager";
    static inline const std::vector<std::string> AndroidPermissionsRequest = {"android.permission.READ_PHONE_STATE",
                                                                              "android.permission.GET_ACCOUNTS"};

    static inline Current<NativeManager> current;
    static NativeManager& share();
    static NativeManager& Init() { return share(); }

    static void CallGameLoadComplete();
    static void CallInitAds();
    static void CallUserLogin(std::string a_strUserNo);
    /// Leaves the app.
    static void CallBackButtonInMain();

    static void CallToast(std::string a_strText);
    static void CallSimpleAlert(std::string a_strMessage);
    static void CallYesNoAlert(std::string_view a_strMessage, std::string_view a_strYes, std::string_view a_strNo,
                               CallbackFuncBool a_cb);
    static void CallSetClipboardText(std::string_view a_strText, std::string_view a_strLabel,
                                     std::string_view a_strToast);
    /// Tells the gallery of a picture that was just saved.
    static void CallMediaScanFile(std::string a_strPath);
    static void CallShareImage(std::string_view a_strPath);
    /// Opens the address in the browser, at once.
    static void CallImageView(const std::string& a_strURL);

    /// @name Offerwalls. All but Tapjoy first ask for their permissions, and show an alert without them.
    /// @{
    static void CallNAS();
    static void CallAdPOPcorn();
    static void CallTapjoy();
    static void CallTNK();
    static void CallCheckFreeChargeReward();
    /// @}

    /// These two are called once.
    CallbackFuncString m_cbKakaoLogin;
    CallbackFuncString m_cbTwitterLink;
    CallbackFuncString m_cbSelectImage;

private:
    friend Description<NativeManager>;

    void OnStart() override;
    void OnUpdate() override;

    void OnPushInfo(const std::string& a_arg);
    void OnHomeDirPath(const std::string& a_arg);
    void OnCaptureDirPath(const std::string& a_arg);
    void OnAppVersion(const std::string& a_arg);
    void OnDiskFreeSpace(const std::string& a_arg);
    void OnRecCode(const std::string& a_arg);
    void OnReceiveFreeCash(const std::string& a_arg);
    void OnPause();
    void OnResume();
    void OnShowLoadingPopup(const std::string& a_arg);
    void OnReceiveYesNoAlert(const std::string& a_arg);
    void OnKakaoLoginInfo(const std::string& a_arg);
    void OnTwitterLinkResult(const std::string& a_arg);
    void OnSelectImage(const std::string& a_arg);

    CallbackFuncBool m_cbYesNoAlert;
};

}  // namespace seoga
