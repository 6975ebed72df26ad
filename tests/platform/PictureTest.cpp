/*
 * Checks Picture's encoding, decoding, resizing and cropping on tiny images whose resulting bytes
 * can be worked out by hand, and textures that put off decoding until their pixels are asked for.
 * Damaged input is cut or altered from freshly encoded files. Decoding also runs on other threads,
 * which the tests join before the data they read goes away.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/Picture.h"
#include "platform/Texture.h"
#include "support/Media.h"

namespace seoga {
namespace {

using Media::PixelAt;
using Media::Rgba;
using Media::Solid;

TEST(Picture, SurvivesPngExactlyAndJpegNearly) {
    // The second pixel has alpha 0 but colours 1, 2, 3, which PNG must keep too.
    const Picture picture{2, 1, {255, 0, 10, 128, 1, 2, 3, 0}};
    EXPECT_EQ(Picture::Decode(picture.EncodePng()).value().pixels, picture.pixels);

    const Picture photo = Picture::Decode(Solid(33, 17, {200, 100, 50, 255}).EncodeJpeg(90)).value();
    EXPECT_EQ(std::pair(photo.nWidth, photo.nHeight), std::pair(33, 17));
    EXPECT_TRUE(photo.IsOpaque());
    EXPECT_NEAR(PixelAt(photo, 32, 16)[0], 200, 3);
    EXPECT_NEAR(PixelAt(photo, 32, 16)[2], 50, 3);
}

TEST(Picture, ADamagedFileIsNoPictureOnAnyThread) {
    const Picture picture = Solid(40, 40, {1, 2, 3, 255});
    std::vector<Bytes> files = {{}, ToBytes("<html>Not found</html>")};
    for (const Bytes& whole : {picture.EncodePng(), picture.EncodeJpeg(90)})
        for (const std::size_t size : {std::size_t(10), whole.size() / 2, whole.size() - 20})
            files.emplace_back(whole.begin(), whole.begin() + std::ptrdiff_t(size));
    constexpr std::size_t kPngWidthOffset = 16;
    // A PNG's width follows 8 bytes of signature, 4 of length and 4 of type, highest byte first.
    // With 0x7F there, 40 turns into more than two billion pixels.
    files.emplace_back(picture.EncodePng())[kPngWidthOffset] = 0x7F;

    const std::jthread worker([&] {
        for (const Bytes& file : files) EXPECT_FALSE(Picture::Decode(file)) << file.size();
    });
}

TEST(Picture, ATextureDecodedWhenUsedHasItsSizeAtOnceAndItsPixelsLater) {
    const Picture picture = Solid(30, 20, {9, 8, 7, 255});
    const Bytes png = picture.EncodePng();
    const TexturePtr later = Texture::DecodeWhenUsed(png);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->Size(), Vec2(30, 20));
    // Joined at once, so the first request for the pixels comes from another thread and is over
    // before the test goes on.
    std::jthread([&] { EXPECT_EQ(later->GetPicture().pixels, picture.pixels); }).join();
    EXPECT_EQ(Texture::DecodeWhenUsed(picture.EncodeJpeg(90))->Size(), Vec2(30, 20));

    // A body that fails to decode keeps the header's size, so that nothing drawn from it moves.
    const TexturePtr damaged =
        Texture::DecodeWhenUsed(Bytes(png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2)));
    ASSERT_TRUE(damaged);
    EXPECT_EQ(std::pair(damaged->GetPicture().nWidth, damaged->GetPicture().nHeight), std::pair(30, 20));
    EXPECT_EQ(PixelAt(damaged->GetPicture(), 5, 5)[3], 0);

    const TexturePtr replaced = Texture::DecodeWhenUsed(png);
    // Replaced before its first use: the PNG still waiting to be decoded must not bring back 30 by
    // 20.
    replaced->Replace(Solid(2, 3, {1, 1, 1, 255}));
    EXPECT_EQ(replaced->Size(), Vec2(2, 3));
    EXPECT_EQ(replaced->GetPicture().nWidth, 2);

    EXPECT_FALSE(Texture::DecodeWhenUsed(ToBytes("<html>Not found</html>")));
}

TEST(Picture, ShrinkingKeepsAThinLineAndTakesNoColourFromWhatIsTransparent) {
    Picture picture = Solid(16, 1, {0, 255, 0, 0});
    // Eight columns shrink into one. The red one has alpha 240 and the other seven 0, so the
    // result has 240 / 8 = 30. Colours count by their alpha, so the green adds nothing and red
    // stays 255.
    std::ranges::copy(Rgba{255, 0, 0, 240}, picture.At(1, 0));
    const Picture small = picture.Resized(2, 1);
    EXPECT_EQ(PixelAt(small, 0, 0), (Rgba{255, 0, 0, 30}));
    EXPECT_EQ(PixelAt(small, 1, 0)[3], 0);
}

TEST(Picture, CroppingPastTheEdgeIsTransparent) {
    const Picture picture{2, 1, {1, 1, 1, 1, 2, 2, 2, 2}};
    // Row -1 lies outside, giving eight zeros. Row 0 has the pixel at x = 1 and then x = 2, which
    // is outside again.
    EXPECT_EQ(picture.Cropped(1, -1, 2, 2).pixels, (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 0, 0, 0, 0}));
    EXPECT_EQ(picture.Cropped(5, 0, 1, 1).pixels, Bytes(4));
}

}  // namespace
}  // namespace seoga
