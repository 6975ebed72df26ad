/*
 * Describes the pointer controls for templates and gives them their behaviour. Clicks and drags
 * pass through the setters that notify, and those rely on the WithoutNotify versions to store the
 * value and update the visible parts. Code that must not raise the event calls the latter
 * directly.
 */
#include "engine/ui/Control.h"

#include <cmath>

#include "engine/draw/DrawState.h"
#include "engine/templates/Describe.h"

namespace seoga {
namespace {

constexpr Color kPressedTint{0.86f, 0.84f, 0.88f, 1};
constexpr Color kDisabledTint{0.9f, 0.9f, 0.9f, 0.45f};

}  // namespace

DESCRIBE(PointerHandler, Component) {}

DESCRIBE(Control, PointerHandler) {
    a_schema.Field("interactable", &Self::m_bInteractable);
    a_schema.Field("feedback", &Self::m_bFeedback);
}

DESCRIBE(Button, Control) {
    FIELD(onClick);
}

DESCRIBE(Toggle, Control) {
    a_schema.Field("on", &Self::m_bOn);
    a_schema.Field("onMark", &Self::m_onMark);
    a_schema.OptionalField("offMark", &Self::m_offMark);
    FIELD(onValueChanged);
}

DESCRIBE(Slider, Control) {
    a_schema.Field("handle", &Self::m_handle);
    a_schema.OptionalField("bar", &Self::m_bar);
    a_schema.Field("min", &Self::m_fMin);
    a_schema.Field("max", &Self::m_fMax);
    a_schema.Field("value", &Self::m_fValue);
    a_schema.Field("wholeNumbers", &Self::m_bWholeNumbers);
    FIELD(onValueChanged);
}

void Control::OnPrepareDraw(DrawState& a_state) const {
    // The disabled tint comes first, so a control disabled while pressed doesn't get both.
    if (!m_bInteractable)
        a_state.tint = a_state.tint * kDisabledTint;
    else if (m_bPressed && m_bFeedback)
        a_state.tint = a_state.tint * kPressedTint;
}

void Button::OnClick() {
    if (IsInteractable()) onClick.Invoke();
}

void Toggle::SetOn(bool a_bOn) {
    if (m_bOn == a_bOn) return;
    SetOnWithoutNotify(a_bOn);
    onValueChanged.Invoke(a_bOn);
}

void Toggle::SetOnWithoutNotify(bool a_bOn) {
    m_bOn = a_bOn;
    m_onMark->SetActive(a_bOn);
    if (m_offMark) m_offMark->SetActive(!a_bOn);
}

void Toggle::OnClick() {
    if (IsInteractable()) SetOn(!m_bOn);
}

void Slider::SetValue(float a_fValue) {
    const float before = m_fValue;
    SetValueWithoutNotify(a_fValue);
    // Compares the stored value, after rounding and limits, so dragging on beyond the end of the
    // track raises no further events.
    if (m_fValue != before) onValueChanged.Invoke(m_fValue);
}

void Slider::SetValueWithoutNotify(float a_fValue) {
    m_fValue = std::max(m_fMin, std::min(m_bWholeNumbers ? std::round(a_fValue) : a_fValue, m_fMax));
    // With min 0, max 10 and value 4 the share is 0.4: the handle sits there and the bar runs from
    // 0 to 0.4. An empty range gives 0 instead of dividing by zero.
    const float share = m_fMax > m_fMin ? (m_fValue - m_fMin) / (m_fMax - m_fMin) : 0;
    m_handle->SetAnchors({share, m_handle->AnchorMin().y}, {share, m_handle->AnchorMax().y});
    if (m_bar) m_bar->SetAnchors({0, m_bar->AnchorMin().y}, {share, m_bar->AnchorMax().y});
}

void Slider::OnDrag(Vec2 a_vtScreen) {
    const Rect track = m_handle->Parent()->ScreenRect();
    // The handle's parent is the track. With x = 100 and width 200, a pointer at 150 picks a
    // quarter of the range; positions outside the track are limited by SetValue.
    if (IsInteractable() && track.width > 0)
        SetValue(std::lerp(m_fMin, m_fMax, (a_vtScreen.x - track.x) / track.width));
}

}  // namespace seoga
