#pragma once

#include "engine/scene/Component.h"

namespace seoga {

/// How the screen compares with the size that the app was designed for. It follows a resized window.
/// Until the design size is set, the factors are 1 and the offsets 0.
namespace HScreen {

void SetDevScreenSize(float a_fWidth, float a_fHeight);

float GetScaleX();
float GetScaleY();
/// The smaller of the two factors.
float GetScaleSize();
/// The margins that centre the design area when it is scaled by that.
float GetOffsetX();
float GetOffsetY();

}  // namespace HScreen

/// Gives the camera the size Scale × DefaultSize in every frame.
class HCamera : public Component {
public:
    static float Scale();
    static float DefaultSize();
    static void SetDefaultSize(float a_fSize);
    static void SetCameraSize(float a_fSize);

    /// Screen pixels for each pixel of a sprite at world scale 1.
    static Vec2 SpriteToScreen();

private:
    void OnUpdate() override;
};

}  // namespace seoga
