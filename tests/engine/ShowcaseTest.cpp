/*
 * Drives one screen full of widgets by script, pointer, wheel, composed text and random input, and
 * checks what it shows and holds afterwards. Showcase builds the screen from kShowcase for each
 * test; ShowcaseOnADisplay restarts the engine with a real window and lets the window system
 * resize and click it. Scripts and driver calls name a control by its node's name or by its text.
 * Positions given to the driver are pixels from the top left of a 450 by 800 view, whatever the
 * size of the window.
 */
#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "drive/Survey.h"
#include "engine/Input.h"
#include "engine/draw/Animator.h"
#include "engine/templates/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace seoga {
namespace {

// Tests count on details of this screen. Over comes before Under, so only its order of 1 lays the
// heart on the disc. Sparks has no duration, and the event of the star's animation stops it after
// 1 s; otherwise the screen would never be still. Each row opens Popup, which covers the whole
// screen until its dialog is closed.
constexpr const char* kShowcase = R"xml(
<Canvas name="Showcase">
  <Image name="Page" style="page"/>
  <Include template="widgets/Header" title="서가"/>
  <Text name="Story" style="body" align="top left" anchor="top wide" margin="48 0" pos="0 -150" size="0 150"
        text="책장 사이로 오후의 햇살이 길게 스며들었다. 나는 &lt;color=rose&gt;오래된 편지&lt;/color&gt; 한 통을 발견하고, 조심스럽게 봉투를 열어 보았다."/>
  <Include template="widgets/InputField" name="Name" pos="0 420" hint="이름" limit="4"/>
  <Include template="widgets/Slider" pos="-120 300" value="0.5"/>
  <Include template="widgets/Switch" pos="260 300"/>
  <Node name="Stage" scale="100" pos="-200 100">
    <SpriteRenderer name="Over" sprite="icons/heart" color="#FF0000" scale="1.5" order="1"/>
    <SpriteRenderer name="Under" sprite="theme/circle" color="gold" scale="2"/>
  </Node>
  <Node name="Effects" pos="200 100">
    <ParticleSystem name="Sparks" sprite="icons/sparkle" color="teal" rate="30" speed="80 160" width="20 40"/>
    <Image name="Star" style="icon" sprite="icons/star" size="120">
      <Animator play="Turn">
        <State name="Turn">
          <Track property="rotation" keys="0: 0, 1: 20"/>
          <Event time="1" call="Sparks.Stop"/>
        </State>
      </Animator>
    </Image>
  </Node>
  <ScrollView name="List" content="Content" anchor="bottom wide" margin="48 0" pos="0 200" size="0 500">
    <LayoutGroup name="Content" anchor="top wide" spacing="20" stretch="true">
      <SizeFitter height="true"/>
      <Repeat var="i" from="1" to="20">
        <Include template="widgets/Button" name="Row${i}" color="plum" size="0 100" text="${i}화" onClick="Popup.Show"/>
      </Repeat>
    </LayoutGroup>
  </ScrollView>
  <Image name="Popup" anchor="fill" color="night/0.6" active="false">
    <Include template="widgets/Dialog" title="알림" onClose="Popup.Hide">
      <Include template="widgets/CheckBox" text="오늘 하루 보지 않기" on="true"/>
    </Include>
  </Image>
</Canvas>)xml";

/// What the script printed.
std::string Run(Driver& a_driver, const std::string& a_strScript) {
    // Steps that succeed print nothing, so tests compare with an empty text. A step that fails is
    // reported with its line, and monkey prints what it reached.
    std::istringstream script(a_strScript);
    std::ostringstream output;
    a_driver.RunScript(script, output);
    return output.str();
}

class Showcase : public EngineTest {
protected:
    // The qualifier is needed, because this member hides the free function of the same name.
    std::string Run(const std::string& a_strScript) { return seoga::Run(m_driver, a_strScript); }

    const Ref<Node> m_root = Show(kShowcase);
};

TEST_F(Showcase, AScriptTypesScrollsAndTaps) {
    // The field has a limit of 4, so the fifth syllable is dropped. The row opens Popup, and until
    // waits for its title to appear before the check box is tapped.
    EXPECT_EQ(Run("tap Name\ntype 김하늘이다\ntap 1화\nuntil 알림\ntap CheckBox\n"), "");
    Shot("showcase-popup");
    EXPECT_THAT(Run("# covered\ntap 2화\n"), testing::StartsWith("line 2: tap 2화: control 1 of \"2화\" is covered"));
    // The slider's middle is at pixel (165, 250), so the tap at 120 lands 45 pixels left of it and
    // takes the value from 0.5 to about 0.27. The drag moves the list up by 200 pixels, or 400
    // units, more than three rows of 100 with their gaps of 20, which takes row 2 out of view. It
    // starts on a row, and that row must not open Popup.
    EXPECT_EQ(Run("tap Close\ntap Switch\ntap 120 250\ndrag 225 680 225 480\nwait 0.3\n"), "");
    Shot("showcase");

    EXPECT_EQ(m_root->Find<InputField>("Name")->GetText(), "김하늘이");
    EXPECT_TRUE(m_root->Find<Toggle>("Switch")->IsOn());
    EXPECT_NEAR(m_root->Find<Slider>("Slider")->Value(), 0.27f, 0.01f);
    EXPECT_FALSE(m_driver.Sees("알림")) << "a drag is no tap";
    EXPECT_FALSE(m_driver.CanTap("2화"));
    EXPECT_TRUE(m_driver.CanTap("8화"));
}

