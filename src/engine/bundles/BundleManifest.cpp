/*
 * Reads the list of bundles and their hashes from text, which Load takes out of a bundle and Parse
 * splits into entries. One malformed line rejects the whole text, while a text without lines gives
 * a manifest that lists nothing.
 */
#include "engine/bundles/BundleManifest.h"

#include <algorithm>
#include <ranges>

#include "engine/bundles/Bundle.h"

namespace seoga {
namespace {

constexpr std::string_view kAssetName = "AssetBundleManifest";
// Two hexadecimal digits for each of the 32 bytes.
constexpr std::size_t kHashLength = 64;

}  // namespace

std::optional<BundleManifest> BundleManifest::Load(const std::filesystem::path& a_path) {
    const BundlePtr bundle = Bundle::Open(a_path);
    const std::optional<std::string> text = bundle ? bundle->LoadText(kAssetName) : std::nullopt;
    return text ? Parse(*text) : std::nullopt;
}

std::optional<BundleManifest> BundleManifest::Parse(std::string_view a_strText) {
    BundleManifest manifest;
    for (const auto piece : std::views::split(a_strText, '\n')) {
        std::string_view line(piece.begin(), piece.end());
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;

        // The last space divides the line, so a name may hold spaces itself: "ui main" followed by
        // a space and the hash names "ui main".
        const std::size_t space = line.rfind(' ');
        if (space == 0 || space == line.npos || !IsHash(line.substr(space + 1))) return std::nullopt;
        manifest.ltBundles.push_back({std::string(line.substr(0, space)), std::string(line.substr(space + 1))});
    }
    return manifest;
}

bool BundleManifest::IsHash(std::string_view a_strText) {
    return a_strText.size() == kHashLength && a_strText.find_first_not_of("0123456789abcdef") == a_strText.npos;
}

std::string BundleManifest::HashOf(std::string_view a_strName) const {
    // The first entry wins if a name is listed twice.
    const auto entry = std::ranges::find(ltBundles, a_strName, &Entry::strName);
    return entry == ltBundles.end() ? "" : entry->strHash;
}

}  // namespace seoga
