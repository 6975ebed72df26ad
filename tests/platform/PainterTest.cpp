/*
 * Paints lists of textured quads through a software renderer and compares the pixels read back
 * from it. The fixture's painter hands its slow copies to a callback that stores them in m_ltWork,
 * so the test decides when a copy gets made. A copy's usual path is Paint, which queues it, then
 * MakeTheCopies, then TakeFinishedCopies, then a Paint that shows it. Reference images come from a
 * second QuadPainter told that the frame is finished.
 */
#include <chrono>
#include <functional>

#include <SDL.h>

#include "PlatformTest.h"
#include "platform/Activity.h"
#include "platform/internal/QuadPainter.h"
#include "support/Media.h"

namespace seoga {
namespace {

using Media::PixelAt;
using Media::Rgba;
using Media::Solid;

constexpr SDL_Rect kViewport{0, 0, 450, 800};
constexpr Rect kEverywhere{0, 0, 450, 800};

Quad QuadOf(Picture a_picture, Rect a_target) {
    const auto texture = std::make_shared<Texture>(std::move(a_picture));
    // The size comes from the texture, since a_picture has been moved from by now.
    return {.texture = texture, .source = Rect::Between({}, texture->Size()), .target = a_target, .clip = kEverywhere};
}

/// White columns a pixel wide between transparent black ones: stretched without care, it shows dark.
Picture Stripes() {
    Picture stripes = Picture::Blank(800, 800);
    // Even columns become white and opaque, odd ones stay as Blank made them. Shrunk from 800 to
    // 150 pixels, over five columns share one pixel on the screen, so picking a single one gives
    // stripes or holes instead of an even half.
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 800; x += 2) std::fill_n(stripes.At(x, y), Picture::kBytesPerPixel, 255);
    return stripes;
}

/// A painter over a picture in memory, whose slow copies wait in a list until the test makes them.
class Painter : public PlatformTest {
protected:
    Picture Paint(const std::vector<Quad>& a_ltQuads, bool a_bFinished = false) {
        return PaintWith(m_painter, a_ltQuads, a_bFinished);
    }

    Picture PaintWith(QuadPainter& a_painter, const std::vector<Quad>& a_ltQuads, bool a_bFinished = false) {
        a_painter.Paint(a_ltQuads, kViewport, a_bFinished);
        Picture screen = Picture::Blank(kViewport.w, kViewport.h);
        // RGBA32 gives the bytes in the order red, green, blue, alpha on every machine, whatever
        // format the surface has.
        SDL_RenderReadPixels(m_pRenderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, screen.pixels.data(),
                             screen.nWidth * Picture::kBytesPerPixel);
        return screen;
    }

    void MakeTheCopies() {
        // The list is emptied before the work runs, so work that queues more adds to a fresh list
        // and not to the one being walked.
        for (const std::function<void()>& work : std::exchange(m_ltWork, {})) work();
    }

