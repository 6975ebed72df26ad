#pragma once

#include <filesystem>

namespace seoga {

struct PackOptions {
    /// Laid out as docs/content.md describes.
    std::filesystem::path sourceFolder;
    /// Missing, empty or written by an earlier pack.
    std::filesystem::path outFolder;
    /// The app's configuration, which holds the two letters of the cipher key.
    std::filesystem::path configFile = DefaultConfigFile();
    /// Where rendered pictures are kept from one pack to the next; nowhere when empty.
    std::filesystem::path cacheFolder;

    static std::filesystem::path DefaultConfigFile();
};

/// Makes what a content server publishes. The same source gives the same bytes.
/// A mistake in the source throws std::runtime_error, naming the file and row, before anything is written.
void PackContent(const PackOptions& a_options);

}  // namespace seoga
