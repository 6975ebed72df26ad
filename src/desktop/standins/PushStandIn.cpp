/*
 * Plays the push service on this machine: the token is made here and kept in Preferences, topics
 * are kept in a set, and completions run through RaiseOffThread with an error text or nothing.
 */
#include "desktop/standins/PushStandIn.h"

#include "desktop/standins/StandInRules.h"
#include "platform/Crypto.h"
#include "platform/Http.h"
#include "platform/Preferences.h"

namespace seoga {
namespace {

constexpr std::size_t kTokenBytes = 16;

/// Reports whether a request gets through.
bool Complete(PushSdk::Completion a_cb) {
    const bool reachable = Network::IsReachable();
    RaiseOffThread(
        std::bind_front(std::move(a_cb), reachable ? std::nullopt : std::optional<std::string>("no network")));
    return reachable;
}

}  // namespace

std::string PushStandIn::Token() {
    // The token is stored before it is returned, so later calls read the same one: the prefix and
    // 32 hex digits from 16 bytes.
    if (!Preferences::Has(kTokenKey))
        Preferences::SetString(kTokenKey, "desktop-" + Crypto::ToHex(Crypto::RandomBytes(kTokenBytes)));
    return Preferences::GetString(kTokenKey);
}

void PushStandIn::SetTokenListener(std::function<void(std::string)> a_cb) {
    RaiseOffThread(std::bind_front(std::move(a_cb), Token()));
}

void PushStandIn::CheckAndFixDependencies(Completion a_cb) {
    // Succeeds even without a network; nullopt stands for no error.
    RaiseOffThread(std::bind_front(std::move(a_cb), std::nullopt));
}

void PushStandIn::Subscribe(const std::string& a_strTopic, Completion a_cb) {
    if (Complete(std::move(a_cb))) topics.insert(a_strTopic);
}

void PushStandIn::Unsubscribe(const std::string& a_strTopic, Completion a_cb) {
    if (Complete(std::move(a_cb))) topics.erase(a_strTopic);
}

}  // namespace seoga
