#pragma once

#include <filesystem>
#include <string>

namespace seoga {

/// Where this run finds the outside. The port may change it, once the Platform stands and before the app starts.
struct Deployment {
    static Deployment& shared();
    Deployment();

    /// The common platform's base address; by default the configuration's PLATFORM_BASE_URL.
    std::string strPlatformBaseURL;
    /// A folder that the packer wrote, for the bundle manifest; by default content/ beside the resources.
    std::filesystem::path streamingAssetsFolder;
    /// Where the loopback audio server listens, unless that port is in use.
    int nAudioServerPort = 8081;
};

}  // namespace seoga
