#pragma once

#include <chrono>

namespace seoga {

/// Marks work that goes on off the main thread, from when it is handed over until its result is published.
/// A virtual clock waits for such work, so that no timer overtakes it. Any thread.
class Activity {
public:
    Activity();
    Activity(const Activity&);
    Activity& operator=(const Activity&) = default;
    ~Activity();

    /// Blocks until no Activity lives; false when the real time ran out first.
    static bool WaitUntilIdle(std::chrono::milliseconds a_limit);
};

}  // namespace seoga
