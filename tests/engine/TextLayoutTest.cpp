#include "engine/ui/TextLayout.h"
#include "platform/Utf8.h"
#include "support/EngineTest.h"

namespace seoga {
namespace {

using TextLayoutTest = EngineTest;

/// The lines of a text in a box that holds five syllables, with a bar after each but the last.
std::string Wrapped(std::string_view a_strText) {
    constexpr float kSize = 10;
    const float width = 5 * kSize * Fonts::Advance(FontFace::Regular, U'가');
    const TextLayout layout = TextLayout::Of(ReadStyledText(a_strText, FontFace::Regular, true), {kSize, 1, width});
    std::u32string lines;
    for (std::size_t i = 0; i < layout.ltCharacters.size(); ++i) {
        if (i > 0 && layout.ltCharacters[i].vtPen.y > layout.ltCharacters[i - 1].vtPen.y) lines += U'|';
        lines += layout.ltCharacters[i].character;
    }
    return Utf8::Encode(lines);
}

TEST_F(TextLayoutTest, BreaksBetweenWordsAndReadsOnlyItsOwnTags) {
    const std::pair<const char*, const char*> cases[] = {
        {"오늘은 날씨가 좋다", "오늘은 |날씨가 |좋다"},
        {"가나다라마 바", "가나다라마 |바"},
        {"가나다라마바사", "가나다라마|바사"},
        {"가\n\n나", "가\n|\n|나"},
        {"<color=#FF0000>빨강</color>", "빨강"},
        {"1<2>", "1<2>"},
        {"가\xFF", "가\uFFFD"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Wrapped(text), lines);
}

}  // namespace
}  // namespace seoga
