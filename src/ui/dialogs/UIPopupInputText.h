#pragma once

#include "ui/dialogs/FormPopup.h"

namespace seoga {

class InputField;

class UIPopupInputText : public FormPopup {
public:
    UIPopupInputText();

    CallbackFuncInputText Callback;

private:
    friend Description<UIPopupInputText>;

    void OnBtnOK() override;
    void OnBtnCancel() override;

    Ref<InputField> m_ifInputText;
};

}  // namespace seoga
