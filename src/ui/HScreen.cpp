/*
 * Works out scale factors and margins from the current screen and a design size, and gives the
 * camera its size from a zoom and a default size. Both halves keep their settings in the same
 * Scales record.
 */
#include "ui/HScreen.h"

#include "engine/PerRun.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Describe.h"

namespace seoga {
namespace {

struct Scales {
    std::optional<Vec2> vtDevScreenSize;
    float fZoom = 1;
    float fDefaultSize = 4;
};

Vec2 DevScreenSize() {
    return PerRun<Scales>().vtDevScreenSize.value_or(Camera::ScreenSize());
}

float Offset(int a_nAxis) {
    // A 1000×500 screen and a 400×250 design give factors 2.5 and 2; the smaller leaves margins of
    // 100 and 0. A margin of one pixel or less counts as none.
    const float margin = (Camera::ScreenSize() - HScreen::GetScaleSize() * DevScreenSize())[a_nAxis] / 2;
    return margin > 1 ? margin : 0;
}

}  // namespace

void HScreen::SetDevScreenSize(float a_fWidth, float a_fHeight) {
    PerRun<Scales>().vtDevScreenSize = {a_fWidth, a_fHeight};
}

float HScreen::GetScaleX() {
    return Camera::ScreenSize().x / DevScreenSize().x;
}

float HScreen::GetScaleY() {
    return Camera::ScreenSize().y / DevScreenSize().y;
}

float HScreen::GetScaleSize() {
    return std::min(GetScaleX(), GetScaleY());
}

float HScreen::GetOffsetX() {
    return Offset(0);
}

float HScreen::GetOffsetY() {
    return Offset(1);
}

DESCRIBE(HCamera, Component) {}

float HCamera::Scale() {
    return PerRun<Scales>().fZoom;
}

float HCamera::DefaultSize() {
    return PerRun<Scales>().fDefaultSize;
}

void HCamera::SetDefaultSize(float a_fSize) {
    PerRun<Scales>().fDefaultSize = a_fSize;
}

void HCamera::SetCameraSize(float a_fSize) {
    // Kept as a ratio: size 6 over default 4 is zoom 1.5, and a later default of 8 makes the
    // camera's size 12.
    PerRun<Scales>().fZoom = a_fSize / DefaultSize();
}

Vec2 HCamera::SpriteToScreen() {
    return Vec2(HScreen::GetScaleX(), HScreen::GetScaleY()) / Scale();
}

void HCamera::OnUpdate() {
    Camera::SetSize(Scale() * DefaultSize());
}

}  // namespace seoga
