#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace seoga {

struct FieldSource;

/// Later layers are drawn over earlier ones. System is for what the phone itself shows over the app.
enum class SortingLayer { Default, UI, PopupUI, System };

/// Default for an unknown name.
SortingLayer SortingLayerNamed(std::string_view a_strName);
void ReadField(const FieldSource& a_source, SortingLayer& a_layer);

/// Things are drawn by layer, then by order, then in tree order.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int nOrder = 0;

    auto operator<=>(const Sorting&) const = default;
};

/// How a node is drawn; its children start from the same.
struct DrawState {
    Frame frame;
    /// In screen pixels.
    Rect clip;
    Color tint;
    Sorting sorting;

    Affine ToScreen() const;
    /// The part of the node's rectangle that is on show.
    Rect VisibleScreenRect() const { return ToScreen().MapBounds(frame.rect).Intersection(clip); }
};

/// Visits the active nodes in tree order. The visitor must not change the tree.
void VisitDrawStates(const std::function<void(Node&, const DrawState&)>& a_visit);

/// The nodes with such a component whose rectangle is on show at that screen position, front-most first.
std::vector<Ref<Node>> NodesAt(Vec2 a_vtScreen, bool (*a_pfnCounts)(const Component&));

}  // namespace seoga
