/*
 * Walks the active nodes and works out how each is drawn, both for drawing and for finding what
 * lies under a point. VisitTree passes its state down by value, so a node's frame and alpha reach
 * its children but not its siblings.
 */
#include "engine/draw/DrawState.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"

namespace seoga {
namespace {

// In the order of SortingLayer, since a position here is cast to it.
constexpr std::string_view kLayerNames[] = {"Default", "UI", "PopupUI", "System"};

void VisitTree(Node& a_node, DrawState a_state, const std::function<void(Node&, const DrawState&)>& a_visit) {
    a_state.frame = a_node.FrameBelow(a_state.frame);
    a_state.tint.a *= a_node.Alpha();
    for (const auto& component : a_node.OwnedComponents()) component->OnPrepareDraw(a_state);

    a_visit(a_node, a_state);
    for (const auto& child : a_node.OwnedChildren())
        if (child->IsActive()) VisitTree(*child, a_state, a_visit);
}

}  // namespace

SortingLayer SortingLayerNamed(std::string_view a_strName) {
    const auto found = std::ranges::find(kLayerNames, a_strName);
    return found == std::end(kLayerNames) ? SortingLayer::Default : SortingLayer(found - kLayerNames);
}

void ReadField(const FieldSource& a_source, SortingLayer& a_layer) {
    a_layer = SortingLayerNamed(a_source.strText);
    // Default also stands for an unknown name, so the name is compared back: "Popup" gives
    // Default, whose name differs, and fails.
    if (kLayerNames[int(a_layer)] != a_source.strText) a_source.Fail("is no sorting layer");
}

Affine DrawState::ToScreen() const {
    return Camera::WorldToScreen() * frame.toWorld;
}

void VisitDrawStates(const std::function<void(Node&, const DrawState&)>& a_visit) {
    VisitTree(Scene::Root(), {.clip = Rect::Between({}, Camera::ScreenSize())}, a_visit);
}

std::vector<Ref<Node>> NodesAt(Vec2 a_vtScreen, bool (*a_pfnCounts)(const Component&)) {
    std::vector<std::pair<Sorting, Node*>> hits;
    VisitDrawStates([&](Node& a_node, const DrawState& a_state) {
        if (std::ranges::none_of(a_node.OwnedComponents(),
                                 [&](const auto& a_pComponent) { return a_pfnCounts(*a_pComponent); }))
            return;
        if (!a_state.VisibleScreenRect().Contains(a_vtScreen)) return;
        // The bounds of a turned node reach beyond the node, so the point is also tested in the
        // node's own coordinates.
        if (a_state.frame.rect.Contains(a_state.ToScreen().Inverse().Map(a_vtScreen)))
            hits.emplace_back(a_state.sorting, &a_node);
    });
    // Stable, so that nodes of equal sorting stay in tree order; read backwards, the one drawn
    // last comes first.
    std::ranges::stable_sort(hits, {}, &std::pair<Sorting, Node*>::first);

    std::vector<Ref<Node>> nodes;
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) nodes.emplace_back(hit->second);
    return nodes;
}

}  // namespace seoga
