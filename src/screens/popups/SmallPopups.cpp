/*
 * Connects three small popups to their texts and buttons: a developer switch, a credit text and a
 * download message.
 */
#include "screens/popups/SmallPopups.h"

#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "data/DataManager.h"
#include "data/settings/Language.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Text.h"
#include "ui/Notify.h"

namespace seoga {

DESCRIBE(UIPopupDev, HPopup) {
    FIELD(m_textLock);
    HANDLER(OnBtnUnlock);
    HANDLER(OnBtnOK);
    HANDLER(OnBtnClose);
}

DESCRIBE(UIPopupCredit, HPopup) {
    FIELD(m_textTitle);
    HANDLER(OnBtnBack);
}

DESCRIBE(UIPopupDownload, HPopup) {
    FIELD(m_textMessage);
    HANDLER(OnBtnOK);
}

// The text names what a press would do, not the present state: a hidden hero shows the unlock
// text.
void UIPopupDev::OnUpdateView() {
    m_textLock->SetText(
        Language::GetString(AppManager::current->IsActor5Hidden() ? "DEV_UNLOCK_ACTOR5" : "DEV_LOCK_ACTOR5"));
}

void UIPopupDev::OnBtnUnlock() {
    DataManager::SetBool("DEV_ACTOR5_HIDDEN", !AppManager::current->IsActor5Hidden());
    OnUpdateView();
    Dialogs::Alert("처리 완료!");
}

void UIPopupCredit::OnStart() {
    m_textTitle->SetText(Language::GetString("CREDIT_TEXT"));
}

void UIPopupDownload::OnStart() {
    m_textMessage->SetText(Language::GetString("DOWNLOAD_POPUP_MESSAGE"));
}

// The callback is notified while the popup still stands; closing comes after it.
void UIPopupDownload::OnBtnOK() {
    Notify(Callback, DialogButton::kOK);
    Close();
}

}  // namespace seoga
