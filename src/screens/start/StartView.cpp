/*
 * Ends a start screen, either by moving on to the next one or by an alert whose closing triggers
 * the back button call.
 */
#include "screens/start/StartView.h"

#include "app/Dialogs.h"
#include "app/NativeManager.h"
#include "ui/HSuperView.h"

namespace seoga {

void StartView::MoveOn(void (Navigator::*a_pushNext)()) {
    (Navigator::shared().*a_pushNext)();
    // Popped after the push, so the stack is not left empty in between.
    HSuperView::shared().PopView(this, true);
}

void StartView::AlertAndQuit(std::string_view a_strKey) {
    Dialogs::AlertKey(a_strKey, [](int, const std::any&) { NativeManager::CallBackButtonInMain(); });
}

}  // namespace seoga
