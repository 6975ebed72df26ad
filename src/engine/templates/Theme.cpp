/*
 * Turns colour texts into colours. ParseColor splits off an alpha after a slash, looks a name up
 * in the library's palette and leaves the digits to ParseHex; GetColor turns a failure into an
 * exception.
 */
#include "engine/templates/Theme.h"

#include <charconv>

#include "engine/PerRun.h"
#include "engine/templates/TemplateLibrary.h"

namespace seoga::Theme {
namespace {

std::optional<Color> ParseHex(std::string_view a_strText) {
    if (!a_strText.starts_with('#') || (a_strText.size() != 7 && a_strText.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is no hex digit, so the end must be compared:
    // "#12345G" is refused.
    if (std::from_chars(a_strText.begin() + 1, a_strText.end(), bits, 16).ptr != a_strText.end()) return std::nullopt;
    // Six digits get a full alpha: 0x102030 becomes 0x102030FF.
    if (a_strText.size() == 7) bits = bits << 8 | 0xFF;
    return Color::FromBytes(int(bits >> 24), int(bits >> 16 & 0xFF), int(bits >> 8 & 0xFF), int(bits & 0xFF));
}

}  // namespace

std::optional<Color> ParseColor(std::string_view a_strText) {
    const std::size_t slash = a_strText.find('/');
    const std::string_view name = a_strText.substr(0, slash);
    // A palette entry must itself be hex digits after "#", not another name. An unknown name gives
    // empty text, which ParseHex refuses.
    const std::optional<Color> color = ParseHex(name.starts_with('#') ? name : PerRun<TemplateLibrary>().Palette(name));
    if (!color || slash == std::string_view::npos) return color;

    float alpha = 0;
    const auto [end, error] = std::from_chars(a_strText.begin() + slash + 1, a_strText.end(), alpha);
    if (error != std::errc() || end != a_strText.end()) return std::nullopt;
    return color->WithAlpha(alpha);
}

Color GetColor(std::string_view a_strText) {
    const std::optional<Color> color = ParseColor(a_strText);
    if (!color) throw std::invalid_argument("\"" + std::string(a_strText) + "\" is no colour");
    return *color;
}

}  // namespace seoga::Theme
