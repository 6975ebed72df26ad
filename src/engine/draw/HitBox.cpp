/*
 * Picks the node under a screen position by handing NodesAt a filter that accepts only enabled hit
 * boxes.
 */
#include "engine/draw/HitBox.h"

#include "engine/draw/DrawState.h"
#include "engine/templates/Describe.h"

namespace seoga {

DESCRIBE(HitBox, Component) {}

Ref<Node> HitBox::Raycast(Vec2 a_vtScreen) {
    const auto hits = NodesAt(a_vtScreen, [](const Component& a_component) {
        return a_component.IsEnabled() && dynamic_cast<const HitBox*>(&a_component);
    });
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace seoga
