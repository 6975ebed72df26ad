#pragma once

#include <array>

#include "ui/dialogs/PickerPopup.h"

namespace seoga {

class ScrollView;

/// Asks for a date from 1990 up to the present year, and keeps the time of day.
class UIPopupDatePicker : public PickerPopup {
public:
    static constexpr int YearStart = 1990;
    static constexpr int MonthMaxCount = 12;
    static constexpr int DayMaxCount = 31;

    bool AllowsUnselect() const override { return true; }
    void OnItemSelecteChanged(const PickerRow& a_row) override;

    DateTime SelectedDateTime = Clock::Now();
    CallbackFuncDatePicker Callback;

private:
    friend Description<UIPopupDatePicker>;
    enum Column { kYear, kMonth, kDay, kColumnCount };

    void OnStart() override;
    void FillColumn(Column a_column, int a_nFirst, int a_nLast);
    Routine OnEnableScrollRect();
    void UpdateView();
    void OnBtnOK() override;
    void OnBtnCancel() override;

    int& PartOfDate(int a_nColumn);
    int LastDayOfMonth() const;

    Ref<Text> m_textSelectedDate;
    std::array<Ref<ScrollView>, kColumnCount> m_scrollRect;
    std::array<Rows, kColumnCount> m_ltDatePickerBtnItems;
};

}  // namespace seoga
