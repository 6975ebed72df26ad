/*
 * Drives a real Window through two paths: quads go in and captured pixels come out, and native SDL
 * events go in and InputEvents come out. Many drawing tests capture the same quads for several
 * frames, because a picture that stays may be drawn another way than one that has just changed.
 * The window keeps state from frame to frame, so the order of the captures within a test matters.
 */
#include <chrono>

#include <SDL.h>

#include "PlatformTest.h"
#include "platform/Window.h"
#include "support/Media.h"

namespace seoga {
namespace {

using Media::PixelAt;
using Media::Rgba;
using Media::Solid;
using Type = InputEvent::Type;

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kNothing{0, 0, 0, 255};
constexpr Rect kEverywhere{0, 0, 450, 800};

// Makes a quad that shows the whole picture in a_target, unturned and clipped to the full
// viewport. The quad holds the only reference to the new texture, on which the test of use_count
// relies.
Quad QuadOf(Picture a_picture, Rect a_target) {
    const auto texture = std::make_shared<Texture>(std::move(a_picture));
    return {.texture = texture, .source = Rect::Between({}, texture->Size()), .target = a_target, .clip = kEverywhere};
}

/// Red on the left, blue on the right.
Picture Flag() {
    Picture picture = Solid(40, 4, kRed);
    for (int y = 0; y < 4; ++y)
        for (int x = 20; x < 40; ++x) std::ranges::copy(kBlue, picture.At(x, y));
    return picture;
}

// Gives each test its own window, whose 450 by 800 viewport is the area of kEverywhere.
class Screen : public PlatformTest {
protected:
    Picture Capture(const std::vector<Quad>& a_ltQuads) { return m_window.Capture(a_ltQuads); }

    std::vector<InputEvent> EventsFrom(std::vector<SDL_Event> a_ltNative) {
        // Empties the queue first, so that events from opening or resizing the window don't mix
        // with those pushed below.
        m_window.TakeEvents();
        for (SDL_Event& event : a_ltNative) SDL_PushEvent(&event);
        return m_window.TakeEvents();
    }

    Window m_window{"test", 450, 800};
};

TEST_F(Screen, FlipsTurnsTintsAndClips) {
    // Each case changes one thing in a quad that covers 100 to 200 both ways, then looks near two
    // opposite corners. Turning by -90 degrees brings the blue right half to the top. The clip of
    // width 150 ends before x = 195, and a target that is not a number draws nothing.
    const struct {
        const char* name;
        void (*change)(Quad&);
        Rgba topLeft, bottomRight;
    } cases[] = {
        {"plain", [](Quad&) {}, kRed, kBlue},
        {"flipped", [](Quad& a_quad) { a_quad.bFlipX = true; }, kBlue, kRed},
        {"turned", [](Quad& a_quad) { a_quad.fDegrees = -90; }, kBlue, kRed},
        {"tinted",
         [](Quad& a_quad) {
             // The tint multiplies each channel: red times 0 turns black, while blue stays as it
             // is.
             a_quad.color = {0, 1, 1, 1};
         },
         kNothing, kBlue},
        {"clipped", [](Quad& a_quad) { a_quad.clip.width = 150; }, kRed, kNothing},
        {"a piece",
         [](Quad& a_quad) {
             // A single blue column, stretched over the whole target; no red may bleed in from its
             // neighbour.
             a_quad.source = {20, 0, 1, 4};
         },
         kBlue, kBlue},
        {"huge",
         [](Quad& a_quad) {
             // Pixel 105 lies a tenth of the way across, (1e6 + 105) / 1e7, which is column 4 of
             // 40 and so red. Precision must hold although nearly all of the quad is off the
             // screen.
             a_quad.target = {-1e6f, 0, 1e7f, 1e7f};
         },
         kRed, kRed},
        {"huge, flipped",
         [](Quad& a_quad) {
             // Flipped, the same pixel reads from nine tenths across, which is blue.
             a_quad.target = {-1e6f, 0, 1e7f, 1e7f}, a_quad.bFlipX = true;
         },
         kBlue, kBlue},
        {"nowhere", [](Quad& a_quad) { a_quad.target.x = NAN; }, kNothing, kNothing},
    };
    for (const auto& c : cases) {
        Quad quad = QuadOf(Flag(), {100, 100, 100, 100});
        c.change(quad);
        const Picture screen = Capture({quad});
        EXPECT_EQ(PixelAt(screen, 105, 105), c.topLeft) << c.name;
        EXPECT_EQ(PixelAt(screen, 195, 195), c.bottomRight) << c.name;
    }
}

TEST_F(Screen, TranslucentNeighboursNeitherPartNorOverlap) {
    // Half-transparent white over black gives 128. The two quads meet at 10.5, in the middle of
    // pixel 10: drawn by both it would come to about 192, and drawn by neither it would stay 0.
    const Rgba mist{255, 255, 255, 128};
    const Picture screen =
        Capture({QuadOf(Solid(8, 8, mist), {0, 0, 10.5f, 5}), QuadOf(Solid(8, 8, mist), {10.5f, 0, 9.5f, 5})});
    for (int x = 0; x < 20; ++x) EXPECT_NEAR(PixelAt(screen, x, 2)[0], 128, 2) << x;
}

TEST_F(Screen, ShrinksSmoothlyAndWithoutDarkFringesAlsoWhileTheSizeChanges) {
    Picture stripes = Picture::Blank(800, 800);
    // Every second column of the left half becomes opaque white, so shrinking has to average white
    // with the gaps between.
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 400; x += 2) std::fill_n(stripes.At(x, y), Picture::kBytesPerPixel, 255);
    const Quad paper{.target = kEverywhere, .clip = kEverywhere};
    Quad quad = QuadOf(stripes, {});

