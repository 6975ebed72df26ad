#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "ui/DialogTypes.h"

/// The dialogs that go with server calls. Before the navigation root exists they show nothing.
namespace seoga::Dialogs {

/// With the back key allowed.
void ShowLoading();
void HideLoading();

/// An alert with one button, "확인".
void Alert(std::string a_strMessage, DialogCallback a_cb = nullptr);
/// The same with a text of the string table.
void AlertKey(std::string_view a_strKey, DialogCallback a_cb = nullptr);

/// An alert with "POPUP_OK" and "POPUP_CANCEL". Only OK calls back.
void Confirm(std::string a_strMessage, std::function<void()> a_cbOK);
void ConfirmKey(std::string_view a_strKey, std::function<void()> a_cbOK);

/// Whether the network is reachable; shows "CHECK_INTERNET" when it is not.
bool RequireInternet();

/// After a call that the user started: when it came back unanswered (ResultCode::IsUnanswered), tells them so with
/// the call's own text of the string table, so that a failure never passes in silence. Gives whether it told.
bool AlertUnanswered(int a_nRcode, std::string_view a_strKey);

/// A text of the string table with its placeholders filled in: `Text("EVENT_REWARD_MESSAGE", {{"[AMOUNT]", "50"}})`.
std::string Text(std::string_view a_strKey,
                 std::initializer_list<std::pair<std::string_view, std::string>> a_replacements);

}  // namespace seoga::Dialogs
