#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace seoga {

using Vec2 = glm::vec2;

/// A rectangle from its least corner. Which way y runs is said where one is used.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 a_vtMin, Vec2 a_vtMax) {
        return {a_vtMin.x, a_vtMin.y, a_vtMax.x - a_vtMin.x, a_vtMax.y - a_vtMin.y};
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return At({0.5f, 0.5f}); }
    /// The point at these fractions of the width and the height.
    Vec2 At(Vec2 a_vtFraction) const { return Min() + Size() * a_vtFraction; }

    bool IsEmpty() const { return !(width > 0 && height > 0); }
    bool Contains(Vec2 a_vtPoint) const {
        return a_vtPoint.x >= x && a_vtPoint.x < x + width && a_vtPoint.y >= y && a_vtPoint.y < y + height;
    }
    Rect Intersection(const Rect& a_other) const {
        return Between({std::max(x, a_other.x), std::max(y, a_other.y)},
                       {std::min(Max().x, a_other.Max().x), std::min(Max().y, a_other.Max().y)});
    }

    bool operator==(const Rect&) const = default;
};

/// Red, green, blue and opacity from 0 to 1, not premultiplied. Opaque white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int a_nRed, int a_nGreen, int a_nBlue, int a_nAlpha = 255) {
        return {a_nRed / 255.0f, a_nGreen / 255.0f, a_nBlue / 255.0f, a_nAlpha / 255.0f};
    }

    constexpr Color WithAlpha(float a_fAlpha) const { return {r, g, b, a_fAlpha}; }
    constexpr Color operator*(const Color& a_other) const {
        return {r * a_other.r, g * a_other.g, b * a_other.b, a * a_other.a};
    }

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace seoga
