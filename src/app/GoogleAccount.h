#pragma once

#include <optional>

#include "core/HRunnable.h"
#include "engine/scene/Component.h"
#include "platform/phone/SignInPlugin.h"

namespace seoga {

/// Google sign-in, one request at a time. A request made while signed in or while another is pending is ignored, and
/// never called back. Main thread only.
class GoogleAccount : public Component {
public:
    /// The account is null unless the result is true, and lasts for the call.
    using Callback = HRunnable::Func<bool, const GoogleSignInUser*>;

    /// Made on first use.
    static GoogleAccount& current();

    void SignIn(Callback a_cb);
    void SignInSilently(Callback a_cb);
    void GamesSignIn(Callback a_cb);
    void SignOut();
    void Disconnect();

private:
    using Operation = void (SignInPlugin::*)(const SignInPlugin::Configuration&, SignInPlugin::Completion);

    void OnAttach() override { m_instance.Set(this); }
    /// Logs the refusal.
    bool IsLocked(std::string_view a_strOperation) const;
    void Begin(Operation a_operation, bool a_bUseGameSignIn, std::string_view a_strLogLine, Callback a_cb);
    void End(void (SignInPlugin::*a_operation)(), std::string_view a_strOperation);
    void OnAuthenticationFinished(const SignInPlugin::Outcome& a_outcome);

    static inline Current<GoogleAccount> m_instance;
    bool m_bIsLogin = false;
    /// Holds a value, if only an empty callback, while a request is pending.
    std::optional<Callback> m_cb;
};

}  // namespace seoga
