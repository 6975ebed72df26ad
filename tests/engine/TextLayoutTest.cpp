/*
 * Checks how a text is broken into lines, drawn and typed out. The first test lays strings out
 * directly through Wrapped. The other two show a Text in a canvas, change it, and let frames pass
 * before they look at the pixels or ask what the driver sees.
 */
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "platform/Utf8.h"
#include "support/EngineTest.h"

namespace seoga {
namespace {

using TextLayoutTest = EngineTest;

/// The lines of a text in a box that holds five syllables, with a bar after each but the last.
std::string Wrapped(std::string_view a_strText) {
    constexpr float kSize = 10;
    // The advance is scaled by the font size, so the box is exactly five syllables wide and a
    // sixth has to wrap.
    const float width = 5 * kSize * Fonts::Advance(FontFace::Regular, U'가');
    const TextLayout layout = TextLayout::Of(ReadStyledText(a_strText, FontFace::Regular, true), {kSize, 1, width});
    std::u32string lines;
    for (std::size_t i = 0; i < layout.ltCharacters.size(); ++i) {
        // A new line shows only as a pen lower than that of the character before.
        if (i > 0 && layout.ltCharacters[i].vtPen.y > layout.ltCharacters[i - 1].vtPen.y) lines += U'|';
        lines += layout.ltCharacters[i].character;
    }
    return Utf8::Encode(lines);
}

TEST_F(TextLayoutTest, BreaksBetweenWordsAndReadsOnlyItsOwnTags) {
    // In the first case three syllables, a space and three more would pass five, so it breaks
    // after the space, which stays on the upper line. In the second the space follows a full line
    // and does not wrap by itself.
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

TEST_F(TextLayoutTest, AnEmojiInATextIsDrawnFromTheFallbackFontAndNotAsABox) {
    const Ref<Text> text =
        Show(R"(<Canvas name="Box"><Text name="Line" size="300 100" fontSize="40"/></Canvas>)")->Find<Text>("Line");
    const auto screenWith = [&](std::string a_strText) {
        text->SetText(std::move(a_strText));
        m_driver.Frames();
        return Engine::shared().Capture().pixels;
    };
    const Bytes blank = screenWith("");
    // A private use code point, which stands for a character that no font draws; the emoji must
    // look different from it.
    const Bytes mark = screenWith("선물 \U0010FFF0");
    const Bytes gift = screenWith("선물 🎁");
    const Bytes face = screenWith("선물 😀");
    EXPECT_NE(gift, blank);
    EXPECT_NE(gift, mark);
    EXPECT_NE(face, mark);
    EXPECT_NE(gift, face);
}

TEST_F(TextLayoutTest, TypingShowsTheFirstCharactersOfTheWholeLayoutAndCountsNoTags) {
    const Ref<Text> text =
        Show(R"(<Canvas name="Box"><Text name="Line" size="300 400" fontSize="40"/></Canvas>)")->Find<Text>("Line");
    text->SetText("그는 <color=rose><b>붉은</b> 우산</color>을 펼쳤다. 빗소리가 점점 커졌다.");
    const Vec2 end = text->CaretPosition(text->CharacterCount());
    EXPECT_EQ(text->CharacterCount(), 27);

    text->Reveal(14);
    m_driver.Frames();
    Shot("typing");
    text->Reveal(7);
    // Seven characters are two syllables, a space, two more, a space and one, which ends inside
    // both a word and the coloured stretch.
    EXPECT_EQ(text->ShownText(), "그는 붉은 우");
    EXPECT_EQ(text->CaretPosition(text->CharacterCount()), end) << "the layout is that of the whole text";
    m_driver.Frames();
    EXPECT_TRUE(m_driver.Sees("그는 붉은 우"));
    EXPECT_FALSE(m_driver.Sees("우산"));

    text->RevealAll();
    EXPECT_EQ(text->ShownText(), "그는 붉은 우산을 펼쳤다. 빗소리가 점점 커졌다.");
    text->Reveal(3);
    text->SetText("새 줄");
    EXPECT_EQ(text->ShownText(), "새 줄") << "a new text shows whole";
}

}  // namespace
}  // namespace seoga
