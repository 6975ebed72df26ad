#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Bytes.h"

namespace seoga {

/// The Twitter client, which keeps its login from run to run. Main thread only, and so are its events.
class TwitterPlugin {
public:
    /// All must be set.
    struct Events {
        std::function<void()> onInitialized;
        std::function<void(const std::string& a_strScreenName)> onLoginSucceeded;
        std::function<void(const std::string& a_strError)> onLoginFailed;
        std::function<void(const std::optional<std::string>& a_strResult)> onRequestFinished;
        std::function<void(const std::string& a_strError)> onRequestFailed;
        std::function<void(bool a_bSucceeded)> onTweetSheetCompleted;
    };

    virtual ~TwitterPlugin() = default;

    /// Before anything else.
    virtual void Init(const std::string& a_strConsumerKey, const std::string& a_strConsumerSecret,
                      const std::string& a_strCallbackScheme, Events a_events) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ShowLoginDialog() = 0;
    virtual void Logout() = 0;
    /// The picture may be empty.
    virtual void PostStatusUpdate(const std::string& a_strText, ByteView a_picture) = 0;
};

}  // namespace seoga
