/*
 * Sends a left press and release through SDL's event queue from a thread of its own, so that the
 * loop under test meets them like real input.
 */
#include "Finger.h"

#include <chrono>

#include <SDL.h>

namespace seoga::bench {
namespace {

void Push(Uint32 a_nType, int a_nX, int a_nY) {
    SDL_Event event{};
    event.button.type = a_nType;
    event.button.timestamp = SDL_GetTicks();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = a_nType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = a_nX;
    event.button.y = a_nY;
    SDL_PushEvent(&event);
}

}  // namespace

// The thread uses m_dReleasedAt, which is declared before m_thread and so is ready first and
// destroyed last.
Finger::Finger(int a_nX, int a_nY, double a_dDelaySeconds, std::function<double()> a_clock)
    : m_thread([this, a_nX, a_nY, a_dDelaySeconds, clock = std::move(a_clock)] {
          using Seconds = std::chrono::duration<double>;
          std::this_thread::sleep_for(Seconds(a_dDelaySeconds));
          Push(SDL_MOUSEBUTTONDOWN, a_nX, a_nY);
          std::this_thread::sleep_for(Seconds(kHoldSeconds));
          // Stored before the push, so whoever sees the release event also finds its time.
          m_dReleasedAt = clock();
          Push(SDL_MOUSEBUTTONUP, a_nX, a_nY);
      }) {}

Finger::~Finger() = default;

std::optional<double> Finger::ReleasedAt() const {
    // Read once, so that test and result agree.
    const double at = m_dReleasedAt;
    return at < 0 ? std::nullopt : std::optional(at);
}

}  // namespace seoga::bench
