#pragma once

#include "engine/scene/Affine.h"

namespace seoga {

/// The pixels of a sprite that make one world unit.
inline constexpr float kPixelsPerUnit = 100;
/// Every canvas is laid out on this many units, whatever the window.
inline constexpr Vec2 kCanvasSize{900, 1600};

/// The one camera, which looks at the world's origin. Screen positions are pixels from the bottom left.
/// Main thread only.
namespace Camera {

/// Half the visible height in world units; 4 at first.
float Size();
void SetSize(float a_fSize);

Vec2 ScreenSize();
/// For the frame loop.
void SetScreenSize(Vec2 a_vtPixels);

Affine WorldToScreen();
Affine CanvasToWorld();
Vec2 WorldToScreen(Vec2 a_vtWorld);
Vec2 ScreenToWorld(Vec2 a_vtScreen);
/// Between a position from the bottom left and the same position from the top left.
Vec2 FlipScreenY(Vec2 a_vtScreen);

}  // namespace Camera
}  // namespace seoga
