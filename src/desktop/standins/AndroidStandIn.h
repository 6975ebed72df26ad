#pragma once

#include <set>
#include <vector>

#include "platform/Phone.h"
#include "platform/phone/AndroidLayer.h"

namespace seoga {

/// Toasts, alerts, offerwalls and the way out of the app. It tells the bridge of the device at the start, of the push
/// token at each login, and of the window's focus as pause and resume.
class AndroidStandIn : public AndroidLayer {
public:
    struct Call {
        std::string strMethod;
        std::optional<std::string> strArgument;

        bool operator==(const Call&) const = default;
    };

    /// Needs the Engine.
    AndroidStandIn();

    void CallStatic(const std::string& a_strMethod, const std::optional<std::string>& a_strArgument) override;
    /// Sends the bridge one of the layer's messages.
    static void Send(std::string_view a_strMessage, std::string a_strArgument = "");

    /// Every call so far, in order.
    std::vector<Call> ltCalls;
};

/// Grants every permission but the refused ones, without asking.
class PermissionsStandIn : public Permissions {
public:
    bool IsGranted(const std::string& a_strPermission) const override { return !refused.contains(a_strPermission); }
    void Request(const std::string& a_strPermission) override { ltRequests.push_back(a_strPermission); }

    std::set<std::string> refused;
    std::vector<std::string> ltRequests;
};

/// Opens addresses in the desktop's browser, unless the run has no display.
class SystemStandIn : public SystemServices {
public:
    void OpenURL(const std::string& a_strURL) override;
    void Vibrate() override { ++nVibrations; }

    std::vector<std::string> ltOpenedURLs;
    int nVibrations = 0;
};

}  // namespace seoga
