/*
 * Describes Canvas and Clip for templates, and lets a canvas stretch over its parent and pass its
 * sorting on to the draw state.
 */
#include "engine/ui/Canvas.h"

#include "engine/templates/Describe.h"

namespace seoga {

DESCRIBE(Canvas, Component) {
    a_schema.Field("layer", &Self::m_layer);
    a_schema.Field("order", &Self::m_nOrder);
    a_schema.Field("planeDistance", &Self::m_fPlaneDistance);
}

DESCRIBE(Clip, Component) {}

void Canvas::OnAttach() {
    GetNode().MarkAsCanvas();
    GetNode().SetAnchors({0, 0}, {1, 1});
}

void Canvas::OnPrepareDraw(DrawState& a_state) const {
    // Layer and order are separate: one that isn't set keeps the value from the incoming state.
    a_state.sorting = {m_layer.value_or(a_state.sorting.layer), m_nOrder.value_or(a_state.sorting.nOrder)};
}

}  // namespace seoga