    // A wait of zero asks about this moment and doesn't block.
    static bool IsIdle() { return Activity::WaitUntilIdle(std::chrono::milliseconds(0)); }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // painter goes before the list its callback fills and before its renderer, and the renderer
    // before its surface.
    Handle<SDL_Surface, SDL_FreeSurface> m_pSurface{
        SDL_CreateRGBSurfaceWithFormat(0, kViewport.w, kViewport.h, 32, SDL_PIXELFORMAT_XRGB8888)};
    Handle<SDL_Renderer, SDL_DestroyRenderer> m_pRenderer{SDL_CreateSoftwareRenderer(m_pSurface.get())};
    std::vector<std::function<void()>> m_ltWork;
    QuadPainter m_painter{m_pRenderer.get(),
                          [this](std::function<void()> a_work) { m_ltWork.push_back(std::move(a_work)); }};
};

TEST_F(Painter, ANewPictureShowsInItsFirstFrameAndFromItsOwnCopyOnceThatIsMade) {
    const Quad paper{.target = kEverywhere, .color = {0, 0, 1, 1}, .clip = kEverywhere};
    const Quad stripes = QuadOf(Stripes(), {0, 0, 150, 150});
    // Pieces that stay the same after it, which the painter draws once into a picture of the screen and reuses.
    const Quad marks[] = {QuadOf(Solid(4, 4, {255, 0, 0, 255}), {300, 0, 10, 10}),
                          QuadOf(Solid(4, 4, {0, 255, 0, 255}), {300, 20, 10, 10})};
    const std::vector frame{paper, stripes, marks[0], marks[1]};
    QuadPainter reference(m_pRenderer.get());
    const Picture finished = PaintWith(reference, frame, true);
    ASSERT_NEAR(PixelAt(finished, 75, 75)[0], 128, 20) << "white at half over blue";

    const Picture first = Paint(frame);
    EXPECT_FALSE(m_ltWork.empty());
    EXPECT_FALSE(IsIdle()) << "a clock that waits for work waits for the copy";
    // Stretched by the renderer, a column of the piece may fall between the stripes, but the piece shows.
    for (const int y : {10, 75, 140}) {
        int red = 0;
        for (int x = 0; x < 150; ++x) red += PixelAt(first, x, y)[0];
        EXPECT_GT(red / 150, 40) << "no hole in row " << y;
    }
    // No copy has been made in between, so a second frame must neither change the picture nor
    // report one.
    EXPECT_TRUE(Paint(frame).pixels == first.pixels);
    EXPECT_FALSE(m_painter.TakeFinishedCopies());

    MakeTheCopies();
    EXPECT_TRUE(IsIdle());
    EXPECT_TRUE(m_painter.TakeFinishedCopies());
    EXPECT_FALSE(m_painter.TakeFinishedCopies()) << "once";
    const Picture later = Paint(frame);
    EXPECT_TRUE(later.pixels != first.pixels) << "what stood in shows otherwise, or this would prove nothing";
    EXPECT_TRUE(later.pixels == finished.pixels);
}

TEST_F(Painter, AFinishedFrameMakesTheCopiesThatAreStillToBeMade) {
    const Quad stripes = QuadOf(Stripes(), {0, 0, 150, 150});
    QuadPainter reference(m_pRenderer.get());
    const Picture finished = PaintWith(reference, {stripes}, true);

    Paint({stripes});
    ASSERT_FALSE(m_ltWork.empty());
    EXPECT_TRUE(Paint({stripes}, true).pixels == finished.pixels);
    EXPECT_TRUE(IsIdle());
    // The queued work is still in the list. Run this late, it must not report a copy that the
    // finished frame has already made.
    MakeTheCopies();
    EXPECT_FALSE(m_painter.TakeFinishedCopies()) << "the frame made it itself";
    EXPECT_TRUE(Paint({stripes}).pixels == finished.pixels);
}

TEST_F(Painter, APictureThatGoesWhileItsCopyIsBeingMadeIsLetGo) {
    Quad stripes = QuadOf(Stripes(), {0, 0, 150, 150});
    // Watches the texture without keeping it alive.
    const std::weak_ptr<const Texture> texture = stripes.texture;
    Paint({stripes});
    stripes.texture.reset();
    // A frame without the quad makes the painter drop the texture. The work is still queued here,
    // so the check below also shows that it doesn't own the texture.
    Paint({});
    EXPECT_TRUE(texture.expired());
    EXPECT_TRUE(IsIdle()) << "no clock waits for a copy that nobody wants";
    MakeTheCopies();
    EXPECT_FALSE(m_painter.TakeFinishedCopies());
}

TEST_F(Painter, NewPixelsWhileTheOldOnesAreBeingCopiedOnTheirThreadShow) {
    // The painter's own thread reads the old pixels while they are replaced here.
    QuadPainter painter(m_pRenderer.get());
    Quad stripes = QuadOf(Stripes(), {0, 0, 150, 150});
    PaintWith(painter, {stripes});
    stripes.texture->Replace(Solid(800, 800, {255, 0, 0, 255}));
    // The texture pointer stays the same when its pixels are replaced, so the quad must carry the
    // new stamp.
    stripes.lStamp = stripes.texture->Stamp();
    const Picture screen = PaintWith(painter, {stripes}, true);
    EXPECT_EQ(PixelAt(screen, 75, 75), (Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(Activity::WaitUntilIdle(std::chrono::seconds(30)));
}

}  // namespace
}  // namespace seoga
