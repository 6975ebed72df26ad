/*
 * Checks the button, polygon, gauge, slider, resizer and line drawing by what they report or put
 * on the screen. ShowButton() wires the button's callbacks to m_strEvents, where an event leaves
 * one letter, so a whole gesture reads as a short word such as "DIU". Tests send touches through
 * m_driver and collect the word with TakeEvents(). The others show a small tree, run frames and
 * compare sizes, positions or captured pixels.
 */
#include <gmock/gmock.h>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "platform/HttpListener.h"
#include "support/EngineTest.h"
#include "ui/HDrawing.h"
#include "ui/HScreen.h"
#include "ui/sprites/HButton.h"
#include "ui/sprites/HSprite.h"

namespace seoga {
namespace {

class SpriteWidgets : public EngineTest {
protected:
    static constexpr Vec2 kInside{225, 400};
    static constexpr Vec2 kOutside{300, 400};

    /// A button 96 pixels wide in the middle of the screen, which writes a letter for each event.
    HButton& ShowButton() {
        HScreen::SetDevScreenSize(450, 800);
        const Ref<Node> root = Show(R"(<HButton name="Button" SpriteImages="icons/star,"><SpriteRenderer/></HButton>)");
        HButton& button = *root->GetComponent<HButton>();
        const auto write = [this](char a_letter) {
            // The letter is captured by value, because the parameter is gone by the time the
            // button calls back.
            return HButton::CallbackFunc([this, a_letter] { m_strEvents += a_letter; });
        };
        button.SetCallbackFunc(write('D'), nullptr, write('I'), write('L'));
        button.SetTouchUpFunc(write('U'));
        return button;
    }
    // Empties the record as it returns it, so an expectation covers only the gestures since the
    // last call.
    std::string TakeEvents() { return std::exchange(m_strEvents, ""); }

