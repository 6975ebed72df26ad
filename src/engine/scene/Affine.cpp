/*
 * Builds, measures and inverts maps of the plane.
 */
#include "engine/scene/Affine.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace seoga {

Affine Affine::Placing(Vec2 a_vtPosition, float a_fDegrees, Vec2 a_vtScale) {
    if (a_fDegrees == 0) return {{a_vtScale.x, 0}, {0, a_vtScale.y}, a_vtPosition};
    const float cos = std::cos(glm::radians(a_fDegrees));
    const float sin = std::sin(glm::radians(a_fDegrees));
    return {Vec2(cos, sin) * a_vtScale.x, Vec2(-sin, cos) * a_vtScale.y, a_vtPosition};
}

Rect Affine::MapBounds(const Rect& a_rect) const {
    const Vec2 center = Map(a_rect.Center());
    // The absolute parts of both axes add up to the reach: a 2 by 2 square turned by 45 degrees
    // reaches about 1.41 each way.
    const Vec2 reach = (glm::abs(vtX) * a_rect.width + glm::abs(vtY) * a_rect.height) * 0.5f;
    return Rect::Between(center - reach, center + reach);
}

Vec2 Affine::Scale() const {
    return {std::hypot(vtX.x, vtX.y), std::hypot(vtY.x, vtY.y)};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2(vtY.y, -vtX.y) / determinant, Vec2(-vtY.x, vtX.x) / determinant};
    // Comes after the axes because MapVector uses them; it makes the old origin map back to zero.
    inverse.vtOrigin = -inverse.MapVector(vtOrigin);
    return inverse;
}

}  // namespace seoga
