#include "ui/dialogs/FormPopup.h"

#include "engine/templates/Describe.h"
#include "engine/ui/Text.h"

namespace seoga {

DESCRIBE(FormPopup, HPopup) {
    OPTIONAL_FIELD(m_textMessage);
    FIELD(m_textOK);
    FIELD(m_textCancel);
    HANDLER(OnBtnOK);
    HANDLER(OnBtnCancel);
    HANDLER(OnBtnClose);
}

void FormPopup::OnStart() {
    if (m_textMessage) m_textMessage->SetText(AlertMessage);
    m_textOK->SetText(ButtonTextOK);
    m_textCancel->SetText(ButtonTextCancel);
}

}  // namespace seoga
