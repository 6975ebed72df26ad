#pragma once

#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace seoga {

class Component;

/// Steps the started routines, for the frame loop and for Component.
class RoutineRunner {
public:
    /// Runs the routine up to its first wait; a paused one then waits until its owner's routines go on.
    RoutineId Start(const Component& a_owner, Routine a_routine, bool a_bPaused = false);
    /// A routine that is stopped while it runs goes on to its next wait.
    void Stop(RoutineId a_id);
    void StopAll(const Component& a_owner);
    /// The owner's routines are not resumed until GoOn, and the time between does not count in their waits.
    void Pause(const Component& a_owner);
    void GoOn(const Component& a_owner);
    bool IsRunning(RoutineId a_id) const;

    void Resume(Wait::Phase a_phase);
    /// Frees the routines that ended or were stopped. Never called from inside one.
    void Sweep();

private:
    friend class Wait;

    struct Started {
        RoutineId id;
        const Component* pOwner;
        Routine routine;
        std::coroutine_handle<> waiter;
        Wait::Phase phase = Wait::Phase::Update;
        std::function<bool()> isOver;
        std::optional<Wait::Deadline> deadline;
        std::uint64_t lWaitingSinceFrame = 0;
        bool bEnded = false;
        bool bPaused = false;
        /// Both clocks, since the wait that the routine reaches after its pause began may follow either.
        double pausedAtGame = 0;
        double pausedAtReal = 0;
    };

    static void MarkPaused(Started& a_started);

    void Step(Started& a_started);

    std::vector<std::unique_ptr<Started>> m_ltStarted;
    Started* m_pStepping = nullptr;
    std::uint64_t m_lLastId = 0;
};

}  // namespace seoga
