#pragma once

#include <functional>
#include <string>
#include <variant>

namespace seoga {

struct GoogleSignInUser {
    std::string Email;
    std::string DisplayName;
};

/// The Google sign-in service. It is called on the main thread, and calls back on any.
class SignInPlugin {
public:
    struct Configuration {
        std::string strWebClientID;
        bool bRequestEmail = true;
        bool bRequestIdToken = true;
        bool bUseGameSignIn = false;
    };

    struct Canceled {};
    struct Failure {
        /// 0 when the service names no error of its own.
        int nStatus = 0;
        std::string strMessage;
    };
    using Outcome = std::variant<GoogleSignInUser, Canceled, Failure>;
    using Completion = std::function<void(Outcome)>;

    virtual ~SignInPlugin() = default;

    /// Shows the account chooser.
    virtual void SignIn(const Configuration& a_configuration, Completion a_cb) = 0;
    /// Succeeds only for an account that the app has been granted before.
    virtual void SignInSilently(const Configuration& a_configuration, Completion a_cb) = 0;
    virtual void SignOut() = 0;
    /// Signs out and revokes the app's grant.
    virtual void Disconnect() = 0;
};

}  // namespace seoga
