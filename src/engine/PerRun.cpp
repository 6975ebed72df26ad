#include "engine/PerRun.h"

#include <vector>

namespace seoga::detail {
namespace {

using Release = void (*)();

std::vector<Release>& Releases() {
    static std::vector<Release> releases;
    return releases;
}

Release TakeYoungest() {
    const std::scoped_lock lock(PerRunMutex());
    if (Releases().empty()) return nullptr;
    const Release release = Releases().back();
    Releases().pop_back();
    return release;
}

}  // namespace

std::recursive_mutex& PerRunMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void AtEndOfRun(Release a_pfnRelease) {
    Releases().push_back(a_pfnRelease);
}

void EndRun() {
    // Outside the lock: a destructor may join a thread that is still asking for a per-run object.
    while (const Release release = TakeYoungest()) release();
}

}  // namespace seoga::detail