TEST_F(Showcase, AListSpringsBackAndTheWheelStopsAtItsEnd) {
    const Ref<ScrollView> list = m_root->Find<ScrollView>("List");
    // The list is at its top, so pulling it down takes it beyond 1. It has 20 * 100 + 19 * 20 -
    // 500 = 1880 units to scroll, so 1.05 stands for 94 units past the top.
    m_driver.Drag({225, 480}, {225, 700});
    EXPECT_GT(list->NormalizedPosition().y, 1.05f);
    m_driver.Wait(2);
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 1);

    // The wheel event carries no position, so the pointer is moved over the list first. The turn
    // is far longer than the list, which has to be at its end after this one frame.
    Input::Post({.type = InputEvent::Type::PointerMove, .vtPosition = {225, 600}});
    Input::Post({.type = InputEvent::Type::Wheel, .fWheel = -100});
    m_driver.Frames();
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 1e-5);
    EXPECT_TRUE(m_driver.CanTap("20화"));
}

TEST_F(Showcase, TheSyllableBeingComposedShowsAndIsKeptWhenTheFieldIsLeft) {
    const auto compose = [&](const char* a_strSyllable) {
        // Text being composed is not final: the next composition replaces it, and typed text takes
        // its place.
        Input::Post({.type = InputEvent::Type::Composition, .strText = a_strSyllable});
        m_driver.Frames();
    };
    m_driver.Tap("Name");
    compose("한");
    m_driver.Type("하");
    compose("느");
    // Backspace must not reach the finished text while a syllable is being composed, or 하 would be
    // lost here.
    m_driver.PressKey(InputEvent::Key::Backspace);
    EXPECT_TRUE(m_driver.Sees("하느"));
    Shot("showcase-composing");

    compose("늘");
    // A tap outside leaves the field, which keeps 늘 as if it had been typed. The x then finds no
    // field to go into.
    m_driver.Tap({225, 20});
    m_driver.Type("x");
    EXPECT_EQ(m_root->Find<InputField>("Name")->GetText(), "하늘");
}

TEST_F(Showcase, AStillScreenIsNotDrawnAgain) {
    // Half a second is 30 frames, and the turning star changes each of them.
    m_driver.Wait(0.5f);
    EXPECT_GE(Engine::shared().ChangedFrameCount(), 30u);
    // The star comes to rest at 20 degrees after 1 s, and Sparks is stopped at the same time. The
    // remaining time lets the particles already out die, and the count can stand still only after
    // that.
    m_driver.Wait(2);
    EXPECT_FLOAT_EQ(m_root->Find("Effects/Star")->Rotation(), 20);

    const std::uint64_t drawn = Engine::shared().ChangedFrameCount();
    m_driver.Wait(1);
    EXPECT_EQ(Engine::shared().ChangedFrameCount(), drawn);
    // The changed text costs one frame, although a whole second passes.
    m_root->Find<Text>("Story")->Reveal(3);
    m_driver.Wait(1);
    EXPECT_EQ(Engine::shared().ChangedFrameCount(), drawn + 1);
}

TEST_F(Showcase, AMonkeyBreaksNothing) {
    // The showcase has no screens of the app's stacks to reach, and nothing quits it.
    EXPECT_EQ(Run("monkey 400\n"), "reached: \nrestarts: 0\n");
    // The random input may have left Popup open or the list scrolled, and either would keep row 1
    // out of reach.
    if (m_driver.Sees("알림")) m_driver.Tap("Close");
    m_root->Find<ScrollView>("List")->SetVerticalPosition(1);
    m_driver.Tap("1화");
    EXPECT_TRUE(m_driver.Sees("알림")) << "the screen still answers";
    // Here size() counts bytes, and a Hangul syllable takes 3 in UTF-8.
    EXPECT_LE(m_root->Find<InputField>("Name")->GetText().size(), 4 * 3u) << "four syllables at most";
}

TEST_F(Showcase, AResizedWindowKeepsTheLayoutTheSortingAndTheTaps) {
    // The view keeps 9:16, so a height of 1600 gives it a width of 900, and the other 400 pixels
    // of the window stay outside the captured picture.
    Engine::shared().GetWindow().Resize(1300, 1600);
    m_driver.Frames(2);
    Shot("showcase-large");
    const Picture screen = Engine::shared().Capture();
    // Asserted, since the pixel below is the right one at this size only. With one pixel to a
    // unit, Stage is 200 left of and 100 above the middle (450, 800), at (250, 700).
    ASSERT_EQ(screen.nWidth, 900);
    EXPECT_THAT(std::span(screen.At(250, 700), 3), testing::ElementsAre(255, 0, 0)) << "the heart lies over the disc";

    // Still a position in the view of 450 by 800: the list begins at 450 and its first row is 50
    // pixels high, so 475 is the middle of row 1.
    m_driver.Tap({225, 475});
    EXPECT_TRUE(m_driver.Sees("알림"));
}

