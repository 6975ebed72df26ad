#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace seoga {

/// What a run of the app is told from outside.
struct AppOptions {
    /// The user's data folder, and the content that was packed beside the program's folder.
    static AppOptions Defaults();

    /// Declares --data, --server, --content and --offline, to be parsed into this object.
    void AddTo(CLI::App& a_command);
    /// Where a local service that runs along with the app keeps its books.
    std::filesystem::path ServiceFolder() const { return dataFolder / "service"; }

    std::filesystem::path dataFolder;
    /// The common platform's base address. While it is empty, the program is to start the local service.
    std::string strServer;
    /// A folder that the packer wrote. The app reads the bundle manifest from it, and the local service serves it.
    std::filesystem::path contentFolder;
    bool bOffline = false;
};

}  // namespace seoga
