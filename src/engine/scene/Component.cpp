/*
 * Turns the node's activity and the component's own flag into lifecycle steps and routine control.
 * FollowNode does this by comparing the present state with m_bCreated and m_bLive, so calling it
 * again without a change repeats no step.
 */
#include "engine/scene/Component.h"

#include "engine/PerRun.h"
#include "engine/RoutineRunner.h"
#include "engine/scene/Stepper.h"
#include "platform/Log.h"

namespace seoga {

void Component::SetEnabled(bool a_bEnabled) {
    m_bEnabled = a_bEnabled;
    FollowNode();
}

RoutineId Component::StartRoutine(Routine a_routine) {
    if (IsDestroyed()) return {};
    const bool paused = !m_pNode->IsActiveInScene();
    // A node that is off takes a routine only if a pause is the cause and the component was
    // already created.
    if (paused && !(m_bCreated && m_pNode->IsPausedInScene())) return {};
    m_bHasRoutines = true;
    return PerRun<RoutineRunner>().Start(*this, std::move(a_routine), paused);
}

void Component::StopRoutine(RoutineId a_id) {
    PerRun<RoutineRunner>().Stop(a_id);
}

void Component::StopAllRoutines() {
    if (std::exchange(m_bHasRoutines, false)) PerRun<RoutineRunner>().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineId a_id) const {
    return PerRun<RoutineRunner>().IsRunning(a_id);
}

void Component::RunStep(void (Component::*a_step)()) {
    try {
        (this->*a_step)();
    } catch (const std::exception& failure) {
        Log::Error("{} : {}", m_pNode->Name(), failure.what());
    }
}

void Component::FollowNode() {
    if (IsDestroyed()) return;
    if (!m_pNode->IsActiveInScene()) {
        if (!m_pNode->IsPausedInScene())
            StopAllRoutines();
        else if (m_bHasRoutines)
            PerRun<RoutineRunner>().Pause(*this);
    } else if (!std::exchange(m_bCreated, true)) {
        PerRun<Stepper>().Add(*this);
        RunStep(&Component::OnCreate);
        if (IsDestroyed()) return;
    } else if (m_bHasRoutines) {
        PerRun<RoutineRunner>().GoOn(*this);
    }

    // Activity is read afresh because OnCreate may have switched the node off. m_bLive changes
    // before the step runs, so a nested call does not repeat it.
    const bool live = m_bEnabled && m_pNode->IsActiveInScene();
    if (live != std::exchange(m_bLive, live)) RunStep(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::FollowNodeDestroyed() {
    // Marked first, so that StartRoutine refuses from here on.
    MarkDestroyed();
    StopAllRoutines();
}

}  // namespace seoga
