#include "ui/dialogs/UIPopupPicker.h"

#include "engine/templates/Describe.h"
#include "ui/HSuperView.h"
#include "ui/Notify.h"

namespace seoga {

DESCRIBE(UIPopupPicker, PickerPopup) {
    FIELD(m_rctPickerItemsLayout);
}

void UIPopupPicker::OnStart() {
    PickerPopup::OnStart();
    m_ltPickerObjItems = CreateRows(ltPickerItems, *m_rctPickerItemsLayout);
    StartRoutine(UpdateViewLater());
}

Routine UIPopupPicker::UpdateViewLater() {
    co_await Seconds(kScrollDelay);
    UpdateView();
}

void UIPopupPicker::UpdateView() {
    const auto selected = std::ranges::find_if(m_ltPickerObjItems, &PickerRow::Selected);
    if (selected != m_ltPickerObjItems.end()) ScrollTo(**selected);
}

void UIPopupPicker::OnItemSelecteChanged(const PickerRow& a_row) {
    if (AllowMultiSelect || !a_row.Selected()) return;
    for (PickerRow* row : m_ltPickerObjItems)
        if (row != &a_row) row->SetSelected(false);
    UpdateView();
}

void UIPopupPicker::OnBtnOK() {
    if (std::ranges::none_of(m_ltPickerObjItems, &PickerRow::Selected))
        return HSuperView::shared().PushPopupAlert("항목을 선택해주세요.");
    Close();
    Notify(Callback, &ltPickerItems);
}

void UIPopupPicker::OnBtnCancel() {
    Close();
    Notify(Callback, nullptr);
}

}  // namespace seoga
