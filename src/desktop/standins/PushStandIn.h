#pragma once

#include <set>
#include <vector>

#include "platform/phone/PushSdk.h"

namespace seoga {

/// Gives the device a token and notes its topics, which needs the network. No message ever arrives.
class PushStandIn : public PushSdk {
public:
    /// Made up on first use, and the same from run to run.
    static std::string Token();

    void SetTokenListener(std::function<void(std::string)> a_cb) override;
    void CheckAndFixDependencies(Completion a_cb) override;
    void LogEvent(std::string_view a_strName) override { ltEvents.emplace_back(a_strName); }
    void Subscribe(const std::string& a_strTopic, Completion a_cb) override;
    void Unsubscribe(const std::string& a_strTopic, Completion a_cb) override;

    /// What this run has subscribed to, and logged.
    std::set<std::string> topics;
    std::vector<std::string> ltEvents;
};

}  // namespace seoga
