/*
 * Draws straight lines as thin rectangles turned to the line's angle and added to the overlay.
 * World lines are projected to the screen first and then take the same path.
 */
#include "ui/HDrawing.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/draw/DrawList.h"
#include "engine/scene/Camera.h"

namespace seoga::HDrawing {

void DrawLine(Vec2 a_vtFrom, Vec2 a_vtTo, Color a_color, float a_fWidth) {
    const Vec2 from = glm::trunc(a_vtFrom);
    // Both ends are cut to whole pixels before the length is taken: (0.9, 0) to (3.9, 4.2) becomes
    // (0, 0) to (3, 4), of length 5.
    const Vec2 line = glm::trunc(a_vtTo) - from;
    DrawList::AddOverlay({from.x, from.y, std::hypot(line.x, line.y), a_fWidth},
                         glm::degrees(std::atan2(line.y, line.x)), a_color);
}

void DrawWorldLine(Vec2 a_vtFrom, Vec2 a_vtTo, Color a_color, float a_fWidth) {
    const auto project = [](Vec2 a_vtWorld) {
        const Vec2 screen = Camera::WorldToScreen(a_vtWorld);
        // Turns y over, so that a height of 720 makes 100 into 620.
        return Vec2(screen.x, ScreenHeight - screen.y);
    };
    DrawLine(project(a_vtFrom), project(a_vtTo), a_color, a_fWidth);
}

}  // namespace seoga::HDrawing
