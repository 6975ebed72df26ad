#pragma once

#include "engine/draw/DrawState.h"
#include "engine/scene/Component.h"

namespace seoga {

/// Sorts what is drawn on and below its node. The outermost canvas covers the screen, 900 units wide, wherever its
/// parent is; an inner one that sets neither layer nor order changes nothing.
class Canvas : public Component {
public:
    int SortingOrder() const { return m_nOrder.value_or(0); }
    void SetSortingOrder(int a_nOrder) { m_nOrder = a_nOrder; }
    void SetSortingLayer(SortingLayer a_layer) { m_layer = a_layer; }
    /// From the camera, in world units. It does not change the picture.
    float PlaneDistance() const { return m_fPlaneDistance; }

    void OnPrepareDraw(DrawState& a_state) const override;

protected:
    void OnAttach() override;

private:
    friend Description<Canvas>;
    std::optional<SortingLayer> m_layer;
    std::optional<int> m_nOrder;
    float m_fPlaneDistance = 100;
};

/// Shows, and lets the pointer reach, only what lies within its node's rectangle.
class Clip : public Component {
public:
    void OnPrepareDraw(DrawState& a_state) const override { a_state.clip = a_state.VisibleScreenRect(); }
};

}  // namespace seoga
