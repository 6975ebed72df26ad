#pragma once

#include "platform/Log.h"

namespace seoga {

/// The one debug flag of the content manager and its parts.
struct ContentDebug {
    static inline bool DEBUG_MODE = false;

    template <class... Args>
    static void Trace(fmt::format_string<Args...> a_format, Args&&... a_args) {
        if (DEBUG_MODE) Log::Info(a_format, std::forward<Args>(a_args)...);
    }
};

}  // namespace seoga
