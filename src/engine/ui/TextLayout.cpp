/*
 * Takes text from markup to pixels. ReadStyledText strips the tags and gives each remaining
 * character a face and perhaps a colour, TextLayout::Of breaks these into lines and places them,
 * and TextPaint::Paint stamps their glyphs into a picture. Layout works in units and only painting
 * in pixels, so one layout can be painted at several resolutions. Indices agree between the styled
 * and the placed characters, which lets a count of characters limit what is painted.
 */
#include "engine/ui/TextLayout.h"

#include <cmath>

#include "engine/templates/Theme.h"
#include "platform/Utf8.h"

namespace seoga {
namespace {

/// A line's height and its baseline, as shares of the font size.
constexpr float kLineHeight = 1.1f;
constexpr float kBaseline = 0.9f;
/// Keeps a text that was measured and then given exactly that width on one line.
constexpr float kWrapTolerance = 0.01f;
constexpr int kMaxPictureSide = 4096;

// Holds the style in force while the text is read from front to back. Colours nest, but bold is a
// single flag, so one end tag closes it however often it was opened.
class TagReader {
public:
    explicit TagReader(FontFace a_face) : m_face(a_face) {}

    /// False when this is no tag of ours.
    bool Apply(std::string_view a_strTag) {
        if (a_strTag.starts_with("color=")) {
            m_ltColors.push_back(Theme::ParseColor(a_strTag.substr(6)));
        } else if (a_strTag == "/color") {
            // An end tag without a beginning is still swallowed and changes nothing.
            if (!m_ltColors.empty()) m_ltColors.pop_back();
        } else if (a_strTag == "b" || a_strTag == "/b") {
            m_bBold = a_strTag == "b";
        } else {
            return a_strTag == "i" || a_strTag == "/i" || a_strTag.starts_with("size=") || a_strTag == "/size";
        }
        return true;
    }

    StyledCharacter Style(char32_t a_character) const {
        return {a_character, m_bBold ? FontFace::Bold : m_face, m_ltColors.empty() ? std::nullopt : m_ltColors.back()};
    }

private:
    FontFace m_face;
    // An empty entry means the text's own colour, yet it takes up a level, so its end tag does not
    // remove an outer colour.
    std::vector<std::optional<Color>> m_ltColors;
    bool m_bBold = false;
};

bool IsBlank(char32_t a_character) {
    return a_character <= U' ';
}

float AdvanceOf(const StyledCharacter& a_styled) {
    // Line feeds and other control characters take no room; a tab passes and is measured as a
    // space below.
    if (a_styled.character < U' ' && a_styled.character != U'\t') return 0;
    return Fonts::Advance(a_styled.face, std::max(a_styled.character, U' '));
}

/// Where the line that begins at a_nBegin ends. Blanks hang over the edge.
std::size_t LineEnd(const std::vector<TextLayout::Placed>& a_ltText, std::size_t a_nBegin,
                    std::optional<float> a_fWidth) {
    // The result is one past the line's last character, and a line feed belongs to the line it
    // ends. With advances of 2 and a width of 10, "aaa bbb" overflows at index 5 and breaks at 4,
    // where the word began. The first character never causes a break, so each line takes at least
    // one and the caller's loop moves on.
    std::size_t wordBegin = a_nBegin;
    float width = 0;
    for (std::size_t i = a_nBegin; i < a_ltText.size(); ++i) {
        if (a_ltText[i].character == U'\n') return i + 1;
        width += a_ltText[i].fAdvance;
        if (IsBlank(a_ltText[i].character))
            wordBegin = i + 1;
        else if (a_fWidth && width > *a_fWidth + kWrapTolerance && i > a_nBegin)
            return wordBegin > a_nBegin ? wordBegin : i;
    }
    return a_ltText.size();
}

// Colours are stored without alpha multiplied in, hence the division by the combined alpha. Opaque
// red at half coverage over an empty pixel gives red 255 and alpha 128.
void Blend(std::uint8_t* a_pPixel, Color a_color, float a_fCoverage) {
    const float above = a_color.a * a_fCoverage;
    const float below = float(a_pPixel[3]) / 255 * (1 - above);
    // Also keeps the division below from meeting a sum of zero.
    if (above <= 0) return;
    const float channels[] = {a_color.r, a_color.g, a_color.b};
    for (int i = 0; i < 3; ++i)
        a_pPixel[i] = std::uint8_t(
            (std::clamp(channels[i], 0.0f, 1.0f) * 255 * above + float(a_pPixel[i]) * below) / (above + below) + 0.5f);
    a_pPixel[3] = std::uint8_t((above + below) * 255 + 0.5f);
}

void Stamp(Picture& a_picture, const Glyph& a_glyph, int a_nPenX, int a_nPenY, Color a_color) {
    const int left = a_nPenX + a_glyph.nLeft, top = a_nPenY + a_glyph.nTop;
    // The bounds cut the glyph to the picture: with top at -3, rows start at 3.
    for (int y = std::max(0, -top); y < std::min(a_glyph.nHeight, a_picture.nHeight - top); ++y)
        for (int x = std::max(0, -left); x < std::min(a_glyph.nWidth, a_picture.nWidth - left); ++x)
            if (const std::uint8_t coverage = a_glyph.coverage[y * a_glyph.nWidth + x])
                Blend(a_picture.At(left + x, top + y), a_color, float(coverage) / 255);
}

}  // namespace

std::vector<StyledCharacter> ReadStyledText(std::string_view a_strText, FontFace a_face, bool a_bRich) {
    constexpr std::size_t kLongestTag = 32;
    const std::u32string decoded = Utf8::Decode(a_strText);
    TagReader tags(a_face);
    std::vector<StyledCharacter> styled;
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        if (a_bRich && decoded[i] == U'<') {
            const std::u32string_view ahead = std::u32string_view(decoded).substr(i + 1, kLongestTag);
            const std::size_t length = ahead.find(U'>');
            if (length != std::u32string_view::npos && tags.Apply(Utf8::Encode(ahead.substr(0, length)))) {
                // Moves to the closing bracket, and the loop's own step passes it. For "<b>x",
                // length is 1, i becomes 2, and x is read next.
                i += length + 1;
                continue;
            }
        }
        styled.push_back(tags.Style(decoded[i]));
    }
    return styled;
}

