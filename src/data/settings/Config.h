#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace seoga {

class HKeyValueDataNode;

/// The values fixed for one build: the section COMMON of String/config, overlaid by the section of the app mode.
/// The first read loads them, and throws when the resource is missing or malformed. Any thread.
class Config {
public:
    enum class AppMode { MODE_NORMAL = 0, MODE_TEST = 999 };
    static constexpr AppMode APP_MODE = AppMode::MODE_NORMAL;
    /// Every mode shares its stored names, so none has a prefix.
    static constexpr std::string_view APP_MODE_PREFIX = "";

    /// Empty for a missing key.
    static std::string GetString(std::string_view a_strName);
    /// Null for a missing key.
    static std::shared_ptr<HKeyValueDataNode> GetNode(std::string_view a_strName);
};

}  // namespace seoga
