#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace seoga {

enum class SoundOutput {
    Device,    ///< The sound device; Silent when there is none.
    Silent,    ///< Nothing is mixed, but clips take their time by the clock.
    Loopback,  ///< The mix is pulled with Sound::Render.
};

struct PlatformOptions {
    /// The persistent data folder; made when missing, and held while the Platform lives (FolderHold).
    std::filesystem::path dataFolder;
    /// What ships inside the app; by default resources/ beside the program's folder.
    std::filesystem::path resourceFolder;
    /// Draws in software into a window that no display shows.
    bool bHeadless = false;
    /// Time moves only by Clock::Advance.
    bool bVirtualClock = false;
    /// The calendar time at which a virtual clock starts, in seconds since 1970; by default the present.
    std::optional<std::int64_t> lStartTime;
    std::optional<std::uint32_t> nSeed;
    bool bOffline = false;
    /// Secrets go to the user's keyring when there is one; else to a file that only the user can read.
    bool bUseKeyring = true;
    SoundOutput soundOutput = SoundOutput::Device;
    /// A GET that receives nothing for this many real seconds gives up.
    int nStallSeconds = 30;

    /// No display, sound or keyring; a virtual clock and a fixed seed.
    static PlatformOptions Headless(std::filesystem::path a_dataFolder);
};

/// One run's hold on the machine: clock, preferences, secrets, network, sound and fonts work while it lives.
/// One at a time; a later one starts afresh. Its end aborts the transfers and joins every thread that it started.
class Platform {
public:
    /// Throws FolderInUse when another process holds the data folder.
    explicit Platform(PlatformOptions a_options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// The folder above the program's own, which holds resources/ and content/. Needs no Platform.
    static std::filesystem::path InstallFolder();
    /// Gives the pages that the heap holds free back to the system. Needs no Platform; any thread.
    static void ReturnFreedMemory();

    /// These three: any thread.
    static const PlatformOptions& Options();
    static const std::filesystem::path& DataFolder();
    static const std::filesystem::path& ResourceFolder();
};

}  // namespace seoga
