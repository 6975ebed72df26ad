/*
 * Works out the default folders and binds the command line's options to the fields of an
 * AppOptions object.
 */
#include "desktop/AppOptions.h"

#include <CLI/CLI.hpp>

#include "platform/Platform.h"

namespace seoga {
namespace {

std::filesystem::path UserDataFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share";
}

/// Drops a closing slash. Gives the complaint, which is empty for a good address.
std::string TidyAddress(std::string& a_strAddress) {
    while (a_strAddress.ends_with('/')) a_strAddress.pop_back();
    const bool isWeb = a_strAddress.starts_with("http://") || a_strAddress.starts_with("https://");
    return isWeb ? "" : "an address starts with http:// or https://";
}

}  // namespace

AppOptions AppOptions::Defaults() {
    return {.dataFolder = UserDataFolder() / "seoga", .contentFolder = Platform::InstallFolder() / "content"};
}

void AppOptions::AddTo(CLI::App& a_command) {
    // The help text captures the folder as it is now, so the defaults must be in this object
    // before AddTo is called; the same goes for --content.
    a_command.add_option("--data", dataFolder, "The persistent data folder")->type_name("DIR")->capture_default_str();
    a_command.add_option("--server", strServer, "The common platform's base address; turns the local service off")
        ->type_name("URL")
        ->transform(CLI::Validator(TidyAddress, ""));
    a_command
        .add_option("--content", contentFolder, "A folder that seoga-pack wrote; with --server, the one it serves")
        ->type_name("DIR")
        ->capture_default_str();
    a_command.add_flag("--offline", bOffline, "Makes the network unreachable");
}

}  // namespace seoga
