#include "screens/UIResizeToFullscreen.h"

#include "engine/scene/Camera.h"
#include "engine/templates/Describe.h"

namespace seoga {

Vec2 FullscreenScale(Vec2 a_vtWorldScale, Vec2 a_vtScreen) {
    constexpr float kDesignAspect = 16.0f / 9;
    return a_vtWorldScale * Vec2(kDesignAspect / (a_vtScreen.y / a_vtScreen.x), 1);
}

/// Scales a layout made for a 9:16 screen across to the shape of this one, on its first frame.
class UIResizeToFullscreen : public Component {
    void OnStart() override { GetNode().SetLocalScale(FullscreenScale(GetNode().WorldScale(), Camera::ScreenSize())); }
};

DESCRIBE(UIResizeToFullscreen, Component) {}

}  // namespace seoga
