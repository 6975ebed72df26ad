#pragma once

#include <filesystem>
#include <stdexcept>

namespace seoga {

/// Another run of the app holds the data folder.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::filesystem::path& a_folder);
};

/// This process's hold on a folder, so that no second run of the app writes in it at the same time: an advisory lock
/// on a file in it, which the system lets go when the process ends, so that a kill leaves no stale hold. Several
/// holds of one process on one folder share the lock. Any thread.
class FolderHold {
public:
    /// Makes the folder when missing, and nothing else in it but the lock's empty file. Throws FolderInUse when
    /// another process holds the folder. Where the lock cannot be had at all (a read-only folder that has no lock file
    /// yet, a file system without locks), the run goes on unguarded, with a warning.
    explicit FolderHold(const std::filesystem::path& a_folder);
    ~FolderHold();
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

    /// The file in a folder that carries the lock.
    static constexpr const char* kLockFile = "in-use.lock";

private:
    std::filesystem::path m_folder;
};

}  // namespace seoga
