#pragma once

#include <array>

#include "engine/ui/Control.h"
#include "platform/Sound.h"
#include "ui/sprites/HObject.h"
#include "ui/sprites/HPolygon.h"

namespace seoga {

/// A button for sprites outside the UI layer. It polls the pointer against a polygon on the screen, so nothing that is
/// drawn over it shields it: its owner switches it off with SetActive.
class HButton : public HObject, public Tappable {
public:
    enum CheckType {
        BUTTON_CHECK_TYPE_TOUCH_DOWN,
        BUTTON_CHECK_TYPE_TOUCH,
        BUTTON_CHECK_TYPE_TOUCH_UP_INSIDE,
        BUTTON_CHECK_TYPE_LONG_TOUCH
    };
    /// True: every button follows the primary pointer; false: the touches.
    static bool& HUIBUTTON_CHECK_MOUSE();

    void SetCallbackFunc(CallbackFunc a_cbTouchDown, CallbackFunc a_cbTouch, CallbackFunc a_cbTouchUpInside,
                         CallbackFunc a_cbOnLongTouch);
    /// These are given the object's argument.
    void SetCallbackFunc(CallbackFuncArg a_cbTouchDown, CallbackFuncArg a_cbTouch, CallbackFuncArg a_cbTouchUpInside,
                         CallbackFuncArg a_cbOnLongTouch);
    /// In every frame in which the pointer is held or released outside.
    void SetActiveEndFunc(CallbackFunc a_cb) { m_cbOnActiveEnd = std::move(a_cb); }
    /// When a press ends, wherever and however.
    void SetTouchUpFunc(CallbackFunc a_cb) { m_cbOnTouchUp = std::move(a_cb); }

    void SetLongTouchRecTime(float a_fSeconds) { m_fLongTouchRecTime = a_fSeconds; }
    void SetTouchingDelay(float a_fSeconds) { m_fTouchingDelay = a_fSeconds; }
    void SetButtonToggleMode(bool a_bToggle) { BUTTON_MODE_TOGGLE = a_bToggle; }
    void SetButtonToggleActive(bool a_bActive) { m_bButtonToggleActive = a_bActive; }
    bool GetButtonToggleActive() const { return m_bButtonToggleActive; }
    void SetButtonSoundOn(bool a_bOn) { m_bPlayButtonSound = a_bOn; }
    void SetCheckFingerID(bool a_bCheck) { m_bCheckFingerID = a_bCheck; }
    void SetCheckButtonEvent(bool a_bCheck) { m_bCheckButtonEvent = a_bCheck; }
    void SetCheckOnlyTouchDownInsideEvent(bool a_bOnly) { m_bCheckOnlyTouchDownInsideEvent = a_bOnly; }
    void SetTouchPolygonAutoUpdate(bool a_bUpdate) { m_bTouchPolygonAutoUpdate = a_bUpdate; }

    /// Empties the polygon, so that it is built again.
    void UpdateTouchRect() { m_plTouchArea.clear(); }
    /// In screen pixels; it holds until the button moves.
    void SetTouchRect(const Rect& a_rect);
    const HPolygon& GetTouchPolygon() const { return m_plTouchArea; }

    void PlayButtonSound();
    /// Whether the pointer is held inside; whether it went down inside in this frame.
    bool IsButtonSelected();
    bool IsButtonDown();

    bool CanTap() const override { return IsLive() && m_bCheckButtonEvent && IsActive() && !IsPaused(); }
    std::vector<std::string> HandlerNames() const override { return {}; }
    Rect TapArea() const override { return m_plTouchArea.Bounds(); }
    bool IsReachedAt(Vec2 a_vtScreen) const override { return m_plTouchArea.IsContain(a_vtScreen); }

    /// Each release inside flips the state, and the active sprite shows while it is on.
    bool BUTTON_MODE_TOGGLE = false;
    bool ApplyUseSpriteColor = false;
    Color SpriteColor;
    /// An outline in screen pixels at world scale 1, from the sprite's bottom left or its centre; by default the
    /// sprite's rectangle.
    std::vector<Vec2> VectorTouchArea;
    bool VectorTouchAreaFromCenter = false;
    /// The polygon last built, before its rotation.
    std::vector<Vec2> VectorCurTouchArea;

private:
    friend Description<HButton>;

    struct PointerState {
        bool bPressed = false, bHeld = false, bReleased = false, bInside = false;
    };
    /// What the polygon was built for.
    struct Placement {
        Vec2 vtScreenPoint{}, vtScale{}, vtScreenFactor{};
        bool operator==(const Placement&) const = default;
    };

    void onLateUpdate() override;
    void RebuildPolygonIfDue();
    PointerState ReadPointer() const;
    PointerState ReadTouches();
    void OnPress(bool a_bInside);
    void OnRelease(bool a_bInside);
    void OnHold(bool a_bInside);
    void Raise(CheckType a_type);
    void EndPress();
    void Draw(bool a_bPressed);

    std::array<CallbackFunc, 4> m_cbEvents;
    std::array<CallbackFuncArg, 4> m_cbEventsArg;
    CallbackFunc m_cbOnActiveEnd;
    CallbackFunc m_cbOnTouchUp;
    AudioClipPtr m_audioButtonSound;
    HPolygon m_plTouchArea;
    Placement m_lastPlacement;

    std::optional<int> m_nCurFingerIndex;
    float m_fTouchingDelay = 0;
    float m_fCurTouchingDelay = 0;
    float m_fLongTouchRecTime = 2.5f;
    float m_fLongTouchDeltaTime = 0;
    bool m_bLongTouchReady = true;
    bool m_bButtonDown = false;
    bool m_bButtonToggleActive = false;
    bool m_bPlayButtonSound = true;
    bool m_bCheckFingerID = false;
    bool m_bCheckButtonEvent = true;
    bool m_bCheckOnlyTouchDownInsideEvent = true;
    bool m_bTouchPolygonAutoUpdate = true;
};

/// Makes a UI button a switch with two pictures.
class HButtonToggle : public Component {
public:
    bool SpriteOn() const { return m_SpriteOn; }
    void SetSpriteOn(bool a_bOn);
    void UpdateView();
    /// Bound to the node's button unless its template binds something.
    void OnBtnClick();

    std::function<void(bool a_bOn, HButtonToggle& a_toggle)> Callback;
    /// By default the one on its node.
    Ref<Image> ImageTarget;
    SpritePtr SprSpriteOn;
    SpritePtr SprSpriteOff;

private:
    friend Description<HButtonToggle>;
    void OnStart() override;

    bool m_SpriteOn = false;
};

}  // namespace seoga
