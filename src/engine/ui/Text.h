#pragma once

#include "engine/draw/Graphic.h"
#include "engine/ui/Measurable.h"
#include "engine/ui/TextLayout.h"

namespace seoga {

struct FieldSource;
void ReadField(const FieldSource& a_source, FontFace& a_face);

/// Text within its node's rectangle, sharp at any window size. It wraps between words, and shrinks by up to 40 % when
/// it would not fit. The pointer passes through it.
class Text : public Graphic, public Measurable {
public:
    const std::string& GetText() const { return m_strText; }
    /// Shows all of it.
    void SetText(std::string a_strText);

    /// For typing: the text stays laid out whole, and only its first characters show. Tags do not count.
    void Reveal(int a_nCharacters) { m_nRevealed = std::max(a_nCharacters, 0); }
    void RevealAll() { m_nRevealed.reset(); }
    int CharacterCount();
    /// What a reader sees: no tags, and nothing that is not revealed yet.
    std::string ShownText();

    float FontSize() const { return m_fFontSize; }
    void SetFontSize(float a_fSize);
    void SetFont(FontFace a_face);
    void SetOutline(float a_fWidth, Color a_color);
    void SetRich(bool a_bRich);

    float PreferredWidth() override;
    float PreferredHeight() override;
    /// In the node's coordinates: the middle of the gap before that character.
    Vec2 CaretPosition(int a_nIndex);

protected:
    void Draw(const DrawState& a_state, DrawList& a_list) override;

private:
    friend Description<Text>;

    struct CachedLayout {
        TextLayout::Options options;
        TextLayout layout;
    };

    const std::vector<StyledCharacter>& Characters();
    TextLayout::Options OptionsFor(float a_fWidth) const;
    const TextLayout& Measured(std::optional<CachedLayout>& a_cache, const TextLayout::Options& a_options);
    const TextLayout& Fitted(Vec2 a_vtSize);
    Vec2 TopLeft(const Rect& a_rect, const TextLayout& a_layout) const;
    void Invalidate();

    std::string m_strText;
    FontFace m_face = FontFace::Regular;
    float m_fFontSize = 32;
    float m_fLineSpacing = 1.45f;
    Alignment m_align;
    float m_fOutline = 0;
    Color m_outlineColor = kBlack;
    bool m_bWrap = true;
    bool m_bShrink = true;
    bool m_bRich = true;
    std::optional<int> m_nRevealed;

    std::optional<std::vector<StyledCharacter>> m_ltCharacters;
    std::optional<CachedLayout> m_unwrapped;
    std::optional<CachedLayout> m_wrapped;
    std::optional<Vec2> m_vtFittedTo;
    TextLayout m_fitted;
    TextPaint m_paint;
    TexturePtr m_texture;
};

}  // namespace seoga
