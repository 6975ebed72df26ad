#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace seoga {

/// The push-messaging and analytics service. It is called on the main thread, and calls back on any.
class PushSdk {
public:
    /// Gets the reason of a failure, and none after a success.
    using Completion = std::function<void(std::optional<std::string> a_strFailure)>;

    static constexpr std::string_view kEventAppOpen = "app_open";
    /// The preference in which the service keeps the device's token.
    static constexpr std::string_view kTokenKey = "PushToken";

    virtual ~PushSdk() = default;

    virtual void SetTokenListener(std::function<void(std::string a_strToken)> a_cb) = 0;
    virtual void CheckAndFixDependencies(Completion a_cb) = 0;
    virtual void LogEvent(std::string_view a_strName) = 0;
    virtual void Subscribe(const std::string& a_strTopic, Completion a_cb) = 0;
    virtual void Unsubscribe(const std::string& a_strTopic, Completion a_cb) = 0;
};

}  // namespace seoga
