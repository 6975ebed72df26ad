#pragma once

#include <string_view>

#include "drive/Driver.h"

namespace seoga {

/// A driver script: the first start's guest login, up to the main screen, with whatever it opens over that still up.
inline constexpr std::string_view kGuestLoginScript = R"(until UILogin
wait 1
tap OnBtnLoginGuest
until UIPopupAlert
wait 0.5
tap 확인
until UIMain
)";

/// Goes towards the main screen as a person would, through the guest login and any alert, until it is there with
/// nothing over it, the app has quit or about two minutes have passed. True on the main screen.
bool GoTowardsMain(Driver& a_driver, const std::function<bool()>& a_hasQuit);

}  // namespace seoga
