/*
 * Turns queued events into the pointer, touch and back-key state that code polls during a frame.
 * Post appends to the queue. BeginFrame clears the marks of the frame before, then takes events up
 * to and including the first press or release and applies them to the state that the getters read.
 * Whatever it leaves queued waits for the next call, and HasQueuedEvents tells whether there is
 * any.
 */
#include "engine/Input.h"

#include <deque>

#include "engine/PerRun.h"
#include "engine/scene/Camera.h"

namespace seoga::Input {
namespace {

using Type = InputEvent::Type;

struct InputState {
    std::deque<InputEvent> ltQueue;
    std::vector<Touch> ltTouches;
    std::optional<int> nHeldPointer;
    Vec2 vtPointer{};
    bool bPressed = false;
    bool bReleased = false;
    bool bBack = false;
    bool bMultiTouch = true;

    void ApplyTouch(const InputEvent& a_event, Vec2 a_vtPosition) {
        if (a_event.type == Type::PointerDown) {
            // With multi-touch off, a second finger gets no entry here, so its later moves and its
            // release match nothing in the loop below.
            if (bMultiTouch || ltTouches.empty())
                ltTouches.push_back({a_event.nPointer, Touch::Phase::Began, a_vtPosition});
            return;
        }
        for (Touch& touch : ltTouches) {
            if (touch.nFinger != a_event.nPointer) continue;
            touch.vtPosition = a_vtPosition;
            touch.phase = a_event.type == Type::PointerUp ? Touch::Phase::Ended : Touch::Phase::Moved;
        }
    }

    void ApplyPointer(const InputEvent& a_event) {
        const Vec2 position = Camera::FlipScreenY(a_event.vtPosition);
        if (a_event.nPointer != InputEvent::kMouse) ApplyTouch(a_event, position);
        // While one pointer is held, another can neither move nor release it. If finger 0 is down
        // and finger 1 lands, finger 1 may join the touches, but vtPointer stays with finger 0 and
        // bPressed is not set.
        if (nHeldPointer && nHeldPointer != a_event.nPointer) return;

        vtPointer = position;
        if (a_event.type == Type::PointerDown && !nHeldPointer) {
            nHeldPointer = a_event.nPointer;
            bPressed = true;
        } else if (a_event.type == Type::PointerUp && nHeldPointer) {
            nHeldPointer.reset();
            bReleased = true;
        }
    }
};

InputState& State() {
    return PerRun<InputState>();
}

}  // namespace

Vec2 PointerPosition() {
    return State().vtPointer;
}

bool PointerPressed() {
    return State().bPressed;
}

bool PointerHeld() {
    return State().nHeldPointer.has_value();
}

bool PointerReleased() {
    return State().bReleased;
}

std::span<const Touch> Touches() {
    return State().ltTouches;
}

void SetMultiTouch(bool a_bEnabled) {
    State().bMultiTouch = a_bEnabled;
}

bool BackPressed() {
    return State().bBack;
}

void ConsumeBack() {
    State().bBack = false;
}

void Post(InputEvent a_event) {
    State().ltQueue.push_back(std::move(a_event));
}

bool HasQueuedEvents() {
    return !State().ltQueue.empty();
}

std::vector<InputEvent> BeginFrame() {
    InputState& state = State();
    state.bPressed = state.bReleased = state.bBack = false;
    // Ended touches have been visible for one frame. They must go before the phases are reset, or
    // they would turn Stationary and stay listed.
    std::erase_if(state.ltTouches, [](const Touch& a_touch) { return a_touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : state.ltTouches) touch.phase = Touch::Phase::Stationary;

    // A press or a release ends the frame's share, so that code that polls sees each of them where it happened.
    std::vector<InputEvent> taken;
    // A queue of Move, Down, Move, Up is spread over two frames: Move and Down, then Move and Up.
    // A touch that began therefore keeps its Began phase for the whole frame.
    for (bool isLast = false; !isLast && !state.ltQueue.empty(); state.ltQueue.pop_front()) {
        // The reference points into taken and is used only before the next emplace_back, which may
        // move the elements.
        const InputEvent& event = taken.emplace_back(std::move(state.ltQueue.front()));
        isLast = event.type == Type::PointerDown || event.type == Type::PointerUp;
        if (isLast || event.type == Type::PointerMove) state.ApplyPointer(event);
        if (event.type == Type::Key && event.key == InputEvent::Key::Back) state.bBack = true;
    }
    return taken;
}

}  // namespace seoga::Input
