/*
 * Thin layer between the app's logic and the root view, which does the drawing. Each dialog looks
 * the root up anew, and without one the call is dropped together with its callback. The variants
 * that take a key read the string table and pass the text on to Alert or Confirm.
 */
#include "app/Dialogs.h"

#include "core/HString.h"
#include "core/HUtil.h"
#include "data/ResultCode.h"
#include "data/settings/Language.h"
#include "ui/HSuperView.h"
#include "ui/Notify.h"

namespace seoga::Dialogs {

void ShowLoading() {
    if (HSuperView* root = HSuperView::Find()) root->ShowPopupLoading(true);
}

void HideLoading() {
    if (HSuperView* root = HSuperView::Find()) root->HidePopupLoading();
}

void Alert(std::string a_strMessage, DialogCallback a_cb) {
    if (HSuperView* root = HSuperView::Find()) root->PushPopupAlert(std::move(a_strMessage), std::move(a_cb));
}

void AlertKey(std::string_view a_strKey, DialogCallback a_cb) {
    Alert(Language::GetString(a_strKey), std::move(a_cb));
}

void Confirm(std::string a_strMessage, std::function<void()> a_cbOK) {
    // Cancelling ends here without a word to the caller, so nothing may wait for an answer from
    // Confirm.
    const auto onAnswer = [a_cbOK](int a_nButtonIndex, const std::any&) {
        if (a_nButtonIndex == DialogButton::kOK) Notify(a_cbOK);
    };
    if (HSuperView* root = HSuperView::Find())
        root->PushPopupAlert(std::move(a_strMessage), onAnswer, Language::GetString("POPUP_OK"),
                             Language::GetString("POPUP_CANCEL"));
}

void ConfirmKey(std::string_view a_strKey, std::function<void()> a_cbOK) {
    Confirm(Language::GetString(a_strKey), std::move(a_cbOK));
}

bool RequireInternet() {
    // Asked once and kept, so that the alert and the returned value cannot disagree.
    const bool connected = HUtil::IsConnectedInternet();
    if (!connected) AlertKey("CHECK_INTERNET");
    return connected;
}

bool AlertUnanswered(int a_nRcode, std::string_view a_strKey) {
    // A refusal that the server did send gives false and shows nothing; its text is left to the
    // caller.
    if (!ResultCode::IsUnanswered(a_nRcode)) return false;
    AlertKey(a_strKey);
    return true;
}

std::string Text(std::string_view a_strKey,
                 std::initializer_list<std::pair<std::string_view, std::string>> a_replacements) {
    std::string text = Language::GetString(a_strKey);
    // Replacements run in the given order on the growing text, so a value that contains a later
    // placeholder would have it replaced too.
    for (const auto& [placeholder, value] : a_replacements) text = HString::Replace(text, placeholder, value);
    return text;
}

}  // namespace seoga::Dialogs
