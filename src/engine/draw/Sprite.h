#pragma once

#include <string>

#include "platform/Texture.h"

namespace seoga {

/// Distances inwards from the four sides. A template writes one number, "horizontal vertical" or all four.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    /// What is left of a rectangle whose y runs up.
    Rect Shrink(const Rect& a_rect) const {
        return Rect::Between(a_rect.Min() + Vec2(left, bottom), a_rect.Max() - Vec2(right, top));
    }
};

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A rectangle of a texture with a pivot. Made on any thread; never changes.
struct Sprite {
    TexturePtr texture;
    /// Pixels of the texture from its bottom left.
    Rect rect;
    /// Fractions of the rectangle.
    Vec2 vtPivot{0.5f};
    /// Only a sprite of the app's resources has one: its file's name.
    std::string strName{};

    /// Both give null for a null texture.
    static SpritePtr Create(TexturePtr a_texture) {
        const Rect whole = a_texture ? Rect::Between({}, a_texture->Size()) : Rect();
        return Create(std::move(a_texture), whole);
    }
    static SpritePtr Create(TexturePtr a_texture, Rect a_rect, Vec2 a_vtPivot = Vec2(0.5f)) {
        return a_texture ? std::make_shared<const Sprite>(Sprite{std::move(a_texture), a_rect, a_vtPivot}) : nullptr;
    }

    Vec2 Size() const { return rect.Size(); }
};

}  // namespace seoga
