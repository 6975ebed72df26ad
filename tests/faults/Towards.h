#pragma once

#include "drive/Driver.h"

namespace seoga {

/// Goes towards the main screen as a person would, through the guest login and any alert, until it is there with
/// nothing over it, the app has quit or about two minutes have passed. True on the main screen.
bool GoTowardsMain(Driver& a_driver, const std::function<bool()>& a_hasQuit);

}  // namespace seoga
