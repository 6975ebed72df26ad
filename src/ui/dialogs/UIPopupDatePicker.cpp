#include "ui/dialogs/UIPopupDatePicker.h"

#include <chrono>

#include <fmt/core.h>

#include "engine/templates/Describe.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/Notify.h"

namespace seoga {

DESCRIBE(UIPopupDatePicker, PickerPopup) {
    FIELD(m_textSelectedDate);
    FIELD(m_scrollRect);
}

void UIPopupDatePicker::OnStart() {
    PickerPopup::OnStart();
    FillColumn(kYear, YearStart, Clock::Now().nYear);
    FillColumn(kMonth, 1, MonthMaxCount);
    FillColumn(kDay, 1, DayMaxCount);
    StartRoutine(OnEnableScrollRect());
}

void UIPopupDatePicker::FillColumn(Column a_column, int a_nFirst, int a_nLast) {
    PickerItems items;
    for (int value = a_nFirst; value <= a_nLast; ++value)
        items.push_back(std::make_shared<PopupPickerItem>(0, a_column, value, std::to_string(value),
                                                          value == PartOfDate(a_column)));
    m_scrollRect[a_column]->SetEnabled(false);
    m_ltDatePickerBtnItems[a_column] = CreateRows(items, *m_scrollRect[a_column]->Content());
}

Routine UIPopupDatePicker::OnEnableScrollRect() {
    co_await Seconds(kScrollDelay);
    for (const Ref<ScrollView>& column : m_scrollRect) column->SetEnabled(true);
    UpdateView();
}

void UIPopupDatePicker::UpdateView() {
    m_textSelectedDate->SetText(
        fmt::format("{}-{}-{}", SelectedDateTime.nYear, SelectedDateTime.nMonth, SelectedDateTime.nDay));
    for (PickerRow* day : m_ltDatePickerBtnItems[kDay])
        day->GetNode().SetActive(day->DataItem->nIntVal <= LastDayOfMonth());

    for (const Rows& column : m_ltDatePickerBtnItems) {
        for (PickerRow* row : column) {
            row->SetSelected(row->DataItem->nIntVal == PartOfDate(row->DataItem->nType));
            if (row->Selected()) ScrollTo(*row);
        }
    }
}

void UIPopupDatePicker::OnItemSelecteChanged(const PickerRow& a_row) {
    if (!a_row.Selected()) return;
    PartOfDate(a_row.DataItem->nType) = a_row.DataItem->nIntVal;
    SelectedDateTime.nDay = std::min(SelectedDateTime.nDay, LastDayOfMonth());
    UpdateView();
}

void UIPopupDatePicker::OnBtnOK() {
    Close();
    Notify(Callback, DialogButton::kOK, SelectedDateTime);
}

void UIPopupDatePicker::OnBtnCancel() {
    Close();
    Notify(Callback, DialogButton::kClosed, SelectedDateTime);
}

int& UIPopupDatePicker::PartOfDate(int a_nColumn) {
    return a_nColumn == kYear    ? SelectedDateTime.nYear
           : a_nColumn == kMonth ? SelectedDateTime.nMonth
                                 : SelectedDateTime.nDay;
}

int UIPopupDatePicker::LastDayOfMonth() const {
    const auto last = std::chrono::year(SelectedDateTime.nYear) / SelectedDateTime.nMonth / std::chrono::last;
    return last.ok() ? int(unsigned(last.day())) : DayMaxCount;
}

}  // namespace seoga
