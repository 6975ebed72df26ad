#pragma once

#include "drive/Driver.h"

namespace seoga {

/// From the lobby by the hero selection to the scene's first line, through the date, couple look or ending panel that
/// the selection shows first.
void StartScene(Driver& a_driver, int a_nHero);

}  // namespace seoga
