/*
 * Lets a component draw with its own layer and order, and draws a sprite about its node's origin.
 * OnDraw settles the sorting and then calls Draw.
 */
#include "engine/draw/Graphic.h"

#include "engine/draw/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Describe.h"

namespace seoga {

DESCRIBE(Graphic, Component) {
    a_schema.Field("color", &Self::m_color);
    a_schema.Field("layer", &Self::m_layer);
    a_schema.Field("order", &Self::m_nOrder);
}

DESCRIBE(SpriteGraphic, Graphic) {
    a_schema.Field("sprite", &Self::m_sprite);
}

DESCRIBE(SpriteRenderer, SpriteGraphic) {}

void Graphic::OnDraw(const DrawState& a_state, DrawList& a_list) {
    // A copy, so that an own layer or order holds for this component alone.
    DrawState own = a_state;
    own.sorting = {m_layer.value_or(a_state.sorting.layer), m_nOrder.value_or(a_state.sorting.nOrder)};
    Draw(own, a_list);
}

void SpriteRenderer::Draw(const DrawState& a_state, DrawList& a_list) {
    const Sprite* sprite = GetSprite().get();
    if (!sprite) return;
    const Vec2 size = sprite->Size() / kPixelsPerUnit;
    // A sprite of 2 by 1 units with its pivot at (0.5, 0) reaches from (-1, 0) to (1, 1).
    const Vec2 corner = -size * sprite->vtPivot;
    a_list.Add(a_state, Rect::Between(corner, corner + size), GetColor(), sprite->texture, sprite->rect);
}

}  // namespace seoga
