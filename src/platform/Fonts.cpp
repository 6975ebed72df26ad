#include "platform/Fonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>

#include "platform/Log.h"
#include "platform/Utf8.h"
#include "platform/internal/Handle.h"
#include "platform/internal/Service.h"

namespace seoga::Fonts {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/";
constexpr int kMeasuringSize = 1000;
constexpr int kLargestSize = 1024;
constexpr int kThickestOutline = 32;
constexpr std::size_t kMostCachedBytes = 4 << 20;

/// Emoji and the rarer signs, drawn in the text's colour like any letter. A colour emoji font would not do: its
/// pictures come in one size only, whatever size is asked for.
constexpr const char* kSymbols = "ancient-scripts/Symbola_hint.ttf";

/// The files of each face, in the order in which they are asked for a character.
constexpr const char* kFiles[][4] = {
    {"nanum/NanumSquareRoundR.ttf", "nanum/NanumGothic.ttf", "dejavu/DejaVuSans.ttf", kSymbols},
    {"nanum/NanumSquareRoundB.ttf", "nanum/NanumGothicBold.ttf", "dejavu/DejaVuSans.ttf", kSymbols},
    {"nanum/NanumMyeongjo.ttf", "nanum/NanumGothic.ttf", "dejavu/DejaVuSans.ttf", kSymbols},
};

/// Controls, joiners and variation selectors, which take no room; and the skin tones of emoji, which a font of one
/// colour cannot show but as a patch beside the face.
bool IsInvisible(char32_t a_character) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0, 0x1F},        {0x7F, 0x9F},     {0xAD, 0xAD},     {0x200B, 0x200F},   {0x2028, 0x202E},
        {0x2060, 0x206F}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}};
    return std::ranges::any_of(
        kRanges, [&](const auto& a_range) { return a_character >= a_range.first && a_character <= a_range.second; });
}

bool IsSpace(char32_t a_character) {
    constexpr std::u32string_view kSpaces = U" \u00A0\u202F\u205F\u3000\u3164";
    return kSpaces.find(a_character) != kSpaces.npos || (a_character >= 0x2000 && a_character <= 0x200A);
}

/// One font file, sized as each use needs.
class Typeface {
public:
    explicit Typeface(const std::string& a_strPath) : m_pFont(TTF_OpenFont(a_strPath.c_str(), kMeasuringSize)) {
        // Unhinted, text keeps its shape and its width at every size.
        if (m_pFont)
            TTF_SetFontHinting(m_pFont.get(), TTF_HINTING_NONE);
        else
            Log::Warning("Cannot open the font {}", a_strPath);
    }

    /// None when the font lacks the character, or has only an empty shape for it.
    std::optional<float> Advance(char32_t a_character) {
        if (!m_pFont || !TTF_GlyphIsProvided32(m_pFont.get(), a_character)) return std::nullopt;
        const Metrics metrics = Measure(a_character, kMeasuringSize);
        if (metrics.nRight <= metrics.nLeft && !IsSpace(a_character)) return std::nullopt;
        return float(metrics.nAdvance) / kMeasuringSize;
    }

