#pragma once

#include "engine/Routine.h"
#include "engine/scene/Node.h"

namespace seoga {

class DrawList;
struct DrawState;

/// Lists the fields and handlers that templates and named messages may use; see templates/Describe.h.
/// A component with private ones befriends it.
template <class T>
struct Description;

/// Behaviour or a look, on a node. An exception from a step is logged and ends only that step. Main thread only.
class Component : public Object {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *m_pNode; }
    template <class T>
    Ref<T> GetComponent() const {
        return m_pNode->GetComponent<T>();
    }

    /// A disabled component gets no steps and is not drawn; its routines go on.
    void SetEnabled(bool a_bEnabled);
    bool IsEnabled() const { return m_bEnabled; }
    /// Enabled, on a node that is active in the scene, and not destroyed.
    bool IsLive() const { return m_bLive && !IsDestroyed(); }

    /// Runs the routine up to its first wait. It stops when the node is switched off or destroyed, and does not start
    /// on such a node. While the node is paused (Node::Pause) it waits, and one started then waits after its first
    /// step, until the node is switched on again.
    RoutineId StartRoutine(Routine a_routine);
    void StopRoutine(RoutineId a_id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId a_id) const;

    /// @name For the components that make up the picture. None of these may change the tree.
    /// @{
    /// Before the children are laid out, and after.
    virtual void OnLayOutChildren() {}
    virtual void OnChildrenLaidOut() {}
    /// Changes how this node and those below it are drawn. Also asked of a disabled component.
    virtual void OnPrepareDraw(DrawState&) const {}
    virtual void OnDraw(const DrawState&, DrawList&) {}
    /// Whether the node's rectangle stops the pointer. Also asked of a disabled component.
    virtual bool BlocksPointer() const { return false; }
    /// @}

protected:
    Component() = default;

    /// On joining its node, before a template sets anything.
    virtual void OnAttach() {}
    /// Once, when the node is first active in the scene, which is normally inside the instantiation. The template's
    /// fields are set, and the components below have had theirs.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first per-frame step and before it is first drawn.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// The run is ending and nothing has been destroyed yet: the time to join threads.
    virtual void OnQuit() {}
    /// At the end of the frame that destroyed the node, if the creation step has run.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Stepper;

    void RunStep(void (Component::*a_step)());
    /// Runs the steps that bring the component in line with its node's activity and its own flag.
    void FollowNode();
    void FollowNodeDestroyed();

    Node* m_pNode = nullptr;
    bool m_bEnabled = true;
    bool m_bCreated = false;
    bool m_bStarted = false;
    bool m_bLive = false;
    bool m_bHasRoutines = false;
};

}  // namespace seoga
