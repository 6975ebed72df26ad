/*
 * Moves a content node within its parent, which serves as the viewport. RestingRange gives the
 * positions at which the content may come to rest, and dragging, the wheel and coasting all go
 * through it by way of NearestRest. During a drag OnLateUpdate measures the speed, and afterwards
 * Coast uses it up. OnLateUpdate also raises onValueChanged, by comparing positions, so it notices
 * movement from whatever source.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/Time.h"
#include "engine/draw/DrawState.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"

namespace seoga {
namespace {

constexpr float kUnitsPerNotch = 120;
/// Rates per second: of coasting to a halt, of being braked and pulled back at an end, of following the hand's speed.
constexpr float kFriction = 2.5f;
constexpr float kBrake = 30;
constexpr float kSpring = 12;
constexpr float kSpeedSmoothing = 20;
constexpr float kLeastSpeed = 10;
constexpr float kLeastDistance = 0.5f;

/// How far content follows a pull beyond its end: less and less, and never a whole viewport.
float Stretched(float a_fPull, float a_fViewport) {
    // In a viewport of 400, a pull of 100 moves the content by about 48 and a pull of 1000 by
    // about 232. The divisor takes the absolute value, so the direction is kept.
    constexpr float kGive = 0.55f;
    return a_fViewport > 0 ? a_fPull * kGive / (1 + std::abs(a_fPull) * kGive / a_fViewport) : 0;
}

}  // namespace

DESCRIBE(ScrollView, PointerHandler) {
    a_schema.Field("content", &Self::m_content);
    a_schema.Field("horizontal", &Self::m_bHorizontal);
    a_schema.Field("vertical", &Self::m_bVertical);
    a_schema.Field("elastic", &Self::m_bElastic);
    a_schema.Field("inertia", &Self::m_bInertia);
    FIELD(onValueChanged);
}

Rect ScrollView::RestingRange() const {
    const Rect viewport = m_content->Parent()->LocalRect();
    const Rect content = m_content->BoundsInParent();
    // Content smaller than the viewport rests at the side that its pivot names.
    const Vec2 slack = glm::max(viewport.Size() - content.Size(), Vec2(0));
    // The position at which the lower left corners meet. Content 1000 high in a viewport of 400
    // can go down from there by 600, until the upper edges meet. Smaller content has a range of no
    // length, and a pivot of 1 puts it at the top.
    const Vec2 greatest = m_content->LocalPosition() + viewport.Min() - content.Min() + slack * m_content->Pivot();
    return Rect::Between(greatest - glm::max(content.Size() - viewport.Size(), Vec2(0)), greatest);
}

Vec2 ScrollView::NearestRest(Vec2 a_vtPosition) const {
    const Rect range = RestingRange();
    // Axes() serves as the weight: a coordinate with 0 there passes unchanged, and one with 1 is
    // limited to the range.
    return glm::mix(a_vtPosition, glm::clamp(a_vtPosition, range.Min(), range.Max()), Axes());
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = RestingRange();
    const Vec2 scrolled = range.Max() - m_content->LocalPosition();
    // 0 is the left or the bottom, 1 the right or the top. Content that cannot scroll reads as
    // being at the left and the top.
    return {range.width > 0 ? scrolled.x / range.width : 0, range.height > 0 ? scrolled.y / range.height : 1};
}

void ScrollView::SetNormalized(int a_nAxis, float a_fPosition) {
    // The range is computed from the sizes of the nodes, so pending layout has to be done first.
    Scene::LayOut();
    Vec2 position = m_content->LocalPosition();
    position[a_nAxis] = RestingRange().At(Vec2(1 - a_fPosition))[a_nAxis];
    m_content->SetLocalPosition(position);
    StopMovement();
}

bool ScrollView::AcceptsDrag(Vec2 a_vtMoved) const {
    // The larger part of the movement decides, and a tie counts as vertical. A refusal lets the
    // pointer's search go on to an enclosing scroll view.
    return std::abs(a_vtMoved.x) > std::abs(a_vtMoved.y) ? m_bHorizontal : m_bVertical;
}

void ScrollView::OnBeginDrag(Vec2 a_vtScreen) {
    m_bDragging = true;
    // Measured in the viewport, which stays put while the content moves under the pointer.
    m_vtPointerAtGrab = m_content->Parent()->ScreenToLocal(a_vtScreen);
    m_vtContentAtGrab = m_content->LocalPosition();
}

void ScrollView::OnDrag(Vec2 a_vtScreen) {
    if (!m_bDragging) return;
    const Node& viewport = *m_content->Parent();
    // Counted from the grab and not from the last frame, so the give at an end is not applied to
    // its own result.
    const Vec2 wanted = m_vtContentAtGrab + (viewport.ScreenToLocal(a_vtScreen) - m_vtPointerAtGrab) * Axes();
    const Vec2 rest = NearestRest(wanted);
    const Vec2 pull = m_bElastic ? wanted - rest : Vec2(0);
    m_content->SetLocalPosition(rest +
                                Vec2(Stretched(pull.x, viewport.Size().x), Stretched(pull.y, viewport.Size().y)));
}

bool ScrollView::OnWheel(float a_fNotches) {
    const Vec2 step = (m_bVertical ? Vec2(0, -1) : Vec2(1, 0)) * Axes() * (a_fNotches * kUnitsPerNotch);
    m_content->SetLocalPosition(NearestRest(m_content->LocalPosition() + step));
    StopMovement();
    // The wheel is consumed even at an end, so the ancestors do not start to scroll there.
    return true;
}

void ScrollView::OnPrepareDraw(DrawState& a_state) const {
    a_state.clip = a_state.VisibleScreenRect();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!m_bDragging) {
        Coast(seconds);
    } else if (m_bInertia && seconds > 0) {
        const Vec2 speed = (m_content->LocalPosition() - m_vtLastPosition) / seconds;
        // At 60 frames a second, a third of the difference is taken over per frame. The limit of 1
        // keeps frames longer than 0.05 seconds from overshooting.
        m_vtVelocity = glm::mix(m_vtVelocity, speed, std::min(1.0f, kSpeedSmoothing * seconds));
    }
    if (std::exchange(m_vtLastPosition, m_content->LocalPosition()) != m_content->LocalPosition())
        onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::Coast(float a_fSeconds) {
    Vec2 position = m_content->LocalPosition() + m_vtVelocity * Axes() * a_fSeconds;
    const Vec2 rest = NearestRest(position);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = position[axis] - rest[axis];
        const bool isOut = std::abs(beyond) > kLeastDistance;
        // The exponential makes the slowing independent of the frame rate: within the range about
        // 8 percent of the speed is left after a second, beyond it about 5 percent after a tenth.
        m_vtVelocity[axis] *= std::exp(-(isOut ? kBrake : kFriction) * a_fSeconds);
        if (std::abs(m_vtVelocity[axis]) < kLeastSpeed) m_vtVelocity[axis] = 0;
        // Elastic content 100 beyond its end is at about 30 after a tenth of a second. Without
        // elasticity, or within the least distance, it goes to the end at once.
        position[axis] = rest[axis] + (isOut && m_bElastic ? beyond * std::exp(-kSpring * a_fSeconds) : 0);
    }
    // Rounding must not keep resting content, and with it the screen, in motion.
    const Vec2 moved = glm::abs(position - m_content->LocalPosition());
    if (std::max(moved.x, moved.y) > 0.01f) m_content->SetLocalPosition(position);
}

void ScrollView::OnDisable() {
    // The rest of a drag under way is ignored, as OnDrag does nothing until the next OnBeginDrag.
    m_bDragging = false;
    StopMovement();
}

}  // namespace seoga
