/*
 * Brings the push topic subscription in line with the user's switch. OnStart asks the push service
 * to check its dependencies, and success sets m_bInit, without which InitTopics does nothing. A
 * first alignment follows at once, and a new token starts another for a signed-in user. InitTopics
 * compares the wanted state with the last confirmed one and calls the service only when they
 * differ.
 */
#include "app/FirebaseManager.h"

#include "app/OnMainThread.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/settings/Config.h"
#include "engine/templates/Describe.h"
#include "platform/Log.h"
#include "platform/Phone.h"
#include "platform/phone/PushSdk.h"

namespace seoga {
namespace {

/// The last state that the service confirmed.
constexpr std::string_view kSubscribedKey = "TOPIC_SUBSCRIBED";
constexpr std::string_view kLatestTokenKey = "PUSH_KEY_LATEST";

// Wraps the task in a routine that the manager can start, and drops its result.
Routine AlignTopics(FirebaseManager* a_pManager) {
    co_await a_pManager->InitTopics();
}

}  // namespace

DESCRIBE(FirebaseManager, Component) {}

void FirebaseManager::OnCreate() {
    if (m_instance) return GetNode().Destroy();
    m_instance.Set(this);
}

void FirebaseManager::OnStart() {
    PushSdk* const sdk = Phone::Find<PushSdk>();
    // A missing service takes the same path as a failed check, so m_bInit stays false.
    if (!sdk) return OnDependenciesChecked("no push service");
    sdk->SetTokenListener(OnMainThread(this, &FirebaseManager::OnTokenReceived));
    sdk->CheckAndFixDependencies(OnMainThread(this, &FirebaseManager::OnDependenciesChecked));
}

void FirebaseManager::OnDependenciesChecked(const std::optional<std::string>& a_strFailure) {
    if (a_strFailure) return Log::Warning("Could not resolve all Firebase dependencies: {}", *a_strFailure);
    m_bInit = true;
    Phone::Find<PushSdk>()->LogEvent(PushSdk::kEventAppOpen);
    StartInitTopics();
}

void FirebaseManager::OnTokenReceived(const std::string& a_strToken) {
    // The same token again changes nothing, so it starts no new alignment.
    if (a_strToken == DataManager::GetString(kLatestTokenKey)) return;
    DataManager::SetString(kLatestTokenKey, a_strToken);
    if (GetAppData().user.nUserNo > 0) StartInitTopics();
}

void FirebaseManager::StartInitTopics() {
    if (m_instance) m_instance->StartRoutine(AlignTopics(m_instance));
}

Task<HKeyValueData::Ptr> FirebaseManager::InitTopics() {
    if (!m_bInit || DataManager::GetString(PushSdk::kTokenKey).empty()) co_return nullptr;
    const bool wanted = DataManager::GetBool(PrefKey::kPushOn, true);
    // The defaults differ on purpose of a first run: the switch counts as on and the subscription
    // as absent, so a new device subscribes. Once both are true, or both false, no call is made.
    if (wanted == DataManager::GetBool(kSubscribedKey, false)) co_return nullptr;

    // Shared with the callback, so the flag stays valid for it even if this coroutine has ended
    // before the service answers.
    const auto answered = std::make_shared<bool>(false);
    const auto onAnswer = OnMainThread(this, [wanted, answered](const std::optional<std::string>& a_strFailure) {
        *answered = true;
        // A failure leaves the stored state untouched, so the next call sees the difference and
        // tries again. On success the value asked for is stored, even if the switch has moved
        // since.
        if (a_strFailure) return Log::Warning("InitTopics => {}", *a_strFailure);
        DataManager::SetBool(kSubscribedKey, wanted);
        GetAppData().option.bPushEnable = wanted;
    });
    const std::string topic = Config::GetString("FIREBASE_MAIN_TOPIC");
    PushSdk& sdk = *Phone::Find<PushSdk>();
    wanted ? sdk.Subscribe(topic, onAnswer) : sdk.Unsubscribe(topic, onAnswer);

    // Waits for an answer of either kind; a failure ends the wait as well.
    co_await Until([&] { return *answered; });
    co_return Topics;
}

}  // namespace seoga
