#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/Platform.h"

namespace seoga {

/// Runs the step when the present Platform ends, before the steps that were given earlier. Any thread.
void AtPlatformEnd(std::function<void()> a_cbEnd);

/// The present Platform's one T. It is made on first use, so that a run pays only for what it needs, and ends with
/// the Platform. Throws without a Platform. Any thread.
template <class T>
T& Service() {
    static std::mutex mutex;
    static std::atomic<T*> pCurrent;
    if (T* current = pCurrent) return *current;

    const std::scoped_lock lock(mutex);
    if (!pCurrent) {
        const auto service = std::make_shared<T>();
        AtPlatformEnd([service] { pCurrent = nullptr; });
        pCurrent = service.get();
    }
    return *pCurrent;
}

/// The clock and chance also work without a Platform, so they are not services: each Platform sets them afresh.
void RestartClock(const PlatformOptions& a_options);
void RestartRandom(const PlatformOptions& a_options);

}  // namespace seoga
