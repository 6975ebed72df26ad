#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seoga {

/// Names the bundles of one release of the content, each with the hash that is its version.
struct BundleManifest {
    struct Entry {
        std::string strName;
        /// SHA-256 in lowercase hexadecimal.
        std::string strHash;

        bool operator==(const Entry&) const = default;
    };

    /// From the text asset "AssetBundleManifest" of the bundle in that file. None when it is missing or malformed.
    static std::optional<BundleManifest> Load(const std::filesystem::path& a_path);
    /// One line for each bundle: its name, a space and its hash.
    static std::optional<BundleManifest> Parse(std::string_view a_strText);
    static bool IsHash(std::string_view a_strText);

    /// Empty for a name that is not listed.
    std::string HashOf(std::string_view a_strName) const;

    /// In the manifest's order.
    std::vector<Entry> ltBundles;
};

}  // namespace seoga
