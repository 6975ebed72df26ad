#pragma once

#include "platform/Geometry.h"

/// Lines drawn over everything, for the present frame only. Main thread only.
namespace seoga::HDrawing {

/// The height that DrawWorldLine takes the screen to have.
inline constexpr float ScreenHeight = 540;

/// In screen pixels from the top left, cut to whole numbers.
void DrawLine(Vec2 a_vtFrom, Vec2 a_vtTo, Color a_color = kWhite, float a_fWidth = 1);
inline void DrawLine(Vec2 a_vtFrom, Vec2 a_vtTo, float a_fWidth) {
    DrawLine(a_vtFrom, a_vtTo, kWhite, a_fWidth);
}

/// The rectangle's diagonal.
inline void DrawLine(const Rect& a_rect, Color a_color = kWhite, float a_fWidth = 1) {
    DrawLine(a_rect.Min(), a_rect.Max(), a_color, a_fWidth);
}
inline void DrawLine(const Rect& a_rect, float a_fWidth) {
    DrawLine(a_rect, kWhite, a_fWidth);
}

/// Between two points of the world, as the camera sees them.
void DrawWorldLine(Vec2 a_vtFrom, Vec2 a_vtTo, Color a_color = kWhite, float a_fWidth = 1);
inline void DrawWorldLine(Vec2 a_vtFrom, Vec2 a_vtTo, float a_fWidth) {
    DrawWorldLine(a_vtFrom, a_vtTo, kWhite, a_fWidth);
}

}  // namespace seoga::HDrawing
