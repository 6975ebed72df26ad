/*
 * Encodes small textures with PNGEncoder, waits until isDone, and compares the bytes it gives with
 * the file on disk and with the decoded picture.
 */
#include <gmock/gmock.h>

#include "data/content/PNGEncoder.h"
#include "platform/Files.h"
#include "support/EngineTest.h"
#include "support/Media.h"

namespace seoga {
namespace {

using PNGEncoderTest = EngineTest;

TEST_F(PNGEncoderTest, WritesAnOpaqueCopyThatADecoderReads) {
    // The source is fully transparent, so the alpha of 255 read back below comes from the encoder.
    Picture picture = Media::Solid(3, 2, {250, 20, 30, 0});
    // One pixel differs, at the end of the first row. Mirrored or swapped rows would move its
    // green of 99.
    picture.At(2, 0)[1] = 99;
    const PNGEncoder encoder(Texture(picture), m_folder / "shot.png");
    m_driver.Until([&] { return encoder.isDone(); });

    const Bytes file = encoder.GetBytes().value();
    EXPECT_EQ(Files::Read(m_folder / "shot.png"), file);
    const Picture read = Picture::Decode(file).value();
    EXPECT_EQ(std::pair(read.nWidth, read.nHeight), std::pair(3, 2));
    EXPECT_EQ(Media::PixelAt(read, 2, 0), (Media::Rgba{250, 99, 30, 255}));
    EXPECT_EQ(Media::PixelAt(read, 2, 1), (Media::Rgba{250, 20, 30, 255}));
    EXPECT_TRUE(AsText(file).ends_with("IEND\xAE\x42\x60\x82"));
}

TEST_F(PNGEncoderTest, IsDoneAlsoWhenTheFileCannotBeWritten) {
    // The path is a folder, so writing fails. The bytes are still there, and the failure is one
    // warning.
    const PNGEncoder encoder(Texture(Picture::Blank(1, 1)), m_folder.Path());
    m_driver.Until([&] { return encoder.isDone(); });
    EXPECT_TRUE(Picture::Decode(encoder.GetBytes().value()));
    EXPECT_THAT(m_log.Lines(Log::Level::Warning), testing::SizeIs(1));
}

}  // namespace
}  // namespace seoga
