/*
 * Checks the reading and writing of UTF-8 and the drawing of single glyphs. The first test
 * compares decoded and encoded text with fixed strings. The tests on the fixture render characters
 * in the Regular, Bold and Serif faces and take the picture of the replacement mark as the measure
 * of a missing glyph. A character counts as drawn when its coverage is neither empty nor equal to
 * that mark.
 */
#include <set>

#include "PlatformTest.h"
#include "platform/Fonts.h"
#include "platform/Utf8.h"

namespace seoga {
namespace {

using Glyphs = PlatformTest;

TEST(Utf8, ReadsWhatIsBrokenAsAReplacementMark) {
    // Each broken sequence becomes one mark, not one mark for each byte: the cut-off "\xEA\xB0",
    // the overlong "\xC0\xAF" and the encoded surrogate "\xED\xA0\x80" all end as a single U+FFFD,
    // and reading goes on with the next good character.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a가😀", U"a가😀"},         {"가\xEA\xB0", U"가\uFFFD"},     {"\xFFz\x80", U"\uFFFDz\uFFFD"},
        {"\xC0\xAFz", U"\uFFFDz"}, {"\xED\xA0\x80가", U"\uFFFD가"},
    };
    for (const auto& [text, characters] : cases) EXPECT_TRUE(Utf8::Decode(text) == characters) << text;
    // A lone surrogate has no UTF-8 form, so encoding writes the mark in its place.
    EXPECT_EQ(Utf8::Encode(U"가\xD800"), "가\uFFFD");
}

TEST_F(Glyphs, RareSyllablesAndSignsAreDrawnAndTheUnknownAsAMark) {
    for (const FontFace face : {FontFace::Regular, FontFace::Bold, FontFace::Serif}) {
        const auto mark = Fonts::Render(face, Utf8::kReplacement, 24);
        EXPECT_FALSE(mark->coverage.empty());
        EXPECT_EQ(Fonts::Render(face, U'\U0010FFF0', 24)->coverage, mark->coverage);
        for (const char32_t character : std::u32string_view(U"가똠햏뷁ㅋA…♥★·“")) {
            const auto glyph = Fonts::Render(face, character, 24);
            EXPECT_FALSE(glyph->coverage.empty()) << int(character);
            EXPECT_NE(glyph->coverage, mark->coverage) << int(character);
            EXPECT_GT(Fonts::Advance(face, character), 0);
        }
        EXPECT_TRUE(Fonts::Render(face, U' ', 24)->coverage.empty());
        EXPECT_GT(Fonts::Advance(face, U' '), 0);
        EXPECT_EQ(Fonts::Advance(face, U'\r'), 0);
    }
}

TEST_F(Glyphs, EmojiAndSignsThatTheKoreanFontsLackAreDrawnAndNotAsTheMark) {
    // A gift, a face, a heart with its variation selector, a moon, sparkles, a cat and a smile of another skin.
    constexpr std::u32string_view kEmoji = U"🎁😀❤🌙✨🐱👍";
    for (const FontFace face : {FontFace::Regular, FontFace::Bold, FontFace::Serif}) {
        const auto mark = Fonts::Render(face, Utf8::kReplacement, 24);
        std::set<Bytes> shapes;
        for (const char32_t character : kEmoji) {
            const auto glyph = Fonts::Render(face, character, 24);
            EXPECT_FALSE(glyph->coverage.empty()) << int(character);
            EXPECT_NE(glyph->coverage, mark->coverage) << int(character);
            // Advances are in units of the font size, so this asks for more than half an em.
            EXPECT_GT(Fonts::Advance(face, character), 0.5f) << int(character);
            // One and a half times the size asked for, so a large colour bitmap must have been
            // scaled down.
            EXPECT_LE(glyph->nHeight, 36) << int(character);
            shapes.insert(glyph->coverage);
        }
        EXPECT_EQ(shapes.size(), kEmoji.size());
        EXPECT_EQ(Fonts::Advance(face, U'\U0001F3FD'), 0);
        EXPECT_EQ(Fonts::Advance(face, U'\uFE0F'), 0);
    }
}

TEST_F(Glyphs, StandOnTheBaselineWithinTheirOutline) {
    const auto letter = Fonts::Render(FontFace::Bold, U'H', 100);
    // nTop counts down from the baseline and is negative above it, so top plus height is the lower
    // edge, about 0 for an H.
    EXPECT_NEAR(letter->nTop + letter->nHeight, 0, 2);
    // Holds because an H has about the same space on both sides.
    EXPECT_NEAR(letter->nLeft * 2 + letter->nWidth, Fonts::Advance(FontFace::Bold, U'H') * 100, 3);

    const auto outline = Fonts::Render(FontFace::Bold, U'H', 100, 3);
    // An outline of 3 grows the picture by 3 to the left and upwards, so the letter's pixel (x, y)
    // lies at (x + 3, y + 3) in it. The offsets 0, 3 and 6 below therefore test 3 pixels to the
    // left, the pixel itself and 3 to the right.
    EXPECT_EQ(std::pair(outline->nLeft, outline->nTop), std::pair(letter->nLeft - 3, letter->nTop - 3));
    for (int y = 0; y < letter->nHeight; ++y)
        for (int x = 0; x < letter->nWidth; ++x)
            for (const int right : {0, 3, 6})
                ASSERT_GE(outline->coverage.at((y + 3) * outline->nWidth + x + right),
                          letter->coverage[y * letter->nWidth + x]);
}

}  // namespace
}  // namespace seoga