    // Over black the average of stripes and gaps is about 128. Only x below 45 is read, since at
    // size 100 the striped half ends at 50. The size 131 comes twice, to capture one frame where
    // the size has just changed and one where it rests.
    for (const float size : {100, 113, 131, 131}) {
        quad.target = {0, 0, size, size};
        const Picture overBlack = Capture({quad});
        for (int x = 0; x < 45; ++x) ASSERT_NEAR(PixelAt(overBlack, x, 9)[0], 128, 24) << size;
    }
    // White stripes over white paper must stay white. Were the gaps' colour mixed in without
    // regard to their alpha, dark fringes would push values below 250.
    for (const float size : {150, 171}) {
        quad.target = {0, 0, size, size};
        const Picture overWhite = Capture({paper, quad});
        for (int x = 0; x < 200; ++x) ASSERT_GE(PixelAt(overWhite, x, 9)[0], 250) << size;
    }
}

TEST_F(Screen, RoundsCornersOffAtTheSizeShown) {
    // The radius is measured on the screen, not in the texture. At size 20 a radius of 16 is more
    // than half the side, and still the middle of each edge must stay red while the corners are
    // cut.
    for (const float size : {40.0f, 20.0f}) {
        Quad quad = QuadOf(Solid(40, 40, kRed), {0, 0, size, size});
        quad.fCornerRadius = 16;
        const Picture screen = Capture({quad});
        const int last = int(size) - 1;
        for (const auto& [x, y] : {std::pair(0, 0), std::pair(last, 0), std::pair(0, last), std::pair(last, last)})
            EXPECT_EQ(PixelAt(screen, x, y), kNothing) << size << " at " << x << ", " << y;
        for (const auto& [x, y] : {std::pair(last / 2, 0), std::pair(0, last / 2), std::pair(last / 2, last / 2)})
            EXPECT_EQ(PixelAt(screen, x, y), kRed) << size << " at " << x << ", " << y;
    }
}

TEST_F(Screen, ShowsATexturesNewPixelsAndDoesNotKeepItAlive) {
    Quad quad = QuadOf(Solid(4, 4, kRed), kEverywhere);
    EXPECT_EQ(PixelAt(Capture({quad}), 9, 9), kRed);
    // The texture object and its size stay the same, so only its changed contents can tell the
    // window to upload again.
    quad.texture->Replace(Solid(4, 4, kBlue));
    EXPECT_EQ(PixelAt(Capture({quad}), 9, 9), kBlue);
    // The one owner left is the quad itself: the window may remember a texture but must not share
    // its ownership.
    EXPECT_EQ(quad.texture.use_count(), 1);
}

TEST_F(Screen, ATintOrATurnThatStaysShowsTheSameToTheEyeInEveryFrame) {
    const Quad paper{.target = kEverywhere, .color = {0.2f, 0.4f, 0.9f, 1}, .clip = kEverywhere};
    Picture veil = Solid(8, 8, {200, 100, 40, 200});
    // One clear pixel in a corner, so that the veil holds two different alphas.
    std::ranges::copy(Rgba{0, 0, 0, 0}, veil.At(0, 0));
    const Picture brick = Solid(8, 8, {200, 100, 40, 255});
    const struct {
        const char* name;
        // A reference, so veil and brick must outlive the table; QuadOf takes its own copy for
        // each case.
        const Picture& picture;
        Color color;
        float degrees;
        // Used by the cases that name no target; the last one covers the whole viewport instead.
        Rect target = {20, 20, 80, 60};
    } cases[] = {
        {"translucent", veil, {0.5f, 1, 0.25f, 0.6f}, 0},
        {"opaque, faded", brick, {1, 0.5f, 1, 0.5f}, 0},
        {"opaque, coloured", brick, {0.3f, 1, 0.7f, 1}, 0},
        {"turned", brick, {1, 1, 1, 1}, 30},
        {"turned back, tinted", veil, {0.5f, 1, 0.25f, 0.6f}, -100},
        {"faded over the whole paper", brick, {0.8f, 1, 1, 0.3f}, 0, kEverywhere},
    };
    for (const auto& c : cases) {
        Quad quad = QuadOf(c.picture, c.target);
        quad.color = c.color;
        quad.fDegrees = c.degrees;
        const Picture first = Capture({paper, quad});
        // The first frame is the measure, and the three that follow repeat it with nothing
        // changed. Sampling every third pixel up to 120 takes in the default target, which spans
        // 20 to 100 by 20 to 80, and some paper around it.
        for (int frame = 0; frame < 3; ++frame) {
            const Picture later = Capture({paper, quad});
            // Blending rounds differently in the renderer's quicker ways, by a level or two.
            for (int y = 0; y < 120; y += 3)
                for (int x = 0; x < 120; x += 3)
                    for (int channel = 0; channel < Picture::kBytesPerPixel; ++channel)
                        ASSERT_NEAR(PixelAt(later, x, y)[channel], PixelAt(first, x, y)[channel], 3)
                            << c.name << " at " << x << ", " << y;
        }
    }
}

TEST_F(Screen, AQuadOverTheWholeScreenHidesWhatLiesUnderItOnlyWhenOpaque) {
    const Rgba kGreen{0, 255, 0, 255};
    const struct {
        const char* name;
        void (*change)(Quad&);
        bool showsUnder;
    } cases[] = {
        {"opaque", [](Quad&) {}, false},
        {"a plain fill",
         [](Quad& a_quad) {
             // Without a texture the quad is filled with its colour alone, here opaque green.
             a_quad.texture = nullptr, a_quad.color = {0, 1, 0, 1};
         },
         false},
        {"translucent pixels",
         [](Quad& a_quad) {
             // Green with alpha 0: the picture covers the whole screen but hides nothing.
             a_quad.texture = std::make_shared<Texture>(Solid(4, 4, {0, 255, 0, 0}));
         },
         true},
        {"faded", [](Quad& a_quad) { a_quad.color.a = 0.5f; }, true},
        {"clipped", [](Quad& a_quad) { a_quad.clip.x = 20; }, true},
        {"short", [](Quad& a_quad) { a_quad.target.y = 10; }, true},
        {"turned", [](Quad& a_quad) { a_quad.fDegrees = 10; }, true},
    };
    for (const auto& c : cases) {
        Quad cover = QuadOf(Solid(4, 4, kGreen), kEverywhere);
        c.change(cover);
        // Whatever the frame before left must not show through either.
        Capture({QuadOf(Solid(4, 4, kBlue), kEverywhere)});
        // Red lies under the cover and blue was in the frame before, so red above 0 means that the
        // lower quad shows and blue above 0 that the old frame does. Pixel (5, 5) is near the
        // corner, where the clip from 20, the target from 10 and the turn by 10 degrees each leave
        // a gap.
        const Rgba shown = PixelAt(Capture({QuadOf(Solid(4, 4, kRed), kEverywhere), cover}), 5, 5);
        EXPECT_EQ(shown[0] > 0, c.showsUnder) << c.name;
        EXPECT_EQ(shown[2], 0) << c.name;
    }
    // Quads are drawn in list order, so a later one lies on top, and a full cover must not swallow
    // what follows it.
    const Picture over = Capture({QuadOf(Solid(4, 4, kGreen), kEverywhere), QuadOf(Solid(4, 4, kRed), {0, 0, 10, 10})});
    EXPECT_EQ(PixelAt(over, 5, 5), kRed);
    EXPECT_EQ(PixelAt(over, 15, 15), kGreen);
}

TEST_F(Screen, WhatChangesAmongQuadsThatStayTheSameShowsAtOnce) {
    const Rgba kGreen{0, 255, 0, 255};
    const Quad paper{.target = kEverywhere, .clip = kEverywhere};
    Quad low = QuadOf(Solid(4, 4, kRed), {0, 0, 100, 100});
    Quad high = QuadOf(Solid(4, 4, kBlue), {50, 50, 100, 100});
    // Captures the quads by reference, so each call draws them as they are by then. Point (10, 10)
    // lies in low alone and (120, 120) in high alone, since low ends at 100 and high spans 50 to
    // 150.
    const auto shown = [&] {
        const Picture screen = Capture({paper, low, high});
        return std::pair(PixelAt(screen, 10, 10), PixelAt(screen, 120, 120));
    };
    // Three equal frames let the quads settle, so that the changes below meet whatever the window
    // keeps for quads at rest.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(shown(), std::pair(kRed, kBlue)) << frame;
    high.color = {0, 1, 1, 1};
    EXPECT_EQ(shown(), std::pair(kRed, Rgba{0, 0, 255, 255}));
    EXPECT_EQ(shown().first, kRed);
    low.texture->Replace(Solid(4, 4, kGreen));
    EXPECT_EQ(shown(), std::pair(kGreen, Rgba{0, 0, 255, 255}));
    // Low now spans 300 to 400, so the white paper must come out at (10, 10), without a trace of
    // its old place.
    low.target.x = 300;
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(shown().first, Rgba({255, 255, 255, 255})) << frame;
    // The clip now ends at x = 100, short of the point at 120.
    high.clip.width = 100;
    EXPECT_EQ(shown().second, Rgba({255, 255, 255, 255}));

    // A half-faded red page lies over the ground, so the ground's blue comes through by half: 0 at
    // first, then about 128 once b is 1. The mark lies away from the point read, and only gives
    // the frame another quad that stays.
    Quad ground{.target = kEverywhere, .color = {0, 0, 0, 1}, .clip = kEverywhere};
    Quad page = QuadOf(Solid(4, 4, kRed), kEverywhere);
    page.color.a = 0.5f;
    const Quad mark = QuadOf(Solid(4, 4, kRed), {100, 100, 10, 10});
    for (int frame = 0; frame < 3; ++frame) EXPECT_NEAR(PixelAt(Capture({ground, page, mark}), 9, 9)[2], 0, 2) << frame;
    ground.color.b = 1;
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_NEAR(PixelAt(Capture({ground, page, mark}), 9, 9)[2], 128, 2) << frame;
}

TEST_F(Screen, APictureDrawnBeforeItsCopyWasMadeAsksToBeDrawnAgainOnceItIs) {
    // Shown at a third of its size, so the window wants a smaller copy, and the first frame may
    // have to do without it.
    const Quad quad = QuadOf(Solid(900, 900, kRed), {0, 0, 300, 300});
    m_window.TakeEvents();
    m_window.Present(std::span(&quad, 1));
    // Takes all waiting events and counts the redraws among them; a second call sees only what
    // came in between.
    const auto redraws = [this] { return std::ranges::count(m_window.TakeEvents(), Type::Redraw, &InputEvent::type); };
    // A deadline, so that a redraw that never comes fails the test and doesn't hang it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::ptrdiff_t count = 0;
    while (count == 0 && std::chrono::steady_clock::now() < end) {
        m_window.WaitForInput(0.01);
        count = redraws();
    }
    EXPECT_EQ(count, 1);
    // The copy exists by now, so drawing the same quad again must not ask for another frame.
    m_window.Present(std::span(&quad, 1));
    EXPECT_EQ(redraws(), 0) << "once, for the copy that stood in";
}

TEST_F(Screen, AWideWindowCentresTheViewportForDrawingAndPointing) {
    // At height 400 the viewport is 400 * 450 / 800 = 225 wide, which leaves 387 whole pixels at
    // its left. A click at 397 therefore lands on 10.
    m_window.Resize(1000, 400);
    const auto events = EventsFrom({
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 397, .y = 20}},
    });
    EXPECT_EQ(m_window.ViewportSize(), Vec2(225, 400));
    // The right button gives no event. The check is fatal because the next line reads the first
    // element.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].vtPosition, Vec2(10, 20));

    // Quads are placed from the viewport's own corner, without the 387 pixels beside it; (224,
    // 399) is its last pixel.
    const Picture screen = Capture({QuadOf(Solid(1, 1, kRed), {10, 20, 1, 1})});
    EXPECT_EQ(PixelAt(screen, 10, 20), kRed);
    EXPECT_EQ(PixelAt(screen, 224, 399), kNothing);
}

