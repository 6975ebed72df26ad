/*
 * Sums the items' heights into the node's height, then stacks the items and reports the height,
 * once per frame at most when requested through the flag.
 */
#include "ui/lists/HVerticalLayout.h"

#include "engine/templates/Describe.h"
#include "ui/Notify.h"

namespace seoga {

DESCRIBE(HVerticalLayout, Component) {
    FIELD(fTopMargin);
    FIELD(fBottomMargin);
    FIELD(fSpacing);
    OPTIONAL_FIELD(rectFixedItems);
}

void HVerticalLayout::OnLateUpdate() {
    if (m_bUpdateLayout) OnUpdateLayoutHeight();
    m_bUpdateLayout = false;
}

void HVerticalLayout::OnUpdateLayoutHeight() {
    const std::vector<Ref<Node>> items = Items();
    // The loop adds a spacing per item, one more than there are gaps. Items of 50 and 70 with a
    // spacing of 10 and margins of 5 give 10 - 10 + 60 + 80 = 140.
    float height = fTopMargin + fBottomMargin - (items.empty() ? 0 : fSpacing);
    for (const Ref<Node>& item : items) height += item->Size().y + fSpacing;

    GetNode().SetHeight(height);
    OnMoveChildPos();
    Notify(cbHeightChanged, height);
}

void HVerticalLayout::OnMoveChildPos() {
    float offset = fTopMargin;
    for (const Ref<Node>& item : Items()) {
        item->SetLocalPosition({item->LocalPosition().x, -offset});
        offset += item->Size().y + fSpacing;
    }
}

std::vector<Ref<Node>> HVerticalLayout::Items() const {
    const bool fixed = !rectFixedItems.empty();
    std::vector<Ref<Node>> items = fixed ? rectFixedItems : GetNode().Children();
    // Fixed items keep their place even when inactive; null ones and those moved to another parent
    // drop out.
    std::erase_if(items, [&](const Ref<Node>& a_item) {
        return !a_item || a_item->Parent() != &GetNode() || !(fixed || a_item->IsActive());
    });
    return items;
}

}  // namespace seoga
