#include "faults/Towards.h"

#include "desktop/Application.h"

namespace seoga {

bool GoTowardsMain(Driver& a_driver, const std::function<bool()>& a_hasQuit) {
    constexpr int kSteps = 240;
    for (int step = 0; step < kSteps && !a_hasQuit(); ++step) {
        try {
            a_driver.Wait(0.5f);
            if (a_driver.IsOnTop("UIMain") && Application::PopupNames().empty()) return true;
            if (a_driver.IsOnTop("UIPopupAlert") && a_driver.CanTap("확인"))
                a_driver.Tap("확인");
            else if (a_driver.CanTap("OnBtnLoginGuest"))
                a_driver.Tap("OnBtnLoginGuest");
            else if (!Application::PopupNames().empty())
                a_driver.Back();
        } catch (const DriveError&) {
            // Something covered the control between the look and the tap; the next step looks again.
        }
    }
    return false;
}

}  // namespace seoga
