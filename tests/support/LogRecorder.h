/*
 * Collects log lines through a listener, under a mutex because lines may come from other threads
 * while a test reads. Readers get copies, never a view into the list.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace seoga {

/// Keeps what is logged while it lives.
class LogRecorder {
public:
    std::vector<std::string> Lines(Log::Level a_least = Log::Level::Info) const {
        const std::scoped_lock lock(m_mutex);
        std::vector<std::string> lines;
        for (const auto& [level, line] : m_ltLines)
            if (level >= a_least) lines.push_back(line);
        return lines;
    }

    bool Contains(std::string_view a_strText) const {
        // Lines takes the lock itself, so it must not be held here. Only lines of level Info and
        // above are searched.
        return std::ranges::any_of(Lines(), [&](const auto& line) { return line.find(a_strText) != line.npos; });
    }

    void Clear() {
        const std::scoped_lock lock(m_mutex);
        m_ltLines.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<Log::Level, std::string>> m_ltLines;
    // Declared last, so it starts listening after the mutex and the list exist and stops before
    // they go.
    Log::Listener m_listener{[this](Log::Level a_level, std::string_view a_strLine) {
        const std::scoped_lock lock(m_mutex);
        m_ltLines.emplace_back(a_level, a_strLine);
    }};
};

}  // namespace seoga
