#pragma once

#include "platform/Geometry.h"

namespace seoga {

/// A map of the plane: where the two unit vectors and the origin go.
struct Affine {
    Vec2 vtX{1, 0};
    Vec2 vtY{0, 1};
    Vec2 vtOrigin{};

    /// Scales, then turns anticlockwise, then moves.
    static Affine Placing(Vec2 a_vtPosition, float a_fDegrees, Vec2 a_vtScale);

    Vec2 MapVector(Vec2 a_vtVector) const { return vtX * a_vtVector.x + vtY * a_vtVector.y; }
    Vec2 Map(Vec2 a_vtPoint) const { return vtOrigin + MapVector(a_vtPoint); }
    /// The upright rectangle around the mapped one.
    Rect MapBounds(const Rect& a_rect) const;

    /// The inner map first.
    Affine operator*(const Affine& a_inner) const {
        return {MapVector(a_inner.vtX), MapVector(a_inner.vtY), Map(a_inner.vtOrigin)};
    }

    float Determinant() const { return vtX.x * vtY.y - vtX.y * vtY.x; }
    /// The lengths of the mapped unit vectors.
    Vec2 Scale() const;
    /// A map that flattens the plane has none; this one then sends everything to the origin.
    Affine Inverse() const;
};

}  // namespace seoga
