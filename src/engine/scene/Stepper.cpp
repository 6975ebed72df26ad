/*
 * Takes components through their life: Add lists a new one, StartNewComponents starts it once it
 * is live, and Run gives steps to the started ones. Destruction has two stages: Bury keeps the
 * node in memory, and FreeDestroyed later runs its last steps and frees it. The lists hold plain
 * pointers, so a component must leave them before its node is freed.
 */
#include "engine/scene/Stepper.h"

#include "engine/PerRun.h"
#include "engine/RoutineRunner.h"
#include "engine/Time.h"

namespace seoga {

Stepper::Stepper() : m_pRoot(new Node("Scene")) {
    m_pRoot->RefreshActivity();
}

void Stepper::Add(Component& a_component) {
    m_ltCreated.push_back(&a_component);
    m_ltUnstarted.push_back(&a_component);
}

// The lists are walked by index throughout, because a step may create components.

void Stepper::StartNewComponents() {
    for (std::size_t i = 0; i < m_ltUnstarted.size(); ++i) {
        Component& component = *m_ltUnstarted[i];
        // A component that is not live stays listed, since only started ones are erased below, and
        // is tried again at the next call.
        if (!component.IsLive()) continue;
        component.m_bStarted = true;
        component.RunStep(&Component::OnStart);
    }
    std::erase_if(m_ltUnstarted, [](const Component* a_pComponent) { return a_pComponent->m_bStarted; });
}

void Stepper::Run(Step a_step) {
    // In the order of Step's values, which index this table.
    static constexpr void (Component::*kSteps[])() = {&Component::OnFixedUpdate, &Component::OnUpdate,
                                                      &Component::OnLateUpdate, &Component::OnQuit};
    for (std::size_t i = 0; i < m_ltCreated.size(); ++i) {
        Component& component = *m_ltCreated[i];
        // Quit also reaches components that are not live or were never started.
        if (a_step == Step::Quit || (component.m_bStarted && component.IsLive()))
            component.RunStep(kSteps[int(a_step)]);
    }
}

void Stepper::Bury(std::unique_ptr<Node> a_pNode) {
    m_ltBuried.push_back(std::move(a_pNode));
}

void Stepper::DestroyLater(Node& a_node, float a_fSeconds) {
    m_ltDoomed.push_back({&a_node, Time::Now() + a_fSeconds});
}

void Stepper::FreeDestroyed() {
    for (const Doomed& doomed : m_ltDoomed)
        if (doomed.node && doomed.dDueAt <= Time::Now()) doomed.node->Destroy();
    std::erase_if(m_ltDoomed, [](const Doomed& a_doomed) { return !a_doomed.node.GetIfAlive(); });

    // OnDestroy may bury further nodes; the size is read anew each time, so they get their steps
    // in this same loop.
    for (std::size_t i = 0; i < m_ltBuried.size(); ++i) RunDestructionSteps(*m_ltBuried[i]);
    PerRun<RoutineRunner>().Sweep();
    if (m_ltBuried.empty()) return;

    const auto isDestroyed = [](const Component* a_pComponent) { return a_pComponent->IsDestroyed(); };
    std::erase_if(m_ltCreated, isDestroyed);
    std::erase_if(m_ltUnstarted, isDestroyed);
    // The nodes die with the temporary, when m_ltBuried is already empty and their components have
    // left both lists.
    std::exchange(m_ltBuried, {});
}

void Stepper::RunDestructionSteps(const Node& a_node) {
    for (Component* component : a_node.GetComponentsInChildren<Component>(Include::Inactive)) {
        // The flag falls before the step runs, so OnDisable comes once, and only for a component
        // that was live.
        if (std::exchange(component->m_bLive, false)) component->RunStep(&Component::OnDisable);
        if (component->m_bCreated) component->RunStep(&Component::OnDestroy);
    }
}

void Stepper::DestroyScene() {
    // Youngest first, since the screens stand on the singletons; and again, if a destruction step makes a new one.
    do {
        while (m_pRoot->ChildCount() > 0) m_pRoot->Child(m_pRoot->ChildCount() - 1)->Destroy();
        FreeDestroyed();
    } while (m_pRoot->ChildCount() > 0);
}

}  // namespace seoga
