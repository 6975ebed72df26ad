#pragma once

#include <span>
#include <vector>

#include "platform/Window.h"

/// What the person did in this frame. Positions are screen pixels from the bottom left. Main thread only.
namespace seoga::Input {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int nFinger = 0;
    Phase phase = Phase::Began;
    Vec2 vtPosition{};
};

/// The primary pointer is the mouse, or the first finger down. It never goes down and up in the same frame.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

std::span<const Touch> Touches();
/// While off, fingers beyond the first are ignored. On at first.
void SetMultiTouch(bool a_bEnabled);

bool BackPressed();
/// Hides this frame's back key from the steps that follow.
void ConsumeBack();

/// Queues an event as if it had come from the window.
void Post(InputEvent a_event);
bool HasQueuedEvents();

/// For the frame loop: applies this frame's share of the queue and returns it.
std::vector<InputEvent> BeginFrame();

}  // namespace seoga::Input
