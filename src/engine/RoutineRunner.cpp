/*
 * Drives routines from one wait to the next. Start runs a routine through Step until it suspends;
 * Wait::await_suspend then writes what it waits for into the record that m_pStepping names. Resume
 * goes through the records of one phase and steps those whose wait is over. Stopping or ending a
 * routine only sets bEnded, and Sweep later frees the marked records, so a record outlives the
 * step that is using it.
 */
#include "engine/RoutineRunner.h"

#include <algorithm>

#include "engine/Contain.h"
#include "engine/PerRun.h"
#include "engine/Time.h"

namespace seoga {
namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double kTimeTolerance = 1e-5;

Wait UntilTime(double (*a_pfnClock)(), float a_fSeconds) {
    // A wait of 0.5 begun at 2.0 ends at 1.99999 + 0.5, so a clock that has summed up to 2.499999
    // already counts as there.
    return Wait(Wait::Deadline{a_pfnClock, a_pfnClock() + a_fSeconds - kTimeTolerance});
}

}  // namespace

Wait NextFrame() {
    return Wait(Wait::Phase::Update);
}

Wait Seconds(float a_fSeconds) {
    return UntilTime(Time::Now, a_fSeconds);
}

Wait RealSeconds(float a_fSeconds) {
    return UntilTime(Time::RealNow, a_fSeconds);
}

Wait NextFixedStep() {
    return Wait(Wait::Phase::FixedStep);
}

Wait EndOfFrame() {
    return Wait(Wait::Phase::EndOfFrame);
}

void Wait::await_suspend(std::coroutine_handle<> a_waiter) {
    // Valid only while Step is resuming a routine, which is when a co_await can get here.
    RoutineRunner::Started& started = *PerRun<RoutineRunner>().m_pStepping;
    // This may be the handle of a task awaited inside the routine, so the next step goes straight
    // to the innermost one.
    started.waiter = a_waiter;
    started.phase = m_phase;
    started.isOver = std::move(m_isOver);
    started.deadline = m_deadline;
    started.lWaitingSinceFrame = Time::FrameCount();
}

RoutineId RoutineRunner::Start(const Component& a_owner, Routine a_routine, bool a_bPaused) {
    const RoutineId id{++m_lLastId};
    const std::coroutine_handle<> entry = a_routine.m_frame;
    // Each record has its own allocation, so this reference stays good when the routine starts
    // others and the list grows.
    Started& started =
        *m_ltStarted.emplace_back(std::make_unique<Started>(Started{id, &a_owner, std::move(a_routine), entry}));
    Step(started);
    // Paused only after the first step, so the pause is measured from a moment when the first
    // deadline is already set.
    if (a_bPaused && !started.bEnded) MarkPaused(started);
    return id;
}

void RoutineRunner::Stop(RoutineId a_id) {
    for (const auto& started : m_ltStarted)
        if (started->id == a_id) started->bEnded = true;
}

void RoutineRunner::StopAll(const Component& a_owner) {
    for (const auto& started : m_ltStarted)
        if (started->pOwner == &a_owner) started->bEnded = true;
}

void RoutineRunner::Pause(const Component& a_owner) {
    for (const auto& started : m_ltStarted)
        if (started->pOwner == &a_owner && !started->bEnded && !started->bPaused) MarkPaused(*started);
}

void RoutineRunner::GoOn(const Component& a_owner) {
    for (const auto& started : m_ltStarted) {
        if (started->pOwner != &a_owner || !std::exchange(started->bPaused, false)) continue;
        if (!started->deadline) continue;
        Wait::Deadline& deadline = *started->deadline;
        const double pausedAt = deadline.pfnClock == &Time::RealNow ? started->pausedAtReal : started->pausedAtGame;
        // Moves the end by the length of the pause. With an end of 10, a pause at 7 and a return
        // at 12, the end becomes 15 and 3 seconds are still left.
        deadline.end += deadline.pfnClock() - pausedAt;
    }
}

void RoutineRunner::MarkPaused(Started& a_started) {
    a_started.bPaused = true;
    a_started.pausedAtGame = Time::Now();
    a_started.pausedAtReal = Time::RealNow();
}

bool RoutineRunner::IsRunning(RoutineId a_id) const {
    return std::ranges::any_of(m_ltStarted,
                               [&](const auto& started) { return started->id == a_id && !started->bEnded; });
}

void RoutineRunner::Resume(Wait::Phase a_phase) {
    // By index, and only those that were there before: a routine may start others.
    for (std::size_t i = 0, count = m_ltStarted.size(); i < count; ++i) {
        Started& started = *m_ltStarted[i];
        if (started.bEnded || started.bPaused || started.phase != a_phase) continue;
        // A wait begun in this frame is not over in it, even if its routine started before this
        // phase ran. Fixed steps have no such check, since one frame may hold several.
        if (a_phase == Wait::Phase::Update && started.lWaitingSinceFrame == Time::FrameCount()) continue;

        bool isOver = false;
        started.bEnded = true;  // stays so when the condition throws
        Contain("Routine", [&] {
            // A deadline is compared with its own clock. A wait with neither deadline nor
            // condition is over as soon as its phase comes round.
            isOver = started.deadline ? started.deadline->pfnClock() >= started.deadline->end
                                      : !started.isOver || started.isOver();
            started.bEnded = false;
        });
        if (isOver) Step(started);
    }
}

void RoutineRunner::Step(Started& a_started) {
    // Steps nest when a routine starts another, so the outer record is put back for the waits that
    // the outer routine reaches afterwards.
    Started* const outer = std::exchange(m_pStepping, &a_started);
    a_started.waiter.resume();
    m_pStepping = outer;

    if (!a_started.routine.m_frame.done()) return;
    a_started.bEnded = true;
    // The coroutine stored its exception instead of letting it out of resume. await_resume throws
    // it again here, inside Contain.
    Contain("Routine", [&] { a_started.routine.await_resume(); });
}

void RoutineRunner::Sweep() {
    // The locals of a routine may start or stop others as they are destroyed, so the list is settled first.
    std::vector<std::unique_ptr<Started>> ended;
    for (auto& started : m_ltStarted)
        if (started->bEnded) ended.push_back(std::move(started));
    // The moved records left null pointers behind. Those go now, and the routines themselves are
    // destroyed when ended leaves scope.
    std::erase(m_ltStarted, nullptr);
}

}  // namespace seoga
