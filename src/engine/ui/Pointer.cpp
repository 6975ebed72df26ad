/*
 * Turns the frame's input into calls on the handlers of nodes. A Press, kept per run, carries the
 * state from frame to frame: BeginPress fills it, MovePress may turn it into a drag, and EndPress
 * empties it except for the selection. Dispatch first delivers keys and the wheel, then runs these
 * steps in that order, so a press and release within one frame still goes through all of them.
 */
#include "engine/ui/Pointer.h"

#include <cmath>

#include "engine/Contain.h"
#include "engine/Input.h"
#include "engine/PerRun.h"
#include "engine/draw/DrawState.h"
#include "engine/scene/Camera.h"

namespace seoga::Pointer {
namespace {

/// How far a press moves before it is a drag, as a share of the screen's width.
constexpr float kDragThreshold = 0.02f;

// While a press lasts, hit is set until a drag begins, and pressed is dropped once another node
// takes the drag. The selection outlives the press and receives the keyboard.
struct Press {
    Ref<Node> selected;
    Ref<Node> pressed;
    /// Where the search for a drag's handler starts.
    Ref<Node> hit;
    /// The handlers of one node that took up the press as a drag.
    std::vector<Ref<PointerHandler>> ltDragged;
    Vec2 vtStart{};
};

Ref<Node> FrontmostAt(Vec2 a_vtScreen) {
    const std::vector<Ref<Node>> hits = Raycast(a_vtScreen);
    return hits.empty() ? nullptr : hits.front();
}

/// The first handler on the node or above it that the test accepts.
template <class Test>
Ref<PointerHandler> FindUpwards(Ref<Node> a_node, Test a_test) {
    for (; a_node; a_node = a_node->Parent())
        for (const Ref<PointerHandler>& handler : a_node->GetComponents<PointerHandler>())
            if (a_test(*handler)) return handler;
    return nullptr;
}

template <class... Params, class... Args>
void Tell(const Ref<Node>& a_node, void (PointerHandler::*a_operation)(Params...), const Args&... a_args) {
    if (!a_node) return;
    // Whether a handler is live is asked right before its call, because an earlier handler may
    // have disabled it.
    for (const Ref<PointerHandler>& handler : a_node->GetComponents<PointerHandler>())
        if (handler->IsLive()) Contain(a_node->Name(), [&] { (*handler.*a_operation)(a_args...); });
}

void BeginPress(Press& a_press, Vec2 a_vtPosition) {
    a_press.vtStart = a_vtPosition;
    a_press.hit = FrontmostAt(a_vtPosition);
    a_press.pressed = HandlerAt(a_vtPosition);
    // The former selection hears OnDeselect before the new node hears the press. A press where no
    // handler is found selects nothing, which also ends the editing of a text field.
    Select(a_press.pressed);
    Tell(a_press.pressed, &PointerHandler::OnPointerDown, a_vtPosition);
}

void MovePress(Press& a_press, Vec2 a_vtPosition) {
    const Vec2 moved = a_vtPosition - a_press.vtStart;
    // The distance counts from the start of the press: on a screen 1000 pixels wide it must exceed
    // 20. If no handler accepts the direction, hit stays set and the search is repeated with the
    // next movement.
    if (a_press.hit && std::hypot(moved.x, moved.y) > kDragThreshold * Camera::ScreenSize().x) {
        const auto accepts = [&](const PointerHandler& a_handler) {
            return a_handler.IsLive() && a_handler.AcceptsDrag(moved);
        };
        if (const Ref<PointerHandler> nearest = FindUpwards(a_press.hit, accepts)) {
            a_press.hit = nullptr;
            for (const Ref<PointerHandler>& handler : nearest->GetNode().GetComponents<PointerHandler>())
                if (accepts(*handler)) a_press.ltDragged.push_back(handler);
            // A button inside a scroll view is released here when the view takes the drag, and it
            // gets no click. If the pressed node itself is dragged, it keeps the press until
            // EndPress.
            if (a_press.pressed != &nearest->GetNode())
                Tell(std::exchange(a_press.pressed, nullptr), &PointerHandler::OnPointerUp, a_vtPosition);
            for (const Ref<PointerHandler>& handler : a_press.ltDragged)
                if (handler->IsLive()) Contain("Drag", [&] { handler->OnBeginDrag(a_press.vtStart); });
        }
    }
    // This also runs in the frame in which the drag begins, so OnDrag follows OnBeginDrag at once.
    for (const Ref<PointerHandler>& handler : a_press.ltDragged)
        if (handler && handler->IsLive()) Contain("Drag", [&] { handler->OnDrag(a_vtPosition); });
}

void EndPress(Press& a_press, Vec2 a_vtPosition) {
    // The press is emptied before any handler is called, and the click is decided before
    // OnPointerUp, whose handlers may change what lies under the pointer.
    const Ref<Node> pressed = std::exchange(a_press.pressed, nullptr);
    const std::vector<Ref<PointerHandler>> dragged = std::exchange(a_press.ltDragged, {});
    const bool isClick = pressed && dragged.empty() && HandlerAt(a_vtPosition) == pressed.Get();
    a_press.hit = nullptr;

    Tell(pressed, &PointerHandler::OnPointerUp, a_vtPosition);
    if (isClick) Tell(pressed, &PointerHandler::OnClick);
    // Unlike OnDrag, this does not ask for a live handler, so one that stopped being live during
    // the drag still hears the end.
    for (const Ref<PointerHandler>& handler : dragged)
        if (handler.GetIfAlive()) Contain("Drag", [&] { handler->OnEndDrag(); });
}

void DispatchEvent(const InputEvent& a_event) {
    using enum InputEvent::Type;
    if (a_event.type == Key || a_event.type == Text || a_event.type == Composition)
        Tell(Selected(), &PointerHandler::OnKeyboard, a_event);
    // The test itself delivers the wheel: the search climbs until a handler returns true, and its
    // result is not needed.
    if (a_event.type == Wheel)
        FindUpwards(FrontmostAt(Input::PointerPosition()),
                    [&](PointerHandler& a_handler) { return a_handler.IsLive() && a_handler.OnWheel(a_event.fWheel); });
}

}  // namespace

std::vector<Ref<Node>> Raycast(Vec2 a_vtScreen) {
    return NodesAt(a_vtScreen, [](const Component& a_component) { return a_component.BlocksPointer(); });
}

bool IsOverUI() {
    return FrontmostAt(Input::PointerPosition()) != nullptr;
}

Ref<Node> HandlerAt(Vec2 a_vtScreen) {
    // Accepts handlers that are not live too. A disabled button thus holds on to the press, which
    // Tell then withholds, instead of passing it to an ancestor.
    const Ref<PointerHandler> handler =
        FindUpwards(FrontmostAt(a_vtScreen), [](const PointerHandler&) { return true; });
    return handler ? &handler->GetNode() : nullptr;
}

Ref<Node> Selected() {
    return PerRun<Press>().selected;
}

void Select(Node* a_pNode) {
    // The new selection is stored before the old node is told, so Selected already gives the new
    // one inside OnDeselect. Selecting the same node again tells nobody.
    const Ref<Node> before = std::exchange(PerRun<Press>().selected, a_pNode);
    if (before != a_pNode) Tell(before, &PointerHandler::OnDeselect);
}

void Dispatch(std::span<const InputEvent> a_events) {
    Contain("Pointer", [&] {
        for (const InputEvent& event : a_events) DispatchEvent(event);

        Press& press = PerRun<Press>();
        const Vec2 position = Input::PointerPosition();
        if (Input::PointerPressed()) BeginPress(press, position);
        // Movement is handled on release as well, so that a quick swipe becomes a drag before
        // EndPress could take it for a click.
        if (Input::PointerHeld() || Input::PointerReleased()) MovePress(press, position);
        if (Input::PointerReleased()) EndPress(press, position);
    });
}

}  // namespace seoga::Pointer
