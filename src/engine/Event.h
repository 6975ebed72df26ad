#pragma once

#include <functional>
#include <string>
#include <vector>

namespace seoga {

/// Calls the handlers that a template bound, then the listeners added by code. Main thread only.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// The name is the handler's, by which a driver script finds the control.
    void AddListener(Callback a_callback, std::string a_strName = "") {
        m_ltEntries.push_back({std::move(a_callback), std::move(a_strName), false});
    }
    /// A listener that RemoveAllListeners leaves in place.
    void Bind(Callback a_callback, std::string a_strName) {
        m_ltEntries.push_back({std::move(a_callback), std::move(a_strName), true});
    }
    void RemoveAllListeners() {
        std::erase_if(m_ltEntries, [](const Entry& a_entry) { return !a_entry.bBound; });
    }

    /// A listener may change the listeners; that counts from the next call.
    void Invoke(Args... a_args) const {
        for (const Entry& entry : std::vector(m_ltEntries)) entry.callback(a_args...);
    }

    std::vector<std::string> HandlerNames() const {
        std::vector<std::string> names;
        for (const Entry& entry : m_ltEntries)
            if (!entry.strName.empty()) names.push_back(entry.strName);
        return names;
    }

private:
    struct Entry {
        Callback callback;
        std::string strName;
        bool bBound;
    };
    std::vector<Entry> m_ltEntries;
};

}  // namespace seoga
