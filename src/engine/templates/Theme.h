#pragma once

#include <optional>
#include <string_view>

#include "platform/Geometry.h"

/// The palette of resources/templates/theme.xml. Main thread only.
namespace seoga::Theme {

/// A palette name, "#RRGGBB" or "#RRGGBBAA", which "/0.5" after it makes half transparent. None for anything else.
std::optional<Color> ParseColor(std::string_view a_strText);
/// The same for a text that the code fixes: it throws on a mistake.
Color GetColor(std::string_view a_strText);

}  // namespace seoga::Theme
