#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "core/HString.h"
#include "story/scene/StoryManager.h"

namespace seoga {

/// One row of a sheet, its cells named as the sheet names them: Row({{"B", "5"}, {"J", "안녕"}}).
inline std::string Row(std::initializer_list<std::pair<const char*, std::string>> a_cells) {
    std::string row = "<item>";
    for (const auto& [name, value] : a_cells) row += HString::ToXmlString(name, value);
    return row + "</item>";
}

/// A scene of these rows, as the loader reads them.
inline StoryScene SceneOf(std::initializer_list<std::string> a_ltRows) {
    std::string text;
    for (const std::string& row : a_ltRows) text += row + "\n";
    return StoryManager::Parse(text, -1);
}

/// A line that only says something, and goes where its goto says.
inline std::string Said(int a_nLine, int a_nGoto = -1) {
    return Row({{"A", "2"}, {"B", std::to_string(a_nLine)}, {"J", "…"}, {"M", std::to_string(a_nGoto)}});
}

}  // namespace seoga
