/*
 * Signs the user in and out through the platform's plugin. The three sign-in calls pass the same
 * checks and go on to Begin, which stores the callback and starts the plugin;
 * OnAuthenticationFinished logs the outcome and hands it on. The stored callback doubles as the
 * lock, so it must be set before the plugin starts and cleared when the request ends.
 */
#include "app/GoogleAccount.h"

#include "app/OnMainThread.h"
#include "data/settings/Config.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"
#include "platform/Phone.h"
#include "ui/Notify.h"

namespace seoga {

GoogleAccount& GoogleAccount::current() {
    // OnAttach records the new component in m_instance, so later calls find it instead of making
    // another node.
    return m_instance ? *m_instance : *Scene::CreateNode("GoogleAccount")->AddComponent<GoogleAccount>();
}

void GoogleAccount::SignIn(Callback a_cb) {
    if (m_bIsLogin || IsLocked("SignIn")) return;
    Begin(&SignInPlugin::SignIn, false, "Calling SignIn", std::move(a_cb));
}

void GoogleAccount::SignInSilently(Callback a_cb) {
    if (m_bIsLogin || IsLocked("SignInSilently")) return;
    Begin(&SignInPlugin::SignInSilently, false, "Calling SignIn Silently", std::move(a_cb));
}

// Uses the same plugin operation as SignIn; the flag turns on the games sign-in and leaves out the
// ID token.
void GoogleAccount::GamesSignIn(Callback a_cb) {
    if (m_bIsLogin || IsLocked("GamesSignIn")) return;
    Begin(&SignInPlugin::SignIn, true, "Calling Games SignIn", std::move(a_cb));
}

void GoogleAccount::SignOut() {
    End(&SignInPlugin::SignOut, "SignOut");
}

void GoogleAccount::Disconnect() {
    End(&SignInPlugin::Disconnect, "Disconnect");
}

bool GoogleAccount::IsLocked(std::string_view a_strOperation) const {
    if (m_cb) Log::Info("GoogleAccount / On{} => Locking", a_strOperation);
    return m_cb.has_value();
}

void GoogleAccount::Begin(Operation a_operation, bool a_bUseGameSignIn, std::string_view a_strLogLine, Callback a_cb) {
    m_cb = std::move(a_cb);
    Log::Write(Log::Level::Info, a_strLogLine);

    const auto finish = OnMainThread(this, &GoogleAccount::OnAuthenticationFinished);
    SignInPlugin* const plugin = Phone::Find<SignInPlugin>();
    // A missing plugin is reported through the usual ending, which releases the lock and calls
    // back.
    if (!plugin) return finish(SignInPlugin::Failure{.strMessage = "no sign-in service"});
    (plugin->*a_operation)({.strWebClientID = Config::GetString("GOOGLE_LOGIN_ID"),
                            .bRequestIdToken = !a_bUseGameSignIn,
                            .bUseGameSignIn = a_bUseGameSignIn},
                           finish);
}

void GoogleAccount::End(void (SignInPlugin::*a_operation)(), std::string_view a_strOperation) {
    // Being signed in means that a plugin was found earlier, which is why it is used below without
    // a null check.
    if (!m_bIsLogin || IsLocked(a_strOperation)) return;
    Log::Info("Calling {}", a_strOperation);
    (Phone::Find<SignInPlugin>()->*a_operation)();
    // Cleared at once, without waiting for the plugin, so a new sign-in can follow directly.
    m_bIsLogin = false;
}

void GoogleAccount::OnAuthenticationFinished(const SignInPlugin::Outcome& a_outcome) {
    // The outcome is a user, a failure or neither, and neither means that the user cancelled. A
    // failure with status 0 carries no service code and is logged as unexpected.
    const auto* user = std::get_if<GoogleSignInUser>(&a_outcome);
    const auto* failure = std::get_if<SignInPlugin::Failure>(&a_outcome);
    if (user)
        Log::Info("Welcome: {}!", user->DisplayName);
    else if (!failure)
        Log::Info("Canceled");
    else if (failure->nStatus != 0)
        Log::Warning("Got Error: {} {}", failure->nStatus, failure->strMessage);
    else
        Log::Warning("Got Unexpected Exception?!?{}", failure->strMessage);

    if (user) m_bIsLogin = true;
    // The callback is taken out of m_cb before it runs, which releases the lock first. A callback
    // told that SignInSilently failed can therefore call SignIn straight away.
    Notify(std::exchange(m_cb, std::nullopt).value_or(nullptr), user != nullptr, user);
}

}  // namespace seoga
