#pragma once

#include "platform/Geometry.h"

namespace seoga {

/// The local scale that stretches a layout made for a 9:16 screen, standing at that world scale, across a screen of
/// those pixels. Only x changes.
Vec2 FullscreenScale(Vec2 a_vtWorldScale, Vec2 a_vtScreen);

}  // namespace seoga
