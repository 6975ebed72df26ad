/*
 * Parses the packer's command line into one options object and hands it to a single packing call.
 * A std::exception thrown on the way ends as a line on standard error and a failing exit code.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "pack/Packer.h"

namespace {

// A variable that is set but empty counts as unset. With only HOME=/home/a the result is
// /home/a/.cache/seoga/renders; with neither variable the path is empty.
std::filesystem::path DefaultCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (cache && *cache) return std::filesystem::path(cache) / "seoga/renders";
    if (home && *home) return std::filesystem::path(home) / ".cache/seoga/renders";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    try {
        seoga::PackOptions options{.cacheFolder = DefaultCacheFolder()};
        CLI::App command("Turns the sources of Seoga's content into what a content server publishes.");
        command.add_option("SOURCE_DIR", options.sourceFolder)->required();
        command.add_option("OUT_DIR", options.outFolder)->required();
        command.add_option("--config", options.configFile, "The app's configuration")->capture_default_str();
        command.add_option("--cache", options.cacheFolder, "Where rendered pictures are kept")->capture_default_str();
        // The macro returns from main itself for a help request or a parse error, so packing
        // starts only with both folders given.
        CLI11_PARSE(command, argc, argv);

        seoga::PackContent(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