TEST_F(Screen, AFingerTakesTheLowestFreeNumber) {
    const auto finger = [](Uint32 a_type, SDL_FingerID a_id) {
        return SDL_Event{.tfinger = {.type = a_type, .fingerId = a_id}};
    };
    std::vector<std::pair<Type, int>> seen;
    // Fingers 70 and 71 take 0 and 1. Lifting 70 frees 0, which 72 gets later, while 71 keeps 1
    // throughout. Lifting 99, which never came down, gives no event.
    for (const InputEvent& event :
         EventsFrom({finger(SDL_FINGERDOWN, 70), finger(SDL_FINGERDOWN, 71), finger(SDL_FINGERUP, 70),
                     finger(SDL_FINGERUP, 99), finger(SDL_FINGERMOTION, 71), finger(SDL_FINGERDOWN, 72)}))
        seen.emplace_back(event.type, event.nPointer);
    EXPECT_EQ(seen, (decltype(seen){{Type::PointerDown, 0},
                                    {Type::PointerDown, 1},
                                    {Type::PointerUp, 0},
                                    {Type::PointerMove, 1},
                                    {Type::PointerDown, 0}}));
}

TEST_F(Screen, EscapeGoesBackOnceAndControlVPastes) {
    // The pasted text comes from the system clipboard, so it has to be set before the keys are
    // pushed.
    SDL_SetClipboardText("쿠폰");
    const auto events = EventsFrom({
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
        {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v}}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}},
    });
    // Of four key presses two count: the repeated Escape and the V without Control give nothing.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::pair(events[0].type, events[0].key), std::pair(Type::Key, InputEvent::Key::Back));
    EXPECT_EQ(std::pair(events[1].type, events[1].strText), std::pair(Type::Text, std::string("쿠폰")));
}

}  // namespace
}  // namespace seoga
