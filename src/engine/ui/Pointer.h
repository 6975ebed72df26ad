#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "platform/Window.h"

namespace seoga {

/// Hears the pointer on its node's rectangle and on the nodes below it that have no handler of their own.
/// Every live handler of a node hears the same. Positions are screen pixels.
class PointerHandler : public Component {
public:
    bool BlocksPointer() const override { return true; }

    virtual void OnPointerDown(Vec2) {}
    /// The press ended, wherever the pointer is, or turned into another node's drag.
    virtual void OnPointerUp(Vec2) {}
    /// The press ended on the node.
    virtual void OnClick() {}

    /// A press that moves this way becomes a drag of the nearest node with a handler that accepts it, and every
    /// handler of that node that accepts it hears the drag.
    virtual bool AcceptsDrag(Vec2) const { return false; }
    /// With the position of the press.
    virtual void OnBeginDrag(Vec2) {}
    virtual void OnDrag(Vec2) {}
    virtual void OnEndDrag() {}
    /// False passes the wheel on to the ancestors.
    virtual bool OnWheel(float) { return false; }

    /// The node was the last one pressed, and now another is.
    virtual void OnDeselect() {}
    /// Keys, text and composition, while the node is the last one pressed.
    virtual void OnKeyboard(const InputEvent&) {}

protected:
    PointerHandler() = default;
};

/// The UI's side of the primary pointer. Main thread only.
namespace Pointer {

/// The nodes that stop the pointer at that screen position, front-most first.
std::vector<Ref<Node>> Raycast(Vec2 a_vtScreen);
bool IsOverUI();
/// The node whose handlers a press there would reach.
Ref<Node> HandlerAt(Vec2 a_vtScreen);

/// The node with a handler that was last pressed.
Ref<Node> Selected();
void Select(Node* a_pNode);

/// For the frame loop.
void Dispatch(std::span<const InputEvent> a_events);

}  // namespace Pointer
}  // namespace seoga
