#include "engine/scene/Camera.h"
#include "engine/templates/Describe.h"

namespace seoga {

/// Scales a layout made for a 9:16 screen across to the shape of this one, on its first frame.
class UIResizeToFullscreen : public Component {
    void OnStart() override {
        constexpr float kDesignAspect = 16.0f / 9;
        const Vec2 screen = Camera::ScreenSize();
        GetNode().SetLocalScale(GetNode().WorldScale() * Vec2(kDesignAspect / (screen.y / screen.x), 1));
    }
};

DESCRIBE(UIResizeToFullscreen, Component) {}

}  // namespace seoga
