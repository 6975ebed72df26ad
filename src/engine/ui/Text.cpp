/*
 * Turns a string into one textured quad in three cached stages: styled characters, a layout, and a
 * painted texture. Setters that affect the characters or the layout call Invalidate, and the next
 * call that needs a stage rebuilds it. Colour, outline width, resolution and the revealed count
 * leave the layout alone, so Draw finds changes in them by comparing TextPaint values. Preferred
 * sizes come from layouts of their own at the full font size, while Draw and CaretPosition share
 * the fitted one, which may be smaller.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/draw/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Describe.h"
#include "platform/Utf8.h"

namespace seoga {
namespace {

constexpr float kMaxFontSize = 400;
constexpr float kLeastShrink = 0.6f;
constexpr float kShrinkStep = 0.95f;
constexpr float kFitTolerance = 0.5f;

/// The canvas's own resolution, or a multiple for magnified text, so that a scale animation paints nothing anew.
float PaintResolution(float a_fPixelsPerUnit) {
    constexpr float kMaxMultiple = 3;
    const float canvas = Camera::ScreenSize().y / kCanvasSize.y;
    // The 0.2 lets text grow slightly past a multiple before it is painted finer. A ratio of 1.15
    // gives ceil(0.95) = 1, a ratio of 1.5 gives ceil(1.3) = 2, and a ratio of 5 is held at 3.
    return canvas * std::clamp(std::ceil(a_fPixelsPerUnit / canvas - 0.2f), 1.0f, kMaxMultiple);
}

}  // namespace

void ReadField(const FieldSource& a_source, FontFace& a_face) {
    a_face = ReadChoice<FontFace>(
        a_source, {{"regular", FontFace::Regular}, {"bold", FontFace::Bold}, {"serif", FontFace::Serif}});
}

DESCRIBE(Text, Graphic) {
    a_schema.Field("text", &Self::m_strText);
    a_schema.Field("font", &Self::m_face);
    a_schema.Field("fontSize", &Self::m_fFontSize);
    a_schema.Field("lineSpacing", &Self::m_fLineSpacing);
    a_schema.Field("align", &Self::m_align);
    a_schema.Field("outline", &Self::m_fOutline);
    a_schema.Field("outlineColor", &Self::m_outlineColor);
    a_schema.Field("wrap", &Self::m_bWrap);
    a_schema.Field("shrink", &Self::m_bShrink);
    a_schema.Field("rich", &Self::m_bRich);
}

void Text::SetText(std::string a_strText) {
    // Comes before the comparison, so that setting the same text again still ends a partial
    // reveal.
    m_nRevealed.reset();
    if (m_strText == a_strText) return;
    m_strText = std::move(a_strText);
    Invalidate();
}

int Text::CharacterCount() {
    return int(Characters().size());
}

std::string Text::ShownText() {
    std::u32string shown;
    for (const StyledCharacter& styled : Characters()) shown += styled.character;
    return Utf8::Encode(std::u32string_view(shown).substr(0, m_nRevealed.value_or(CharacterCount())));
}

void Text::SetFontSize(float a_fSize) {
    m_fFontSize = std::clamp(a_fSize, 1.0f, kMaxFontSize);
    Invalidate();
}

void Text::SetFont(FontFace a_face) {
    m_face = a_face;
    Invalidate();
}

void Text::SetOutline(float a_fWidth, Color a_color) {
    // Needs no Invalidate, because no layout depends on the outline; Draw repaints when its paint
    // differs.
    m_fOutline = a_fWidth;
    m_outlineColor = a_color;
}

void Text::SetRich(bool a_bRich) {
    m_bRich = a_bRich;
    Invalidate();
}

float Text::PreferredWidth() {
    TextLayout::Options options = OptionsFor(0);
    options.fWrapWidth.reset();
    return Measured(m_unwrapped, options).vtSize.x;
}

float Text::PreferredHeight() {
    // Depends on the node's present width, so the width has to be settled before the height is
    // asked for.
    return Measured(m_wrapped, OptionsFor(GetNode().Size().x)).vtSize.y;
}

Vec2 Text::CaretPosition(int a_nIndex) {
    constexpr float kMiddleAboveBaseline = 0.35f;
    const Rect rect = GetNode().LocalRect();
    const TextLayout& layout = Fitted(rect.Size());

    Vec2 caret{0, layout.vtSize.y / 2};
    if (!layout.ltCharacters.empty()) {
        // An index past the end uses the last character and adds its advance: with three
        // characters, index 3 lands behind character 2. Empty text keeps the caret at half the
        // height of its one line.
        const int index = std::clamp(a_nIndex, 0, CharacterCount() - 1);
        const TextLayout::Placed& placed = layout.ltCharacters[index];
        caret = placed.vtPen + Vec2(a_nIndex > index ? placed.fAdvance : 0, -kMiddleAboveBaseline * layout.fFontSize);
    }
    return TopLeft(rect, layout) + Vec2(caret.x, -caret.y);
}

void Text::Draw(const DrawState& a_state, DrawList& a_list) {
    // An unset count does not equal 0, so text that is fully revealed passes this test.
    if (m_strText.empty() || m_nRevealed == 0) return;
    const TextLayout& layout = Fitted(a_state.frame.rect.Size());
    const Vec2 topLeft = TopLeft(a_state.frame.rect, layout);
    const Rect block{topLeft.x, topLeft.y - layout.vtSize.y, layout.vtSize.x, layout.vtSize.y};
    if (a_state.ToScreen().MapBounds(block).Intersection(a_state.clip).IsEmpty()) return;

    // Opacity goes to the quad, so that a fade paints nothing anew.
    const TextPaint paint{PaintResolution(a_state.ToScreen().Scale().y), GetColor().WithAlpha(1), m_outlineColor,
                          m_fOutline, std::size_t(m_nRevealed.value_or(CharacterCount()))};
    // TextPaint does not cover the layout. A new layout shows only in Fitted having cleared the
    // texture, so Fitted must run before this test.
    if (!m_texture || paint != m_paint) {
        m_paint = paint;
        m_texture = std::make_shared<Texture>(paint.Paint(layout));
    }

    // The margin is in pixels and goes back to units here. At 2 pixels per unit, a margin of 10
    // and a texture of 220 by 84 give a quad of 110 by 42 units that starts 5 units left of the
    // block and 5 above it.
    const float margin = float(paint.Margin(layout)) / paint.fPixelsPerUnit;
    const Vec2 size = m_texture->Size() / paint.fPixelsPerUnit;
    a_list.Add(a_state, {topLeft.x - margin, topLeft.y + margin - size.y, size.x, size.y},
               kWhite.WithAlpha(GetColor().a), m_texture, Rect::Between({}, m_texture->Size()));
}

const std::vector<StyledCharacter>& Text::Characters() {
    if (!m_ltCharacters) m_ltCharacters = ReadStyledText(m_strText, m_face, m_bRich);
    return *m_ltCharacters;
}

TextLayout::Options Text::OptionsFor(float a_fWidth) const {
    // A width of zero sets no limit; as a real limit it would put each visible character on its
    // own line.
    const bool wraps = m_bWrap && a_fWidth > 0;
    return {m_fFontSize, m_fLineSpacing, wraps ? std::optional(a_fWidth) : std::nullopt, m_align.vtFraction.x};
}

const TextLayout& Text::Measured(std::optional<CachedLayout>& a_cache, const TextLayout::Options& a_options) {
    if (!a_cache || a_cache->options != a_options) a_cache = {a_options, TextLayout::Of(Characters(), a_options)};
    return a_cache->layout;
}

const TextLayout& Text::Fitted(Vec2 a_vtSize) {
    // The size is the only key, so whatever else changes the layout must go through Invalidate.
    if (m_vtFittedTo == a_vtSize) return m_fitted;
    m_vtFittedTo = a_vtSize;
    m_texture = nullptr;

    const auto overflows = [&](int a_nAxis) {
        return a_vtSize[a_nAxis] > 0 && m_fitted.vtSize[a_nAxis] > a_vtSize[a_nAxis] + kFitTolerance;
    };
    TextLayout::Options options = OptionsFor(a_vtSize.x);
    do {
        m_fitted = TextLayout::Of(Characters(), options);
        // Already the size for the next try when the loop condition reads it. Tries run at 1,
        // 0.95, 0.9025 and so on down to about 0.63 of the font size, ten at most; if the last
        // still overflows, it is kept.
        options.fFontSize *= kShrinkStep;
    } while (m_bShrink && (overflows(0) || overflows(1)) && options.fFontSize >= m_fFontSize * kLeastShrink);
    return m_fitted;
}

Vec2 Text::TopLeft(const Rect& a_rect, const TextLayout& a_layout) const {
    // The spare room is split by the alignment, then the height leads from the bottom edge to the
    // top, as y points up here. A block of 120 by 40 centred in 200 by 100 from (-100, -50) gets
    // (-60, 20).
    return a_rect.Min() + (a_rect.Size() - a_layout.vtSize) * m_align.vtFraction + Vec2(0, a_layout.vtSize.y);
}

void Text::Invalidate() {
    m_ltCharacters.reset();
    m_unwrapped.reset();
    m_wrapped.reset();
    // This also retires the texture, which Fitted drops when it lays the text out again.
    m_vtFittedTo.reset();
}

}  // namespace seoga
