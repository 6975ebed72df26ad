#pragma once

#include <cstdint>

/// The frame's time. Main thread only.
namespace seoga::Time {

inline constexpr float kFixedStep = 1.0f / 50;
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
