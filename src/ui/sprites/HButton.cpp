/*
 * Turns polled input into button events for sprites. In each late update the pointer or the
 * touches are reduced to one PointerState, which is passed to the press, release and hold steps
 * and then decides the look. m_bButtonDown links these steps: a press sets it, holding and
 * releasing raise events while it is set, and EndPress clears it. Hit tests use a screen polygon
 * that is rebuilt when the button's placement changes. HButtonToggle works apart from this, on the
 * clicks of a UI button.
 */
#include "ui/sprites/HButton.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "core/HUtil.h"
#include "data/DataManager.h"
#include "engine/Input.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "ui/HScreen.h"
#include "ui/Notify.h"

namespace seoga {
namespace {

using Phase = Input::Touch::Phase;

/// The pressed look of a button that has no sprite for it.
constexpr float kPressedAlpha = 0.6f;

struct InputSource {
    bool bCheckMouse = true;
};

}  // namespace

DESCRIBE(HButton, HObject) {
    FIELD(BUTTON_MODE_TOGGLE);
    FIELD(ApplyUseSpriteColor);
    FIELD(SpriteColor);
    FIELD(VectorTouchArea);
    FIELD(VectorTouchAreaFromCenter);
    FIELD(m_audioButtonSound);
}

DESCRIBE(HButtonToggle, Component) {
    OPTIONAL_FIELD(ImageTarget);
    FIELD(SprSpriteOn);
    FIELD(SprSpriteOff);
    FIELD(m_SpriteOn);
    HANDLER(OnBtnClick);
}

bool& HButton::HUIBUTTON_CHECK_MOUSE() {
    return PerRun<InputSource>().bCheckMouse;
}

void HButton::SetCallbackFunc(CallbackFunc a_cbTouchDown, CallbackFunc a_cbTouch, CallbackFunc a_cbTouchUpInside,
                              CallbackFunc a_cbOnLongTouch) {
    // The order must match CheckType, because Raise uses its values as indices. The two overloads
    // fill separate arrays, so a button can have callbacks of both kinds.
    m_cbEvents = {std::move(a_cbTouchDown), std::move(a_cbTouch), std::move(a_cbTouchUpInside),
                  std::move(a_cbOnLongTouch)};
}

void HButton::SetCallbackFunc(CallbackFuncArg a_cbTouchDown, CallbackFuncArg a_cbTouch,
                              CallbackFuncArg a_cbTouchUpInside, CallbackFuncArg a_cbOnLongTouch) {
    m_cbEventsArg = {std::move(a_cbTouchDown), std::move(a_cbTouch), std::move(a_cbTouchUpInside),
                     std::move(a_cbOnLongTouch)};
}

void HButton::SetTouchRect(const Rect& a_rect) {
    m_plTouchArea.clear();
    // The corners go round the rectangle, so that neighbouring points form its edges.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        m_plTouchArea.addPoint(a_rect.At(corner));
}

void HButton::PlayButtonSound() {
    if (!m_audioButtonSound) m_audioButtonSound = DataManager::GetDefaultButtonSound();
    HUtil::PlayClipAtPoint(m_audioButtonSound);
}

bool HButton::IsButtonSelected() {
    if (!GetVisible()) return false;
    // The polygon is brought up to date here too, since the query may come before this frame's
    // late update or with the automatic update off.
    RebuildPolygonIfDue();
    if (HUIBUTTON_CHECK_MOUSE()) return Input::PointerHeld() && IsReachedAt(Input::PointerPosition());
    return std::ranges::any_of(Input::Touches(), [this](const Input::Touch& a_touch) {
        // A touch in its first frame has the phase Began and does not count yet.
        return (a_touch.phase == Phase::Moved || a_touch.phase == Phase::Stationary) && IsReachedAt(a_touch.vtPosition);
    });
}

bool HButton::IsButtonDown() {
    if (!GetVisible()) return false;
    RebuildPolygonIfDue();
    if (HUIBUTTON_CHECK_MOUSE()) return Input::PointerPressed() && IsReachedAt(Input::PointerPosition());
    bool began = false;
    for (const Input::Touch& touch : Input::Touches()) {
        began = began || touch.phase == Phase::Began;
        if (IsReachedAt(touch.vtPosition)) return began;
    }
    return false;
}

void HButton::onLateUpdate() {
    if (!m_bCheckButtonEvent) {
        m_nCurFingerIndex.reset();
        return EndPress();
    }
    // An inactive or paused button drops a press in progress: the touch-up callback runs, but no
    // touch-up-inside event is raised.
    if (!IsActive() || IsPaused()) {
        SetSprite(BUTTON_MODE_TOGGLE && m_bButtonToggleActive ? kActive : kNormal);
        if (ApplyUseSpriteColor) SetColor(SpriteColor.WithAlpha(GetAlpha()));
        return EndPress();
    }

    if (m_bTouchPolygonAutoUpdate) RebuildPolygonIfDue();
    const PointerState pointer = HUIBUTTON_CHECK_MOUSE() ? ReadPointer() : ReadTouches();
    if (pointer.bPressed)
        OnPress(pointer.bInside);
    else if (pointer.bReleased)
        OnRelease(pointer.bInside);
    // A hold is handled after the press, so a new press can raise its first touch event in the
    // same frame.
    if (pointer.bHeld) OnHold(pointer.bInside);
    Draw(pointer.bHeld && pointer.bInside);
}

void HButton::RebuildPolygonIfDue() {
    const Affine toWorld = GetNode().WorldFrame().toWorld;
    const Placement placement{Camera::WorldToScreen(toWorld.vtOrigin), toWorld.Scale(), HCamera::SpriteToScreen()};
    // The new placement is stored in either case. A polygon with fewer than two points is built
    // even if nothing moved, which is how UpdateTouchRect forces a rebuild.
    if (std::exchange(m_lastPlacement, placement) == placement && m_plTouchArea.size() >= 2) return;

    if (VectorTouchArea.empty()) {
        SetTouchRect(GetSpriteRect(kNormal));
    } else {
        // Moves points given from the bottom left so that they count from the centre: for a
        // texture of 200 by 100 the origin is (100, 50), and the point (0, 0) lands 100 left of
        // and 50 below the screen point at scale 1. Without a normal sprite the points are taken
        // as they are.
        const Vec2 origin =
            VectorTouchAreaFromCenter || !Entry(kNormal) ? Vec2(0) : Entry(kNormal)->texture->Size() * 0.5f;
        m_plTouchArea.clear();
        for (const Vec2 point : VectorTouchArea)
            m_plTouchArea.addPoint(placement.vtScreenPoint + (point - origin) * placement.vtScale);
    }
    VectorCurTouchArea = m_plTouchArea.Points();
    // The angle is that of the node's x axis in the world: an axis of (0, 1) gives 90 degrees.
    m_plTouchArea.Rotate(placement.vtScreenPoint, glm::degrees(std::atan2(toWorld.vtX.y, toWorld.vtX.x)));
}

HButton::PointerState HButton::ReadPointer() const {
    return {Input::PointerPressed(), Input::PointerHeld(), Input::PointerReleased(),
            IsReachedAt(Input::PointerPosition())};
}

HButton::PointerState HButton::ReadTouches() {
    // The loop below does not let go of a finger that lifted outside, so it is forgotten here once
    // there are no touches.
    if (Input::Touches().empty()) {
        m_bButtonDown = false;
        if (std::exchange(m_nCurFingerIndex, std::nullopt)) Notify(m_cbOnActiveEnd);
    }

    PointerState state;
    for (const Input::Touch& touch : Input::Touches()) {
        // With the finger check on, the finger that began inside is followed alone until it is let
        // go.
        if (m_bCheckFingerID && m_nCurFingerIndex && m_nCurFingerIndex != touch.nFinger) continue;
        state.bInside = state.bInside || IsReachedAt(touch.vtPosition);
        if (!state.bInside) continue;

        (touch.phase == Phase::Ended ? state.bReleased : state.bHeld) = true;
        if (touch.phase == Phase::Ended) m_nCurFingerIndex.reset();
        if (touch.phase == Phase::Began) {
            m_nCurFingerIndex = touch.nFinger;
            state.bPressed = true;
        }
    }
    return state;
}

void HButton::OnPress(bool a_bInside) {
    const bool touchesDown = a_bInside && !m_bButtonDown;
    if (touchesDown) {
        Raise(BUTTON_CHECK_TYPE_TOUCH_DOWN);
        m_fLongTouchDeltaTime = 0;
        // A full timer makes the touch event due at once instead of one delay after the press.
        m_fCurTouchingDelay = m_fTouchingDelay;
        if (m_bPlayButtonSound) PlayButtonSound();
    }
    // With the inside check off, a press that starts outside arms the button as well, so sliding
    // in and releasing there raises touch-up-inside without a touch-down.
    if (touchesDown || !m_bCheckOnlyTouchDownInsideEvent) m_bButtonDown = m_bLongTouchReady = true;
}

void HButton::OnRelease(bool a_bInside) {
    if (!a_bInside) {
        Notify(m_cbOnActiveEnd);
    } else if (m_bButtonDown) {
        // The state flips before the event, so that a callback reads the new one.
        if (BUTTON_MODE_TOGGLE) m_bButtonToggleActive = !m_bButtonToggleActive;
        Raise(BUTTON_CHECK_TYPE_TOUCH_UP_INSIDE);
        m_fCurTouchingDelay = m_fLongTouchDeltaTime = 0;
    }
    EndPress();
}

void HButton::OnHold(bool a_bInside) {
    if (!a_bInside) Notify(m_cbOnActiveEnd);
    if (!a_bInside || !m_bButtonDown) {
        // Sliding out restarts both timers but keeps the press; after sliding back in, a long
        // touch needs its full time again.
        m_fCurTouchingDelay = m_fLongTouchDeltaTime = 0;
        return;
    }

    // The timer restarts on the frame that is due, without adding that frame's time. With a delay
    // of 0.5 and frames of 0.25 seconds, the event comes in every third frame; with a delay of 0,
    // in every frame.
    const auto isDue = [](float& a_fTimer, float a_fPeriod) {
        const bool due = a_fTimer >= a_fPeriod;
        a_fTimer = due ? 0 : a_fTimer + Time::Delta();
        return due;
    };
    if (isDue(m_fCurTouchingDelay, m_fTouchingDelay)) Raise(BUTTON_CHECK_TYPE_TOUCH);
    // The timer goes on running after a long touch, and m_bLongTouchReady keeps the event to one
    // per press.
    if (isDue(m_fLongTouchDeltaTime, m_fLongTouchRecTime) && std::exchange(m_bLongTouchReady, false))
        Raise(BUTTON_CHECK_TYPE_LONG_TOUCH);
}

void HButton::Raise(CheckType a_type) {
    // A long touch is reported once, to the first of the two callbacks that is set.
    const bool isTaken = a_type == BUTTON_CHECK_TYPE_LONG_TOUCH && m_cbEvents[a_type];
    Notify(m_cbEvents[a_type]);
    if (!isTaken) Notify(m_cbEventsArg[a_type], GetArgument());
}

void HButton::EndPress() {
    // The exchange lets onLateUpdate call this in every frame of a disabled button, with one
    // callback per press.
    if (std::exchange(m_bButtonDown, false)) Notify(m_cbOnTouchUp);
}

void HButton::Draw(bool a_bPressed) {
    if (BUTTON_MODE_TOGGLE) {
        SetSprite(a_bPressed || m_bButtonToggleActive ? kActive : kNormal);
        if (ApplyUseSpriteColor) SetColor(SpriteColor);
        return;
    }
    const bool dims = a_bPressed && !Entry(kActive);
    SetSprite(a_bPressed && !dims ? kActive : kNormal);
    // The colour is set whether pressed or not, so the dimming ends with the press. An alpha of
    // 0.5 is drawn as 0.3 while dimmed.
    SetColor((ApplyUseSpriteColor ? SpriteColor : GetColor()).WithAlpha(GetAlpha() * (dims ? kPressedAlpha : 1)));
}

void HButtonToggle::OnStart() {
    const Ref<Button> button = GetComponent<Button>();
    // If the template already binds OnBtnClick, a second listener would flip the switch back on
    // the same click.
    if (button && button->HandlerNames().empty())
        button->onClick.AddListener(Guard(this, &HButtonToggle::OnBtnClick), "OnBtnClick");
    UpdateView();
}

// Does not run Callback, so code can set the state without being told of its own change.
void HButtonToggle::SetSpriteOn(bool a_bOn) {
    m_SpriteOn = a_bOn;
    UpdateView();
}

void HButtonToggle::UpdateView() {
    if (!ImageTarget) ImageTarget = GetComponent<Image>();
    if (ImageTarget) ImageTarget->SetSprite(m_SpriteOn ? SprSpriteOn : SprSpriteOff);
}

void HButtonToggle::OnBtnClick() {
    SetSpriteOn(!m_SpriteOn);
    Notify(Callback, m_SpriteOn, *this);
}

}  // namespace seoga
