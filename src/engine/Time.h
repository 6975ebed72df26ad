#pragma once

#include <cstdint>

/// The frame's time. Main thread only.
namespace seoga::Time {

/// One a frame at the pace the app asks for, so that the scheduler's passes, which follow the fixed steps, come once a
/// frame.
inline constexpr float kFixedStep = 1.0f / 60;
/// A longer frame counts as this long, so that a stall does not skip animations.
inline constexpr float kMaxDelta = 1.0f / 3;

/// Game time of this frame, and since the start: both follow the time scale.
float Delta();
double Now();

float UnscaledDelta();
/// Seconds since the start, read from the clock at this moment.
double RealNow();

float Scale();
void SetScale(float a_fScale);

std::uint64_t FrameCount();

/// For the frame loop: the run's time begins now, so that the first frame counts the time since, fixed steps too.
void Start();
/// For the frame loop: begins a frame and says how many fixed steps are due in it.
int BeginFrame();

}  // namespace seoga::Time
