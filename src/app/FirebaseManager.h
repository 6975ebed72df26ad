#pragma once

#include "core/HKeyValueData.h"
#include "engine/scene/Component.h"

namespace seoga {

/// Keeps the device's subscription to the push topic in line with the user's switch, on the start scene.
/// Main thread only; the service's events are brought there.
class FirebaseManager : public Component {
public:
    /// The first one made; any further one destroys its node.
    static FirebaseManager* Find() { return m_instance; }

    /// Gives Topics after asking the service, whatever that said, and null when there was nothing to do.
    Task<HKeyValueData::Ptr> InitTopics();
    /// InitTopics, for a caller that does not wait. Does nothing without a manager.
    static void StartInitTopics();

    const HKeyValueData::Ptr Topics = std::make_shared<HKeyValueData>();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDependenciesChecked(const std::optional<std::string>& a_strFailure);
    void OnTokenReceived(const std::string& a_strToken);

    static inline Current<FirebaseManager> m_instance;
    bool m_bInit = false;
};

}  // namespace seoga
