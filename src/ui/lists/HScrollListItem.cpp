/*
 * Binds pooled rows to records, and hands the rows out so that those already showing a wanted
 * index stay put.
 */
#include "ui/lists/HScrollListItem.h"

#include "engine/templates/Describe.h"
#include "ui/Notify.h"

namespace seoga {

DESCRIBE(HScrollListItem, Component) {}

void HScrollListItem::UpdateItem(const ListData& a_item) {
    if (m_itemCur == a_item) return;
    m_itemCur = a_item;
    // A null record just unbinds; the row keeps its look until the next one.
    if (a_item.Identity()) OnUpdateItem(a_item);
}

void HScrollListItem::ShowItem(int a_nIndex, const ListData& a_item) {
    GetNode().SetActive(true);
    GetNode().SetName("ListItem" + std::to_string(a_nIndex));
    // The index is set before the record, so that a height reported from OnUpdateItem carries the
    // new index.
    nItemIndex = a_nIndex;
    UpdateItem(a_item);
}

void HScrollListItem::SetHeight(float a_fHeight) {
    if (a_fHeight >= 0) GetNode().SetHeight(a_fHeight);
}

void HScrollListItem::ItemHeightChanged(float a_fItemHeight) const {
    Notify(cbHeightChanged, nItemIndex, a_fItemHeight);
}

ListRows RowsOf(const Node& a_container) {
    ListRows rows;
    for (const Ref<Node>& child : a_container.Children())
        if (const auto row = child->GetComponent<HScrollListItem>()) rows.push_back(row);
    return rows;
}

ListRows AssignRows(const ListRows& a_ltRows, int a_nFirstIndex) {
    ListRows slots(a_ltRows.size());
    ListRows spare;
    for (const auto& row : a_ltRows) {
        // With rows at 4, 5, 6, 7 and a first index of 5, the last three take slots 0 to 2, and
        // row 4 is spare and fills slot 3. A second row with the same index is spare too.
        const int slot = row->nItemIndex - a_nFirstIndex;
        (slot >= 0 && slot < std::ssize(slots) && !slots[slot] ? slots[slot] : spare.emplace_back()) = row;
    }
    auto next = spare.begin();
    for (auto& slot : slots)
        if (!slot) slot = *next++;
    return slots;
}

}  // namespace seoga
