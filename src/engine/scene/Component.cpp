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
    if (IsDestroyed() || !m_pNode->IsActiveInScene()) return {};
    m_bHasRoutines = true;
    return PerRun<RoutineRunner>().Start(*this, std::move(a_routine));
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
        StopAllRoutines();
    } else if (!std::exchange(m_bCreated, true)) {
        PerRun<Stepper>().Add(*this);
        RunStep(&Component::OnCreate);
        if (IsDestroyed()) return;
    }

    const bool live = m_bEnabled && m_pNode->IsActiveInScene();
    if (live != std::exchange(m_bLive, live)) RunStep(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::FollowNodeDestroyed() {
    MarkDestroyed();
    StopAllRoutines();
}

}  // namespace seoga
