#include "ui/dialogs/UIPopupInputText.h"

#include "engine/templates/Describe.h"
#include "engine/ui/InputField.h"
#include "ui/Notify.h"

namespace seoga {

DESCRIBE(UIPopupInputText, FormPopup) {
    FIELD(m_ifInputText);
}

UIPopupInputText::UIPopupInputText() {
    AlertMessage = "입력해주세요.";
    ButtonTextOK = kCaptionOK;
}

void UIPopupInputText::OnBtnOK() {
    Close();
    Notify(Callback, m_ifInputText->GetText());
}

void UIPopupInputText::OnBtnCancel() {
    Close();
    Notify(Callback, "");
}

}  // namespace seoga
