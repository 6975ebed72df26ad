#include "ui/dialogs/UIPopupAlert.h"

#include "engine/templates/Describe.h"
#include "engine/ui/Text.h"
#include "ui/Notify.h"

namespace seoga {

DESCRIBE(MessagePopup, ZoomPopup) {
    FIELD(m_textMessage);
}

DESCRIBE(UIPopupAlert, MessagePopup) {
    FIELD(m_textTitle);
    FIELD(m_textOK);
    FIELD(m_textCancel);
    FIELD(m_textOne);
    FIELD(m_objType);
    HANDLER(OnBtnOK);
    HANDLER(OnBtnCancel);
}

DESCRIBE(UIPopupBuyConfirm, MessagePopup) {
    HANDLER(OnBtnPirra);
    HANDLER(OnBtnGold);
}

void MessagePopup::UpdateView() {
    m_textMessage->SetText(AlertMessage);
}

void MessagePopup::OnClosed(int a_nResult) {
    Notify(Callback, a_nResult, ObjArg);
}

void UIPopupAlert::UpdateView() {
    MessagePopup::UpdateView();
    m_textTitle->SetText(AlertTitle);
    m_textOne->SetText(ButtonTextOK);
    m_textOK->SetText(ButtonTextOK);
    m_textCancel->SetText(ButtonTextCancel);
    m_objType[0]->SetActive(ButtonTextCancel.empty());
    m_objType[1]->SetActive(!ButtonTextCancel.empty());
}

}  // namespace seoga
