#include "engine/Engine.h"
#include "screens/UIResizeToFullscreen.h"
#include "support/EngineTest.h"

namespace seoga {
namespace {

TEST(FullscreenScale, StretchesANineBySixteenLayoutAcrossTheScreensShape) {
    const struct {
        Vec2 vtScreen;
        float fScaleX;
    } cases[] = {
        {{1080, 1920}, 2},
        {{1080, 2340}, 2 * 0.8205f},
        {{900, 1200}, 2 * 1.3333f},
    };
    for (const auto& c : cases) {
        const Vec2 scale = FullscreenScale({2, 3}, c.vtScreen);
        EXPECT_NEAR(scale.x, c.fScaleX, 1e-3f) << c.vtScreen.y;
        EXPECT_FLOAT_EQ(scale.y, 3);
    }
}

using ResizeToFullscreen = EngineTest;

// The window shows the design screen whole, with bands at its sides, so the layout keeps its shape.
TEST_F(ResizeToFullscreen, LeavesALayoutAsItIsInAWindowOfAnyShape) {
    Engine::shared().GetWindow().Resize(1080, 2340);
    m_driver.Frames();
    const Ref<Node> layout = Show(R"(<Node name="Layout" scale="2 3"><UIResizeToFullscreen/></Node>)");
    EXPECT_NEAR(layout->LocalScale().x, 2, 1e-3f);
    EXPECT_FLOAT_EQ(layout->LocalScale().y, 3);
}

}  // namespace
}  // namespace seoga
