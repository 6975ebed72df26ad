#pragma once

#include "engine/draw/Graphic.h"

namespace seoga {

/// Fills its node's rectangle with a sprite, or with its plain colour when it has none. It stops the pointer.
class Image : public SpriteGraphic {
public:
    enum class Fit { Stretch, Contain, Cover };
    enum class FillFrom { Left, Right, Bottom, Top };

    /// Gives the node the sprite's size, a unit for each pixel.
    void SetNativeSize();

    /// The share of the rectangle that is drawn, from 0 to 1.
    float Fill() const { return m_fFill; }
    void SetFill(float a_fFill) { m_fFill = std::clamp(a_fFill, 0.0f, 1.0f); }

    void SetRaycastTarget(bool a_bTarget) { m_bRaycast = a_bTarget; }
    bool BlocksPointer() const override { return m_bRaycast && IsEnabled(); }

protected:
    void Draw(const DrawState& a_state, DrawList& a_list) override;

private:
    friend Description<Image>;

    Rect FilledPart(const Rect& a_rect) const;
    void DrawSliced(const DrawState& a_state, DrawList& a_list, const Sprite& a_sprite) const;
    void DrawFitted(const DrawState& a_state, DrawList& a_list, const Sprite& a_sprite);

    /// The sprite's border, in its pixels, which does not stretch; and the size at which to show that border.
    /// Without a border, the corner is the radius to which the picture is rounded off.
    float m_fSlice = 0;
    std::optional<float> m_fCorner;
    Fit m_fit = Fit::Stretch;
    FillFrom m_fillFrom = FillFrom::Left;
    float m_fFill = 1;
    bool m_bRaycast = true;
};

}  // namespace seoga