    std::string m_strEvents;
};

TEST_F(SpriteWidgets, TheTouchButtonReportsEachGesture) {
    HButton& button = ShowButton();
    m_driver.Tap(kInside);
    EXPECT_EQ(TakeEvents(), "DIU");
    m_driver.Drag(kInside, kOutside);
    EXPECT_EQ(TakeEvents(), "DU");
    // A touch that begins outside is ignored even if it ends on the button; the switch further
    // down changes that.
    m_driver.Drag(kOutside, kInside);
    EXPECT_EQ(TakeEvents(), "");

    m_driver.Press(kInside);
    m_driver.Wait(6);
    EXPECT_FLOAT_EQ(button.GetColor().a, 0.6f);
    // With time standing still the release must still be reported. After the long press it gives U
    // without I.
    Time::SetScale(0);
    m_driver.Frames();
    m_driver.Release();
    EXPECT_EQ(TakeEvents(), "DLU");

    Time::SetScale(1);
    button.SetCheckOnlyTouchDownInsideEvent(false);
    button.SetButtonToggleMode(true);
    m_driver.Drag(kOutside, kInside);
    EXPECT_EQ(TakeEvents(), "IU");
    EXPECT_TRUE(button.GetButtonToggleActive());
}

TEST_F(SpriteWidgets, TheTouchButtonFollowsItsNodeAndTheWindow) {
    ShowButton().SetPos(0.75f, 0);
    Engine::shared().GetWindow().Resize(900, 1600);
    m_driver.Frames(2);
    // The button's middle has moved from x = 225 to 300. This tap is 75 away and misses; the next,
    // at 345, is 45 away and within the half width of 48. Touch places stay in the 450 by 800
    // measure although the window has doubled.
    m_driver.Tap(kInside);
    m_driver.Tap(kOutside + Vec2(45, 0));
    EXPECT_EQ(TakeEvents(), "DIU");
}

TEST(HPolygon, TurnsToWholePixelsAndTestsByCrossings) {
    // A sine or cosine of 90 degrees in floating point need not come out exact, so the result has
    // to be brought to whole numbers to equal (0, 10).
    EXPECT_EQ(HPolygon::RotatePoint({10, 0}, {}, 90), Vec2(0, 10));
    EXPECT_EQ(HPolygon::RotatePoint({-10, 0}, {}, 90), Vec2(0, -10));
    EXPECT_EQ(HPolygon::RotatePoint({3, 3}, {3, 3}, 90), Vec2(3, 3));

    HPolygon arrow;
    for (const Vec2 point : {Vec2(0, 0), Vec2(5, 5), Vec2(10, 0), Vec2(5, 10)}) arrow.addPoint(point);
    // The shape has a notch down to (5, 5). To the right of (5, 7) lies one edge, at x = 6.5, so
    // it is inside; to the right of (5, 2) lie two, at 8 and 9, so it is outside though within the
    // bounding box.
    EXPECT_TRUE(arrow.IsContain(5, 7));
    EXPECT_FALSE(arrow.IsContain(5, 2));
}

TEST_F(SpriteWidgets, GaugesCropTheirPictureAndASliderMovesItsCursor) {
    const Ref<Node> root = Show(R"(
        <Node name="Root">
          <HUGauge name="UI" imgGauge="." SpriteGauge="theme/round" CurrentGauge="0.005"><Image/></HUGauge>
          <HGauge name="World" SpriteGauge="theme/round" ObjectCursor="Tip"><SpriteRenderer/><Node name="Tip"/></HGauge>
          <HSlider name="Slider" ObjectCursor="Knob" MinPos="-2" MaxPos="2" CurrentPos="0.25"><Node name="Knob"/></HSlider>
        </Node>)");
    const auto gauge = root->Find<HUGauge>("UI");
    EXPECT_FALSE(gauge->imgGauge->IsEnabled());
    EXPECT_FLOAT_EQ(root->Find("World/Tip")->LocalPosition().x, 0.64f);
    // A quarter of the way from -2 to 2 is -2 + 0.25 * 4 = -1.
    EXPECT_EQ(root->Find("Slider/Knob")->LocalPosition().x, -1);

    // The picture is 128 wide: 0.25 leaves 32, and 1.5 is held at the full 128. The level is a
    // plain field, so it takes a frame to show.
    for (const auto& [level, width] : {std::pair{0.25f, 32}, {1.5f, 128}}) {
        gauge->CurrentGauge = level;
        m_driver.Frames();
        EXPECT_TRUE(gauge->imgGauge->IsEnabled());
        EXPECT_EQ(gauge->GetNode().Size(), Vec2(width, 128));
    }
}

TEST_F(SpriteWidgets, ASpriteComesFromAnAddressAndAFailureChangesNothing) {
    // Port 0 asks the system for a free one. The bad path also answers 200, so it is the content
    // that fails to become a picture, not the request.
    const auto server = HttpListener::Start(0, [](const HttpListener::Request& a_request) {
        return HttpListener::Reply{
            200, a_request.strPath == "/good" ? std::string(AsText(Picture::Blank(7, 3).EncodePng())) : "?"};
    });
    HButton& button = ShowButton();
    button.StartRoutine(button.SetSpriteFromURL(server->Address() + "/bad", server->Address() + "/good"));
    m_driver.Until([&] { return button.GetSpriteActive() != nullptr; });
    EXPECT_EQ(button.GetSpriteActive()->Size(), Vec2(7, 3));
    EXPECT_EQ(button.GetSpriteNormal()->Size(), Vec2(96));
}

TEST_F(SpriteWidgets, AResizerFollowsTheZoomAndALineLastsOneFrame) {
    const Ref<Node> root =
        Show(R"(<HCamera name="Camera" scale="4"><HResizer name="Mark"/><Destroy time="1"/></HCamera>)");
    HCamera::SetCameraSize(8);
    HDrawing::DrawLine(Vec2(10.7f, 5.2f), Vec2(20.9f, 5.9f));
    m_driver.Frames();
    EXPECT_EQ(root->Find("Mark")->LocalScale(), Vec2(0.5f));
    const Picture screen = Engine::shared().Capture();
    // The ends are cut down to whole pixels, (10, 5) and (20, 5), so the line is level. Had 5.9
    // been rounded up, it would slope and the pixel at (19, 5) could be missing.
    EXPECT_THAT((std::array{*screen.At(9, 5), *screen.At(10, 5), *screen.At(19, 5), *screen.At(19, 6)}),
                testing::ElementsAre(0, 255, 255, 0));

    m_driver.Wait(1.1f);
    EXPECT_FALSE(root);
    EXPECT_EQ(*Engine::shared().Capture().At(10, 5), 0);
}

}  // namespace
}  // namespace seoga
