#pragma once

#include "engine/Event.h"
#include "engine/ui/Pointer.h"

namespace seoga {

/// A component that a person can tap, as a driver script sees it.
class Tappable {
public:
    virtual ~Tappable() = default;
    virtual bool CanTap() const = 0;
    virtual std::vector<std::string> HandlerNames() const = 0;
    /// In screen pixels.
    virtual Rect TapArea() const = 0;
    /// Whether a tap there arrives, or something covers the spot.
    virtual bool IsReachedAt(Vec2 a_vtScreen) const = 0;
};

/// The base of buttons, toggles, sliders and input fields. It gives everything on and below its node the pressed and
/// the disabled look.
class Control : public PointerHandler, public Tappable {
public:
    /// A control that is not interactable looks so. One that is merely not enabled looks as usual; neither reacts.
    bool IsInteractable() const { return m_bInteractable; }
    void SetInteractable(bool a_bInteractable) { m_bInteractable = a_bInteractable; }

    bool CanTap() const override { return IsLive() && m_bInteractable; }
    Rect TapArea() const override { return GetNode().ScreenRect(); }
    bool IsReachedAt(Vec2 a_vtScreen) const override { return Pointer::HandlerAt(a_vtScreen) == &GetNode(); }

    void OnPointerDown(Vec2) override { m_bPressed = true; }
    void OnPointerUp(Vec2) override { m_bPressed = false; }
    void OnPrepareDraw(DrawState& a_state) const override;

protected:
    void OnDisable() override { m_bPressed = false; }

    /// Whether a press shows.
    bool m_bFeedback = true;

private:
    friend Description<Control>;
    bool m_bInteractable = true;
    bool m_bPressed = false;
};

class Button : public Control {
public:
    std::vector<std::string> HandlerNames() const override { return onClick.HandlerNames(); }
    void OnClick() override;

    Event<> onClick;
};

/// A switch that shows one node while it is on, and optionally another while it is off.
class Toggle : public Control {
public:
    bool IsOn() const { return m_bOn; }
    /// Raises onValueChanged when the value changes, as a tap does.
    void SetOn(bool a_bOn);
    void SetOnWithoutNotify(bool a_bOn);

    std::vector<std::string> HandlerNames() const override { return onValueChanged.HandlerNames(); }
    void OnClick() override;

    Event<bool> onValueChanged;

protected:
    void OnCreate() override { SetOnWithoutNotify(m_bOn); }

private:
    friend Description<Toggle>;
    Ref<Node> m_onMark;
    Ref<Node> m_offMark;
    bool m_bOn = false;
};

/// A horizontal slider. The handle moves across its parent; the bar stretches across its own.
class Slider : public Control {
public:
    float Value() const { return m_fValue; }
    /// Limited to the range. Raises onValueChanged when the value changes, as a drag does.
    void SetValue(float a_fValue);
    void SetValueWithoutNotify(float a_fValue);

    std::vector<std::string> HandlerNames() const override { return onValueChanged.HandlerNames(); }
    void OnPointerDown(Vec2 a_vtScreen) override { OnDrag(a_vtScreen); }
    bool AcceptsDrag(Vec2) const override { return IsInteractable(); }
    void OnDrag(Vec2 a_vtScreen) override;

    Event<float> onValueChanged;

protected:
    void OnCreate() override { SetValueWithoutNotify(m_fValue); }

private:
    friend Description<Slider>;
    Ref<Node> m_handle;
    Ref<Node> m_bar;
    float m_fMin = 0;
    float m_fMax = 1;
    float m_fValue = 0;
    bool m_bWholeNumbers = false;
};

}  // namespace seoga
