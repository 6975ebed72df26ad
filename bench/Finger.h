#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace seoga::bench {

/// A finger on the window, on a thread of its own, as a person's reaches the program: through the window system's
/// event queue, at a moment of its own. After the delay it presses the point (in the window's points), holds it, and
/// lets go. Needs SDL's video running while it lives.
class Finger {
public:
    static constexpr double kHoldSeconds = 0.05;

    /// The clock gives seconds; the release is timed on it just before its event enters the queue.
    Finger(int a_nX, int a_nY, double a_dDelaySeconds, std::function<double()> a_clock);
    /// Waits for the finger to lift.
    ~Finger();
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;

    /// When the release was sent; none before. Any thread.
    std::optional<double> ReleasedAt() const;

private:
    std::atomic<double> m_dReleasedAt = -1;
    std::jthread m_thread;
};

}  // namespace seoga::bench
