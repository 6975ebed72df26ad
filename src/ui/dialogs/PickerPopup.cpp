#include "ui/dialogs/PickerPopup.h"

#include "engine/templates/Describe.h"
#include "engine/ui/Text.h"

namespace seoga {

DESCRIBE(PickerRow, Component) {
    FIELD(m_textName);
    HANDLER(OnBtnItem);
}

DESCRIBE(PopupPickerBtnItem, PickerRow) {}

DESCRIBE(PopupDatePickerBtnItem, PickerRow) {}

DESCRIBE(PickerPopup, FormPopup) {
    FIELD(m_objPickerItem);
    FIELD(PickerItemTextColorNormal);
    FIELD(PickerItemTextColorSelected);
}

void PickerRow::SetItem(std::shared_ptr<PopupPickerItem> a_item, PickerPopup* a_pParent) {
    DataItem = std::move(a_item);
    m_parentPopup = a_pParent;
    OnUpdateItem();
}

void PickerRow::SetSelected(bool a_bSelected) {
    if (DataItem) DataItem->bSelected = a_bSelected;
    OnUpdateItem();
}

void PickerRow::OnUpdateItem() {
    if (!DataItem || !m_parentPopup) return;
    m_textName->SetText(DataItem->strPickerItemName);
    m_textName->SetColor(Selected() ? m_parentPopup->PickerItemTextColorSelected
                                    : m_parentPopup->PickerItemTextColorNormal);
}

void PickerRow::OnBtnItem() {
    if (!DataItem || !m_parentPopup || (Selected() && !m_parentPopup->AllowsUnselect())) return;
    SetSelected(!Selected());
    m_parentPopup->OnItemSelecteChanged(*this);
}

PickerPopup::Rows PickerPopup::CreateRows(const PickerItems& a_ltItems, Node& a_container) {
    a_container.DestroyChildren();
    Rows rows;
    for (const auto& item : a_ltItems) {
        if (item) item->nItemIndex = int(rows.size());
        rows.emplace_back(m_objPickerItem.Instantiate<PickerRow>(&a_container))->SetItem(item, this);
    }
    return rows;
}

void PickerPopup::ScrollTo(const PickerRow& a_row) {
    const Node& row = a_row.GetNode();
    row.Parent()->SetLocalPosition({row.Parent()->LocalPosition().x, row.Size().y / 2 - row.LocalPosition().y});
}

}  // namespace seoga
