#pragma once

#include <atomic>
#include <mutex>

namespace seoga {

namespace detail {
std::recursive_mutex& PerRunMutex();
void AtEndOfRun(void (*a_pfnRelease)());
/// Destroys every per-run object, the youngest first.
void EndRun();
}  // namespace detail

/// The one T of this run: made on first use, destroyed after the scene when the Engine ends. It takes the place of
/// a mutable static, so that the app can be started again within one process. Any thread.
template <class T>
T& PerRun() {
    static std::atomic<T*> instance = nullptr;
    if (T* existing = instance.load(std::memory_order_acquire)) return *existing;

    const std::scoped_lock lock(detail::PerRunMutex());
    if (!instance) {
        instance = new T();
        detail::AtEndOfRun([] {
            delete instance.load();
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace seoga
