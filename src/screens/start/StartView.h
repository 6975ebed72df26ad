#pragma once

#include "screens/Navigator.h"
#include "ui/HView.h"

namespace seoga {

/// A screen on the way to the main one. It stands alone on the stack and is replaced by the next.
class StartView : public HView {
public:
    bool OnBtnEscape() override { return false; }

protected:
    void MoveOn(void (Navigator::*a_pushNext)());
    /// Shows that text of the string table; however the alert is closed, the app ends.
    static void AlertAndQuit(std::string_view a_strKey);
};

}  // namespace seoga