/// The showcase in a window of the display that DISPLAY names, which the window system resizes and clicks in. Runs only
/// when SEOGA_DISPLAY_TESTS is set, as .ci/run does under xvfb-run, so that a run on a desktop opens no windows.
class ShowcaseOnADisplay : public EngineTest {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so m_root may stay empty.
        if (!std::getenv("DISPLAY") || !std::getenv("SEOGA_DISPLAY_TESTS"))
            GTEST_SKIP() << "needs SEOGA_DISPLAY_TESTS and a display, such as one of xvfb-run";
        m_options.bHeadless = false;
        // The option counts from the next start of the engine. Restart also clears the scene, so
        // the showcase is shown after it and not in the field's initializer as in Showcase.
        Restart();
        Engine::shared().SetDrawing(true);
        m_root = Show(kShowcase);
    }

    /// Runs xdotool with the window's id in place of {}, and gives what it printed.
    static std::string Xdotool(const std::string& a_strArguments) {
        // The time limit ends a search that waits for a window which never appears.
        std::string command = "timeout 10 xdotool " + a_strArguments + " 2>&1";
        // Replaces the first {} only. Without one, WindowId is not asked, and WindowId relies on
        // that: it calls this function while its static id is still being set, and entering it
        // again at that point would be undefined.
        if (const std::size_t at = command.find("{}"); at != std::string::npos)
            command.replace(at, 2, std::to_string(WindowId()));
        std::string printed;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            // Reads pieces of up to 255 characters and joins them, so longer lines come out whole.
            // If the pipe cannot be opened, the result is empty.
            for (char buffer[256]; std::fgets(buffer, sizeof buffer, pipe);) printed += buffer;
            pclose(pipe);
        }
        return printed;
    }

    static long WindowId() {
        // The 0 in front turns an empty answer into 0, where std::stol would throw, and leaves a
        // real id as it is: 0123 reads as 123. The window is searched for once, and the id is kept
        // for the rest of the process.
        static const long id =
            std::stol("0" + Xdotool("search --sync --onlyvisible --pid " + std::to_string(getpid()) + " | head -1"));
        return id;
    }

    /// Frames on the virtual clock while the window system does its part in real time.
    void RunUntil(const std::function<bool()>& a_condition) {
        // The limit is in real time, as the window system does not follow the virtual clock.
        // Running into it is not reported, so callers check their condition again.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!a_condition() && std::chrono::steady_clock::now() < end) {
            m_driver.Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        m_driver.Frames();
    }

    /// Where the window system sees a control, in the window's pixels.
    static Vec2 WindowSpotOf(std::string_view a_strName, Vec2 a_vtWindowSize) {
        for (const SeenControl& control : Survey::Controls()) {
            if (!control.AnswersTo(a_strName) || !control.vtSpot) continue;
            const Vec2 viewport = Engine::shared().GetWindow().ViewportSize();
            // The view lies in the middle of the window. In one of 700 by 900 it is 506 wide and
            // begins at (700 - 506) / 2 = 97, and the control's spot, scaled to the width of the
            // view, is added to that.
            return (a_vtWindowSize - viewport) / 2.0f + *control.vtSpot * (viewport.x / Engine::kDesignWidth);
        }
        throw std::runtime_error("no such control");
    }

    Ref<Node> m_root;
};

TEST_F(ShowcaseOnADisplay, FollowsTheWindowSystemsResizeAndClicks) {
    ASSERT_GT(WindowId(), 0);
    EXPECT_EQ(seoga::Run(m_driver, "tap Name\ntype 김하늘\ndrag 225 680 225 480\nwait 1\n"), "");
    Shot("display");

    constexpr Vec2 kResized{700, 900};
    Xdotool("windowsize {} 700 900");
    // 900 * 9 / 16 is 506.25, of which the whole pixels count.
    RunUntil([] { return Engine::shared().GetWindow().ViewportSize() == Vec2(506, 900); });
    ASSERT_EQ(Engine::shared().GetWindow().ViewportSize(), Vec2(506, 900)) << "the largest 9:16 part of the window";
    Shot("display-resized");
    EXPECT_EQ(Engine::shared().Capture().nWidth, 506);

    const Ref<Toggle> toggle = m_root->Find<Toggle>("Switch");
    const Vec2 spot = WindowSpotOf("Switch", kResized);
    Xdotool("mousemove --window {} " + std::to_string(int(spot.x)) + " " + std::to_string(int(spot.y)) + " click 1");
    RunUntil([&] { return toggle->IsOn(); });
    EXPECT_TRUE(toggle->IsOn()) << "a click lands where the control is drawn";
    // The text was typed before the resize and has to outlast it.
    EXPECT_EQ(m_root->Find<InputField>("Name")->GetText(), "김하늘");
}

}  // namespace
}  // namespace seoga
