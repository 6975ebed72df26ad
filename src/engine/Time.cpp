/*
 * Holds the time values that stay fixed during a frame. BeginFrame reads the clock once and
 * derives the deltas, game time and due fixed steps from it, while RealNow reads the clock at
 * every call. A new scale takes effect at the next BeginFrame.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/PerRun.h"
#include "platform/Clock.h"

namespace seoga::Time {
namespace {

struct FrameTime {
    double dLastFrameAt = Clock::Seconds();
    double dNow = 0;
    double dUnsteppedTime = 0;
    float fDelta = 0;
    float fUnscaledDelta = 0;
    float fScale = 1;
    std::uint64_t lFrameCount = 0;
};

}  // namespace

float Delta() {
    return PerRun<FrameTime>().fDelta;
}

double Now() {
    return PerRun<FrameTime>().dNow;
}

float UnscaledDelta() {
    return PerRun<FrameTime>().fUnscaledDelta;
}

double RealNow() {
    return Clock::Seconds();
}

float Scale() {
    return PerRun<FrameTime>().fScale;
}

void SetScale(float a_fScale) {
    PerRun<FrameTime>().fScale = std::max(a_fScale, 0.0f);
}

std::uint64_t FrameCount() {
    return PerRun<FrameTime>().lFrameCount;
}

void Start() {
    // Making the object is enough: dLastFrameAt reads the clock as it is built.
    PerRun<FrameTime>();
}

int BeginFrame() {
    FrameTime& time = PerRun<FrameTime>();
    const double now = Clock::Seconds();
    // The lower bound keeps time from running backwards.
    const double elapsed = std::clamp(now - time.dLastFrameAt, 0.0, double(kMaxDelta));
    time.dLastFrameAt = now;
    time.fUnscaledDelta = float(elapsed);
    time.fDelta = float(elapsed * time.fScale);
    time.dNow += elapsed * time.fScale;
    ++time.lFrameCount;

    time.dUnsteppedTime += elapsed * time.fScale;
    // The remainder carries over. With 0.01 left and 0.035 added, 0.045 gives 2 steps of 0.02 and
    // leaves 0.005.
    const int steps = int(time.dUnsteppedTime / kFixedStep);
    time.dUnsteppedTime -= steps * double(kFixedStep);
    return steps;
}

}  // namespace seoga::Time