    Glyph Render(char32_t a_character, int a_nPixelSize) {
        const Metrics metrics = Measure(a_character, a_nPixelSize);
        // From white on black, each pixel's palette index is its coverage.
        const Handle<SDL_Surface, SDL_FreeSurface> line(
            TTF_RenderGlyph32_Shaded(m_pFont.get(), a_character, {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!line) return {};

        Glyph glyph = InkOf(*line);
        // The line grows to take in what overhangs the pen or the ascent.
        glyph.nLeft += std::min(metrics.nLeft, 0);
        glyph.nTop -= std::max(TTF_FontAscent(m_pFont.get()), metrics.nTop);
        return glyph;
    }

private:
    struct Metrics {
        int nLeft = 0, nRight = 0, nTop = 0, nAdvance = 0;
    };

    Metrics Measure(char32_t a_character, int a_nPixelSize) {
        if (std::exchange(m_nSize, a_nPixelSize) != a_nPixelSize) TTF_SetFontSize(m_pFont.get(), a_nPixelSize);
        Metrics metrics;
        TTF_GlyphMetrics32(m_pFont.get(), a_character, &metrics.nLeft, &metrics.nRight, nullptr, &metrics.nTop,
                           &metrics.nAdvance);
        return metrics;
    }

    /// The covered pixels, placed from the surface's top left.
    static Glyph InkOf(const SDL_Surface& a_line) {
        const auto row = [&](int a_nY) {
            return static_cast<const std::uint8_t*>(a_line.pixels) + std::ptrdiff_t{a_nY} * a_line.pitch;
        };
        int left = a_line.w, right = 0, top = a_line.h, bottom = 0;
        for (int y = 0; y < a_line.h; ++y) {
            for (int x = 0; x < a_line.w; ++x) {
                if (row(y)[x] == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
        if (left >= right) return {};
        Glyph glyph{left, top, right - left, bottom - top};
        for (int y = top; y < bottom; ++y) glyph.coverage.insert(glyph.coverage.end(), row(y) + left, row(y) + right);
        return glyph;
    }

    Handle<TTF_Font, TTF_CloseFont> m_pFont;
    int m_nSize = kMeasuringSize;
};

/// The shape swept by a disc. The library's own outlines are hollow.
Glyph Grown(const Glyph& a_glyph, int a_nRadius) {
    if (a_nRadius == 0 || a_glyph.coverage.empty()) return a_glyph;
    const int diameter = 2 * a_nRadius;
    Glyph grown{a_glyph.nLeft - a_nRadius, a_glyph.nTop - a_nRadius, a_glyph.nWidth + diameter,
                a_glyph.nHeight + diameter};
    grown.coverage.resize(std::size_t(grown.nWidth) * grown.nHeight);

    for (int down = 0; down <= diameter; ++down) {
        for (int right = 0; right <= diameter; ++right) {
            const double share = std::min(a_nRadius + 1 - std::hypot(right - a_nRadius, down - a_nRadius), 1.0);
            if (share <= 0) continue;
            const int weight = int(share * 256);
            for (int y = 0; y < a_glyph.nHeight; ++y) {
                const std::uint8_t* from = &a_glyph.coverage[std::size_t(y) * a_glyph.nWidth];
                std::uint8_t* to = &grown.coverage[(y + down) * grown.nWidth + right];
                for (int x = 0; x < a_glyph.nWidth; ++x) to[x] = std::max(to[x], std::uint8_t(from[x] * weight / 256));
            }
        }
    }
    return grown;
}

class Library {
public:
    /// Who draws a character, and as what. No typeface for one that is not drawn.
    struct Source {
        Typeface* pTypeface = nullptr;
        char32_t character = 0;
        float fAdvance = 0;
    };

    Library() { TTF_Init(); }
    ~Library() {
        m_typefaces.clear();
        TTF_Quit();
    }

    const Source& SourceOf(FontFace a_face, char32_t a_character) {
        const auto [entry, added] = m_sources[int(a_face)].try_emplace(a_character);
        if (added && !IsInvisible(a_character)) entry->second = FindSource(a_face, a_character);
        return entry->second;
    }

    std::shared_ptr<const Glyph> Render(FontFace a_face, char32_t a_character, int a_nPixelSize, int a_nOutline) {
        const GlyphKey key{a_face, a_character, a_nPixelSize, a_nOutline};
        if (const auto cached = m_glyphs.find(key); cached != m_glyphs.end()) return cached->second;
        if (m_nCachedBytes > kMostCachedBytes) {
            m_glyphs.clear();
            m_nCachedBytes = 0;
        }
        const Source& source = SourceOf(a_face, a_character);
        const Glyph shape = source.pTypeface ? source.pTypeface->Render(source.character, a_nPixelSize) : Glyph{};
        const auto glyph = std::make_shared<const Glyph>(Grown(shape, a_nOutline));
        m_nCachedBytes += sizeof(Glyph) + glyph->coverage.size();
        return m_glyphs[key] = glyph;
    }

private:
    using GlyphKey = std::tuple<FontFace, char32_t, int, int>;

    Source FindSource(FontFace a_face, char32_t a_character) {
        for (const char32_t candidate : {a_character, IsSpace(a_character) ? U' ' : Utf8::kReplacement, U'?'}) {
            for (const char* file : kFiles[int(a_face)]) {
                const std::string path = std::string(kFontFolder) + file;
                Typeface& typeface = m_typefaces.try_emplace(path, path).first->second;
                if (const auto advance = typeface.Advance(candidate)) return {&typeface, candidate, *advance};
            }
        }
        return {};
    }

    std::map<std::string, Typeface> m_typefaces;
    std::unordered_map<char32_t, Source> m_sources[std::size(kFiles)];
    std::map<GlyphKey, std::shared_ptr<const Glyph>> m_glyphs;
    std::size_t m_nCachedBytes = 0;
};

}  // namespace

float Advance(FontFace a_face, char32_t a_character) {
    return Service<Library>().SourceOf(a_face, a_character).fAdvance;
}

std::shared_ptr<const Glyph> Render(FontFace a_face, char32_t a_character, int a_nPixelSize, int a_nOutline) {
    return Service<Library>().Render(a_face, a_character, std::clamp(a_nPixelSize, 1, kLargestSize),
                                     std::clamp(a_nOutline, 0, kThickestOutline));
}

}  // namespace seoga::Fonts
