/*
 * Turns the rectangles that components draw into quads for the window. Add maps one to the screen,
 * discards it when nothing of it would show, and changes from y up to y down. Compose lets the
 * enabled components of the tree draw, then hands over the quads in sorting order. Quads stay
 * collected until Compose empties the lists.
 */
#include "engine/draw/DrawList.h"

#include <cmath>
#include <limits>

#include <glm/trigonometric.hpp>

#include "engine/PerRun.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"

namespace seoga {
namespace {

constexpr float kLeastVisibleAlpha = 0.5f / 255;

/// Between y up and y down, within that height.
Rect Flipped(const Rect& a_rect, float a_fHeight) {
    // In a height of 1000, a rectangle from y 100 to 150 comes to start at 850.
    return {a_rect.x, a_fHeight - a_rect.Max().y, a_rect.width, a_rect.height};
}

}  // namespace

void DrawList::Add(const DrawState& a_state, const Rect& a_target, Color a_color, const TexturePtr& a_texture,
                   const Rect& a_source, float a_fCornerRadius) {
    Add(a_state.ToScreen(), a_state, a_target, a_color, a_texture, a_source, a_fCornerRadius);
}

void DrawList::Add(const Affine& a_toScreen, const DrawState& a_state, const Rect& a_target, Color a_color,
                   const TexturePtr& a_texture, const Rect& a_source, float a_fCornerRadius) {
    Quad quad{.color = a_color * a_state.tint};
    quad.color.a = std::min(quad.color.a, 1.0f);
    // These upright bounds serve to test what is on show; the turned case below also takes its
    // centre from them.
    quad.target = a_toScreen.MapBounds(a_target);
    if (quad.color.a < kLeastVisibleAlpha || a_target.IsEmpty() || (a_texture && a_source.IsEmpty())) return;
    if (!std::isfinite(quad.target.x + quad.target.y) || quad.target.Intersection(a_state.clip).IsEmpty()) return;

    if (a_toScreen.vtX.y == 0 && a_toScreen.vtY.x == 0) {
        // By its corners, so that neighbouring pieces agree on their common edge to the last bit.
        const Vec2 from = a_toScreen.Map(a_target.Min()), to = a_toScreen.Map(a_target.Max());
        quad.target = Rect::Between({std::min(from.x, to.x), std::min(from.y, to.y)},
                                    {std::max(from.x, to.x), std::max(from.y, to.y)});
        quad.bFlipX = to.x < from.x;
        quad.bFlipY = to.y < from.y;
    } else {
        // The quad is the unturned rectangle about the same centre, with its angle kept apart. The
        // angle changes sign because y turns over. It is taken from the x axis, so a mirrored
        // transform is left to show as a flip in y.
        const Vec2 reach = a_target.Size() * a_toScreen.Scale() * 0.5f;
        quad.target = Rect::Between(quad.target.Center() - reach, quad.target.Center() + reach);
        quad.fDegrees = -glm::degrees(std::atan2(a_toScreen.vtX.y, a_toScreen.vtX.x));
        quad.bFlipY = a_toScreen.Determinant() < 0;
    }

    quad.target = Flipped(quad.target, Camera::ScreenSize().y);
    quad.clip = Flipped(a_state.clip, Camera::ScreenSize().y);
    if (a_texture) {
        quad.texture = a_texture;
        quad.lStamp = a_texture->Stamp();
        // A sprite may outlive a resize of its texture.
        quad.source = Flipped(a_source.Intersection(Rect::Between({}, a_texture->Size())), a_texture->Size().y);
        if (quad.source.IsEmpty()) return;
        quad.fCornerRadius = a_fCornerRadius;
    }
    // The index is the size before the quad goes in. As the second part of the pair it keeps quads
    // of equal sorting in the order they were added.
    m_ltOrder.emplace_back(a_state.sorting, m_ltQuads.size());
    m_ltQuads.push_back(std::move(quad));
}

void DrawList::AddOverlay(const Rect& a_target, float a_fDegrees, Color a_color, const TexturePtr& a_texture) {
    const DrawState overEverything{.clip = Rect::Between({}, Camera::ScreenSize()),
                                   .sorting = {SortingLayer::System, std::numeric_limits<int>::max()}};
    // The origin is placed at the top left corner and the rectangle hangs below it, from -height
    // to 0, so that it turns about that corner.
    const Affine toScreen = Affine::Placing(Camera::FlipScreenY(a_target.Min()), -a_fDegrees, Vec2(1));
    const Rect source = a_texture ? Rect::Between({}, a_texture->Size()) : Rect();
    PerRun<DrawList>().Add(toScreen, overEverything, {0, -a_target.height, a_target.width, a_target.height}, a_color,
                           a_texture, source);
}

void DrawList::Compose(std::vector<Quad>& a_ltQuads) {
    VisitDrawStates([this](const Node& a_node, const DrawState& a_state) {
        if (a_state.tint.a < kLeastVisibleAlpha) return;
        for (const auto& component : a_node.OwnedComponents())
            if (component->IsEnabled()) component->OnDraw(a_state, *this);
    });

    if (!std::ranges::is_sorted(m_ltOrder)) std::ranges::sort(m_ltOrder);
    a_ltQuads.clear();
    for (const auto& [sorting, index] : m_ltOrder) a_ltQuads.push_back(std::move(m_ltQuads[index]));
    // Emptied here and not at the start, so that overlays added before this call are still drawn.
    m_ltOrder.clear();
    m_ltQuads.clear();
}

}  // namespace seoga
