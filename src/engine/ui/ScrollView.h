#pragma once

#include "engine/Event.h"
#include "engine/ui/Pointer.h"

namespace seoga {

/// Moves a content node within its parent, the viewport, by drag and wheel, and clips to its own rectangle.
/// Content that is out of place, also when code put it there, springs back.
class ScrollView : public PointerHandler {
public:
    Ref<Node> Content() const { return m_content; }

    /// From 0 (left, bottom) to 1 (right, top). Setting it lays the scene out first, so new rows count.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float a_fPosition) { SetNormalized(0, a_fPosition); }
    void SetVerticalPosition(float a_fPosition) { SetNormalized(1, a_fPosition); }
    void StopMovement() { m_vtVelocity = {}; }

    bool AcceptsDrag(Vec2 a_vtMoved) const override;
    void OnPointerDown(Vec2) override { StopMovement(); }
    void OnBeginDrag(Vec2 a_vtScreen) override;
    void OnDrag(Vec2 a_vtScreen) override;
    void OnEndDrag() override { m_bDragging = false; }
    bool OnWheel(float a_fNotches) override;
    void OnPrepareDraw(DrawState& a_state) const override;

    /// With the normalized position, in each frame in which the content moved.
    Event<Vec2> onValueChanged;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    friend Description<ScrollView>;

    /// The local positions at which the content is in place.
    Rect RestingRange() const;
    Vec2 Axes() const { return {m_bHorizontal, m_bVertical}; }
    /// On the axes that scroll.
    Vec2 NearestRest(Vec2 a_vtPosition) const;
    void SetNormalized(int a_nAxis, float a_fPosition);
    void Coast(float a_fSeconds);

    Ref<Node> m_content;
    bool m_bHorizontal = false;
    bool m_bVertical = true;
    bool m_bElastic = true;
    bool m_bInertia = true;

    Vec2 m_vtPointerAtGrab{};
    Vec2 m_vtContentAtGrab{};
    Vec2 m_vtLastPosition{};
    Vec2 m_vtVelocity{};
    bool m_bDragging = false;
};

}  // namespace seoga
