/*
 * Computes bounds, containment and rotation for a polygon whose last point joins its first.
 */
#include "ui/sprites/HPolygon.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace seoga {

Rect HPolygon::Bounds() const {
    // An empty polygon starts from the origin that getPoint() returns, and so gives an empty
    // rectangle there.
    Vec2 least = getPoint(0), greatest = least;
    for (const Vec2 vertex : m_ltVertexs) {
        least = glm::min(least, vertex);
        greatest = glm::max(greatest, vertex);
    }
    return Rect::Between(least, greatest);
}

bool HPolygon::IsContain(Vec2 a_vtPoint) const {
    if (size() < 3) return false;
    bool inside = false;
    Vec2 before = m_ltVertexs.back();
    for (const Vec2 vertex : m_ltVertexs) {
        const Vec2 edge = before - vertex;
        const bool crosses = (vertex.y < a_vtPoint.y) != (before.y < a_vtPoint.y);
        // Counts the edges to the left of the point. In a square from 0 to 10, (5, 5) passes only
        // the edge at x = 0, so it is inside. Level edges never count as crossing, which keeps
        // edge.y from being zero here.
        if (crosses && a_vtPoint.x > vertex.x + edge.x * (a_vtPoint.y - vertex.y) / edge.y) inside = !inside;
        before = vertex;
    }
    return inside;
}

void HPolygon::Rotate(Vec2 a_vtPivot, float a_fDegrees) {
    for (Vec2& vertex : m_ltVertexs) vertex = RotatePoint(vertex, a_vtPivot, a_fDegrees);
}

Vec2 HPolygon::RotatePoint(Vec2 a_vtPoint, Vec2 a_vtPivot, float a_fDegrees) {
    if (a_fDegrees == 0 || a_vtPoint == a_vtPivot) return a_vtPoint;
    // Points left of the pivot are mirrored to its right and back after the half is added: (-3, 0)
    // turned by 90 degrees about the origin becomes (0.5, 3.5), then (-0.5, -3.5), and is cut to
    // (0, -3).
    const float side = a_vtPoint.x < a_vtPivot.x ? -1 : 1;
    const Vec2 arm = (a_vtPoint - a_vtPivot) * side;
    const float angle = glm::radians(a_fDegrees) + std::atan2(arm.y, arm.x);
    return a_vtPivot + glm::trunc((std::hypot(arm.x, arm.y) * Vec2(std::cos(angle), std::sin(angle)) + 0.5f) * side);
}

}  // namespace seoga
