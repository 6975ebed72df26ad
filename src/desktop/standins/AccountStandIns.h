#pragma once

#include <vector>

#include "platform/phone/SignInPlugin.h"
#include "platform/phone/TwitterPlugin.h"

namespace seoga {

/// A chooser of two made-up accounts. The one chosen signs in silently until it is signed out.
class SignInStandIn : public SignInPlugin {
public:
    static inline const GoogleSignInUser kFirstAccount{"haneul@example.com", "하늘"};
    static inline const GoogleSignInUser kOtherAccount{"bada@example.com", "바다"};

    void SignIn(const Configuration& a_configuration, Completion a_cb) override;
    void SignInSilently(const Configuration& a_configuration, Completion a_cb) override;
    void SignOut() override;
    void Disconnect() override { SignOut(); }
};

/// A login and a post to confirm. Nothing leaves the machine.
class TwitterStandIn : public TwitterPlugin {
public:
    struct Post {
        std::string strText;
        Bytes picture;
    };

    void Init(const std::string& a_strConsumerKey, const std::string& a_strConsumerSecret,
              const std::string& a_strCallbackScheme, Events a_events) override;
    bool IsLoggedIn() const override;
    void ShowLoginDialog() override;
    void Logout() override;
    void PostStatusUpdate(const std::string& a_strText, ByteView a_picture) override;

    /// What the person confirmed.
    std::vector<Post> ltPosts;

private:
    Events m_events;
};

}  // namespace seoga
