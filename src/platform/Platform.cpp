#include "platform/Platform.h"

#include <stdexcept>
#include <vector>

#include <malloc.h>

#include "platform/FolderHold.h"
#include "platform/internal/Service.h"

namespace seoga {
namespace {

constexpr std::uint32_t kHeadlessSeed = 1;

struct Run {
    Run(PlatformOptions a_options, std::unique_ptr<FolderHold> a_pHold)
        : options(std::move(a_options)), pHold(std::move(a_pHold)) {}

    const PlatformOptions options;
    const std::unique_ptr<FolderHold> pHold;
    std::mutex mutex;
    std::vector<std::function<void()>> ltEndSteps;
};

std::unique_ptr<Run> g_pRun;

Run& CurrentRun() {
    if (!g_pRun) throw std::logic_error("this needs a Platform");
    return *g_pRun;
}

/// Empty when none is left.
std::function<void()> TakeLastEndStep(Run& a_run) {
    const std::scoped_lock lock(a_run.mutex);
    if (a_run.ltEndSteps.empty()) return {};
    std::function<void()> step = std::move(a_run.ltEndSteps.back());
    a_run.ltEndSteps.pop_back();
    return step;
}

/// Left to itself, the allocator raises this threshold past the size of a picture once one has been freed, and from
/// then on each thread's heap keeps the pictures that it ever held.
void ReturnLargeBlocksWhenFreed() {
    constexpr int kLargeBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);  // NOLINT(concurrency-mt-unsafe): before the run starts its threads
}

}  // namespace

PlatformOptions PlatformOptions::Headless(std::filesystem::path a_dataFolder) {
    return {.dataFolder = std::move(a_dataFolder),
            .bHeadless = true,
            .bVirtualClock = true,
            .nSeed = kHeadlessSeed,
            .bUseKeyring = false,
            .soundOutput = SoundOutput::Silent};
}

Platform::Platform(PlatformOptions a_options) {
    if (g_pRun) throw std::logic_error("there is a Platform already");
    if (a_options.resourceFolder.empty()) a_options.resourceFolder = InstallFolder() / "resources";
    a_options.dataFolder = std::filesystem::absolute(a_options.dataFolder).lexically_normal();
    // Before anything in the folder is read or written.
    auto hold = std::make_unique<FolderHold>(a_options.dataFolder);
    ReturnLargeBlocksWhenFreed();
    RestartClock(a_options);
    RestartRandom(a_options);
    g_pRun = std::make_unique<Run>(std::move(a_options), std::move(hold));
}

Platform::~Platform() {
    while (const auto step = TakeLastEndStep(*g_pRun)) step();
    g_pRun.reset();
    RestartClock({});
}

std::filesystem::path Platform::InstallFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

void Platform::ReturnFreedMemory() {
    malloc_trim(0);
}

const PlatformOptions& Platform::Options() {
    return CurrentRun().options;
}

const std::filesystem::path& Platform::DataFolder() {
    return Options().dataFolder;
}

const std::filesystem::path& Platform::ResourceFolder() {
    return Options().resourceFolder;
}

void AtPlatformEnd(std::function<void()> a_cbEnd) {
    Run& run = CurrentRun();
    const std::scoped_lock lock(run.mutex);
    run.ltEndSteps.push_back(std::move(a_cbEnd));
}

}  // namespace seoga
