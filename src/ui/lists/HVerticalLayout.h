#pragma once

#include "engine/scene/Component.h"

namespace seoga {

/// On request, stacks its node's children from its top and gives the node their height. The node and the children
/// have their pivots at their top edges.
class HVerticalLayout : public Component {
public:
    /// Takes effect after this frame's updates.
    void UpdateLayoutHeight() { m_bUpdateLayout = true; }
    void OnUpdateLayoutHeight();
    void OnMoveChildPos();

    std::function<void(float a_fHeight)> cbHeightChanged;
    float fTopMargin = 0;
    float fBottomMargin = 0;
    float fSpacing = 0;
    /// The children to stack, in this order; by default the active ones.
    std::vector<Ref<Node>> rectFixedItems;

private:
    void OnLateUpdate() override;
    std::vector<Ref<Node>> Items() const;

    bool m_bUpdateLayout = false;
};

}  // namespace seoga
