#pragma once

#include "ui/DialogTypes.h"

namespace seoga {

/// What the controller and the bridge need of the navigation root beyond its stacks. The root's class implements it.
class AppScreens {
public:
    /// Null until the navigation root exists.
    static AppScreens* Find();

    virtual void OnPause() = 0;
    virtual void OnResume() = 0;

    virtual void PushBuyConfirmPopup(std::string a_strMessage, DialogCallback a_cb, std::any a_objArg) = 0;
    virtual void PushBuyGoldPopup() = 0;

    /// These two redraw the main screen and the gold shop, if they exist.
    virtual void UpdateMainView() = 0;
    virtual void UpdateBuyGoldView() = 0;

protected:
    ~AppScreens() = default;
};

}  // namespace seoga
