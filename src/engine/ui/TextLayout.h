#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"

namespace seoga {

struct StyledCharacter {
    char32_t character;
    FontFace face;
    /// From a colour tag.
    std::optional<Color> color;
};

/// With a_bRich, reads <color=...>, <b> and their ends, and drops <i> and <size=...>. Any other tag is text.
std::vector<StyledCharacter> ReadStyledText(std::string_view a_strText, FontFace a_face, bool a_bRich);

/// Characters placed on lines, in units from the block's top left, y down.
struct TextLayout {
    struct Options {
        float fFontSize = 0;
        /// From baseline to baseline, as a share of the font size.
        float fLineSpacing = 0;
        /// Lines break between words, or within a word that fills a line alone. None: only at line feeds.
        std::optional<float> fWrapWidth;
        /// 0 is left, 1 is right.
        float fAlign = 0;

        bool operator==(const Options&) const = default;
    };

    struct Placed : StyledCharacter {
        /// On the baseline.
        Vec2 vtPen;
        float fAdvance;
    };

    static TextLayout Of(const std::vector<StyledCharacter>& a_ltText, const Options& a_options);

    /// One for each character, spaces and line feeds included.
    std::vector<Placed> ltCharacters;
    Vec2 vtSize{};
    float fFontSize = 0;
    int nLineCount = 1;
};

/// What, beside the layout, decides a text's pixels.
struct TextPaint {
    float fPixelsPerUnit = 0;
    Color color;
    Color outlineColor;
    float fOutline = 0;
    /// Only the first characters are painted.
    std::size_t nCount = 0;

    bool operator==(const TextPaint&) const = default;

    /// The pixels around the block that overhanging shapes and the outline may use.
    int Margin(const TextLayout& a_layout) const;
    Picture Paint(const TextLayout& a_layout) const;
};

}  // namespace seoga