TextLayout TextLayout::Of(const std::vector<StyledCharacter>& a_ltText, const Options& a_options) {
    TextLayout layout{.fFontSize = a_options.fFontSize};
    std::vector<Placed>& text = layout.ltCharacters;
    for (const StyledCharacter& styled : a_ltText)
        text.push_back({styled, {}, AdvanceOf(styled) * a_options.fFontSize});

    // Each line is aligned about x = 0 first, since the block's width is not known until the last.
    float baseline = kBaseline * a_options.fFontSize;
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        if (begin > 0) {
            baseline += a_options.fLineSpacing * a_options.fFontSize;
            ++layout.nLineCount;
        }
        end = LineEnd(text, begin, a_options.fWrapWidth);
        float pen = 0, inked = 0;
        for (std::size_t i = begin; i < end; ++i) {
            text[i].vtPen = {pen, baseline};
            pen += text[i].fAdvance;
            // Blanks at the end of a line do not count towards its width, so they neither shift an
            // aligned line nor widen the block.
            if (!IsBlank(text[i].character)) inked = pen;
        }
        for (std::size_t i = begin; i < end; ++i) text[i].vtPen.x -= inked * a_options.fAlign;
        layout.vtSize.x = std::max(layout.vtSize.x, inked);
    }
    // Centred lines of 100 and 60 were shifted by -50 and -30; adding 50 makes them start at 0 and
    // 20.
    for (Placed& placed : text) placed.vtPen.x += layout.vtSize.x * a_options.fAlign;
    layout.vtSize.y = baseline + (kLineHeight - kBaseline) * a_options.fFontSize;
    return layout;
}

int TextPaint::Margin(const TextLayout& a_layout) const {
    constexpr float kOverhang = 0.15f;
    // Draw uses the same margin to place the quad, so the two must agree. Font size 20, outline
    // 1.2 and 2 pixels per unit give 8.4, rounded up to 9, plus 1 against rounding of the pens.
    return int(std::ceil((a_layout.fFontSize * kOverhang + fOutline) * fPixelsPerUnit)) + 1;
}

Picture TextPaint::Paint(const TextLayout& a_layout) const {
    const int margin = Margin(a_layout);
    const auto toPixels = [&](float a_fUnits) {
        // Limited before rounding, so that a huge size cannot exceed the integer's range or ask
        // for an enormous picture.
        return int(std::lround(std::min(a_fUnits * fPixelsPerUnit, float(kMaxPictureSide))));
    };
    Picture picture =
        Picture::Blank(toPixels(a_layout.vtSize.x) + 2 * margin, toPixels(a_layout.vtSize.y) + 2 * margin);

    const auto paintPass = [&](int a_nOutline) {
        for (std::size_t i = 0; i < std::min(nCount, a_layout.ltCharacters.size()); ++i) {
            const TextLayout::Placed& placed = a_layout.ltCharacters[i];
            if (IsBlank(placed.character)) continue;
            const auto glyph =
                Fonts::Render(placed.face, placed.character, std::max(1, toPixels(a_layout.fFontSize)), a_nOutline);
            Stamp(picture, *glyph, margin + toPixels(placed.vtPen.x), margin + toPixels(placed.vtPen.y),
                  a_nOutline > 0 ? outlineColor : placed.color.value_or(color));
        }
    };
    // The outlines of all characters go first, or one would cover the fill of its neighbour. At
    // least 1, because 0 selects the fill pass.
    if (fOutline > 0) paintPass(std::max(1, toPixels(fOutline)));
    paintPass(0);
    return picture;
}

}  // namespace seoga
