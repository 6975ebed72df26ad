/*
 * Crops sprites for plain widgets and gauges, and moves cursors for gauges and sliders. Each frame
 * a gauge compares its public level with the last one it drew; on a change it clamps the level,
 * has ShowPart() crop the picture, and then places the cursor. The slider follows the same pattern
 * without a picture.
 */
#include "ui/sprites/HSprite.h"

#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"

namespace seoga {
namespace {

void MoveAlong(Node* a_pCursor, bool a_bHorizontal, float a_fPosition) {
    if (!a_pCursor) return;
    Vec2 position = a_pCursor->LocalPosition();
    (a_bHorizontal ? position.x : position.y) = a_fPosition;
    a_pCursor->SetLocalPosition(position);
}

template <class Self>
void DescribeGauge(Schema<Self> a_schema) {
    FIELD(SpriteGauge);
    OPTIONAL_FIELD(ObjectCursor);
    FIELD(IsHorizontal);
    FIELD(IsInverse);
    FIELD(CurrentGauge);
}

}  // namespace

DESCRIBE(HSprite, HObject) {}

DESCRIBE(HUSprite, HUObject) {}

DESCRIBE(HGauge, HSprite) {
    DescribeGauge(a_schema);
}

DESCRIBE(HUGauge, Component) {
    DescribeGauge(a_schema);
    FIELD(imgGauge);
}

DESCRIBE(HSlider, HObject) {
    OPTIONAL_FIELD(ObjectCursor);
    FIELD(IsHorizontal);
    FIELD(MinPos);
    FIELD(MaxPos);
    FIELD(CurrentPos);
}

bool SpriteCropper::Crop(SpriteGraphic* a_pDrawable, const Rect& a_rect, SpritePtr a_origin, Vec2 a_vtPivot) {
    if (!a_pDrawable || !a_pDrawable->GetSprite()) return false;
    // All checks come before the source is stored, so a refused call leaves the earlier source in
    // use.
    if (a_rect.width < 0 || a_rect.height < 0 || a_rect.x > 1 || a_rect.y > 1) return false;

    if (a_origin) m_sprCropOrigin = std::move(a_origin);
    // The sprite on show is taken only while no source is known, since after the first crop it is
    // itself a part.
    if (!m_sprCropOrigin) m_sprCropOrigin = a_pDrawable->GetSprite();
    const TexturePtr& texture = m_sprCropOrigin->texture;
    a_pDrawable->SetSprite(Sprite::Create(
        texture, Rect::Between(a_rect.Min() * texture->Size(), a_rect.Max() * texture->Size()), a_vtPivot));
    return true;
}

void Gauge::StepGauge(SpriteGraphic* a_pDrawable) {
    if (!SpriteGauge || !a_pDrawable) return;
    if (m_sprCurGaugeSprite != SpriteGauge) {
        // A new picture is put on show whole first, because Crop() refuses a drawable without a
        // sprite; the code then goes on to crop it even if the level is unchanged.
        a_pDrawable->SetSprite(m_sprCurGaugeSprite = SpriteGauge);
    } else if (CurrentGauge == m_fCurrentGauge) {
        return;
    }

    // The clamped value goes into both fields, so 1.5 becomes 1 and compares equal in the next
    // frame.
    const float level = m_fCurrentGauge = CurrentGauge = std::clamp(CurrentGauge, 0.0f, 1.0f);
    const bool shown =
        IsHorizontal ? ShowPart({0, 0, level, 1}, {IsInverse ? 1 : 0, 0.5f}) : ShowPart({0, 0, 1, level}, {0.5f, 0});
    const Vec2 length = SpriteGauge->texture->Size() / kPixelsPerUnit;
    // A cursor at level 0.25 on a picture 2 units long stands at 0.5 in its parent's space.
    if (shown) MoveAlong(ObjectCursor, IsHorizontal, level * (IsHorizontal ? length.x : length.y));
}

bool HGauge::ShowPart(const Rect& a_part, Vec2 a_vtPivot) {
    Crop(a_part, SpriteGauge, a_vtPivot);
    return true;
}

void HUGauge::Crop(const Rect& a_rect, SpritePtr a_origin, Vec2 a_vtPivot) {
    if (m_cropper.Crop(imgGauge, a_rect, std::move(a_origin), a_vtPivot)) imgGauge->SetNativeSize();
}

void HUGauge::OnUpdate() {
    StepGauge(imgGauge);
}

bool HUGauge::ShowPart(const Rect& a_part, Vec2 a_vtPivot) {
    // StepGauge() has already clamped the level and checked the image. With a texture 200 pixels
    // wide, 0.004 gives 0.8 and hides the image, while 0.01 gives 2 and shows it.
    const bool shows = CurrentGauge * SpriteGauge->texture->Size().x > 1;
    if (shows) Crop(a_part, SpriteGauge, a_vtPivot);
    imgGauge->SetEnabled(shows);
    return shows;
}

void HSlider::OnUpdate() {
    if (CurrentPos == m_fCurrentPos) return;
    m_fCurrentPos = CurrentPos = std::clamp(CurrentPos, 0.0f, 1.0f);
    // With positions from -100 to 100, a value of 0.75 puts the cursor at 50.
    MoveAlong(ObjectCursor, IsHorizontal, std::lerp(MinPos, MaxPos, CurrentPos));
}

}  // namespace seoga
