#pragma once

#include "ui/sprites/HObject.h"

namespace seoga {

/// Shows parts of a sprite, always cut from the same source and never from an earlier part.
class SpriteCropper {
public:
    /// The rectangle is in fractions of the source's texture. Without an origin, the source is the last one, or else
    /// the sprite on show. False, and nothing changes, when nothing is on show or the rectangle is unusable.
    bool Crop(SpriteGraphic* a_pDrawable, const Rect& a_rect, SpritePtr a_origin, Vec2 a_vtPivot);

private:
    SpritePtr m_sprCropOrigin;
};

template <class Base>
class Croppable : public Base {
public:
    void Crop(const Rect& a_rect, SpritePtr a_origin, Vec2 a_vtPivot) {
        m_cropper.Crop(this->Drawable(), a_rect, std::move(a_origin), a_vtPivot);
    }

private:
    SpriteCropper m_cropper;
};

class HSprite : public Croppable<HObject> {};
class HUSprite : public Croppable<HUObject> {};

/// A level from 0 to 1, shown by cropping a picture; what the two gauges share. A change shows in the next frame.
class Gauge {
public:
    virtual ~Gauge() = default;

    SpritePtr SpriteGauge;
    /// Moved to the end of the fill.
    Ref<Node> ObjectCursor;
    bool IsHorizontal = true;
    /// A horizontal fill is anchored at its right end.
    bool IsInverse = false;
    float CurrentGauge = 0.5f;

protected:
    void StepGauge(SpriteGraphic* a_pDrawable);
    /// Shows that part of SpriteGauge; false leaves the cursor where it is.
    virtual bool ShowPart(const Rect& a_part, Vec2 a_vtPivot) = 0;

private:
    SpritePtr m_sprCurGaugeSprite;
    float m_fCurrentGauge = -1;
};

class HGauge : public HSprite, public Gauge {
    void OnUpdate() override { StepGauge(Drawable()); }
    bool ShowPart(const Rect& a_part, Vec2 a_vtPivot) override;
};

/// Its image takes the size of the part that it shows, and is switched off while that is at most a pixel wide.
class HUGauge : public Component, public Gauge {
public:
    void Crop(const Rect& a_rect, SpritePtr a_origin, Vec2 a_vtPivot);

    Ref<Image> imgGauge;

private:
    void OnUpdate() override;
    bool ShowPart(const Rect& a_part, Vec2 a_vtPivot) override;

    SpriteCropper m_cropper;
};

/// Moves a cursor between two positions by a value from 0 to 1. A change shows in the next frame.
class HSlider : public HObject {
public:
    Ref<Node> ObjectCursor;
    bool IsHorizontal = true;
    float MinPos = 0;
    float MaxPos = 0;
    float CurrentPos = 0;

private:
    void OnUpdate() override;

    float m_fCurrentPos = -1;
};

}  // namespace seoga
