#pragma once

#include "ui/dialogs/PickerPopup.h"

namespace seoga {

/// Asks for one or several entries of a list.
class UIPopupPicker : public PickerPopup {
public:
    bool AllowsUnselect() const override { return AllowMultiSelect; }
    void OnItemSelecteChanged(const PickerRow& a_row) override;

    PickerItems ltPickerItems;
    bool AllowMultiSelect = false;
    CallbackFuncPicker Callback;

private:
    friend Description<UIPopupPicker>;

    void OnStart() override;
    Routine UpdateViewLater();
    void UpdateView();
    void OnBtnOK() override;
    void OnBtnCancel() override;

    Ref<Node> m_rctPickerItemsLayout;
    Rows m_ltPickerObjItems;
};

}  // namespace seoga
