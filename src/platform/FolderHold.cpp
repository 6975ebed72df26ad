#include "platform/FolderHold.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/Log.h"

namespace seoga {
namespace {

namespace fs = std::filesystem;

struct Held {
    int nDescriptor = -1;
    int nHolds = 0;
};

/// A lock of flock belongs to one opening of the file, so a second opening in this process would be refused like
/// another process: the holds of one folder share the first opening.
struct HeldFolders {
    std::mutex mutex;
    std::map<fs::path, Held> folders;
};

HeldFolders& Folders() {
    static HeldFolders held;
    return held;
}

fs::path Key(const fs::path& a_folder) {
    std::error_code failure;
    fs::path canonical = fs::weakly_canonical(fs::absolute(a_folder), failure);
    return failure ? fs::absolute(a_folder).lexically_normal() : canonical;
}

void WarnUnguarded(const fs::path& a_folder, int a_nCause) {
    Log::Warning("The data folder {} cannot be locked ({}); a second run on it would not be kept out",
                 a_folder.string(), std::error_code(a_nCause, std::generic_category()).message());
}

int OpenLockFile(const fs::path& a_file) {
    const int descriptor = open(a_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor >= 0) return descriptor;
    // A folder that the run may only read still keeps out a second run, through a lock file of an earlier run.
    return open(a_file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

}  // namespace

FolderInUse::FolderInUse(const fs::path& a_folder)
    : std::runtime_error("the data folder " + a_folder.string() + " is in use by another run of the app") {}

FolderHold::FolderHold(const fs::path& a_folder) : m_folder(Key(a_folder)) {
    HeldFolders& held = Folders();
    const std::scoped_lock lock(held.mutex);
    if (auto known = held.folders.find(m_folder); known != held.folders.end()) {
        ++known->second.nHolds;
        return;
    }

    Files::MakeFolder(m_folder);
    const int descriptor = OpenLockFile(m_folder / kLockFile);
    if (descriptor < 0) {
        WarnUnguarded(m_folder, errno);
        held.folders[m_folder] = {.nDescriptor = -1, .nHolds = 1};
        return;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        close(descriptor);
        if (cause == EWOULDBLOCK) throw FolderInUse(m_folder);
        WarnUnguarded(m_folder, cause);
        held.folders[m_folder] = {.nDescriptor = -1, .nHolds = 1};
        return;
    }
    held.folders[m_folder] = {.nDescriptor = descriptor, .nHolds = 1};
}

FolderHold::~FolderHold() {
    HeldFolders& held = Folders();
    const std::scoped_lock lock(held.mutex);
    const auto known = held.folders.find(m_folder);
    if (known == held.folders.end() || --known->second.nHolds > 0) return;
    // Closing the only opening lets the lock go; the file stays, for the next run to lock.
    if (known->second.nDescriptor >= 0) close(known->second.nDescriptor);
    held.folders.erase(known);
}

}  // namespace seoga
