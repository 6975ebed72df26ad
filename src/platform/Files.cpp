/*
 * Reads and replaces files as a whole. Read and ReadText share ReadAs, while Write and
 * WritePrivate share Replace, which completes a temporary file and then renames it over the
 * target. Failures come back as an empty optional or false, and those of writing and of making
 * folders are logged as well. The one piece of shared state is the counter behind the temporary
 * names.
 */
#include "platform/Files.h"

#include <atomic>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/internal/Handle.h"

namespace seoga::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kUsualAccess = 0666;
constexpr mode_t kUserOnlyAccess = 0600;

void CloseStream(std::FILE* a_pStream) {
    std::fclose(a_pStream);
}

template <class Container>
std::optional<Container> ReadAs(const fs::path& a_path) {
    if (!Size(a_path)) return std::nullopt;
    // The "e" closes the file in programs that this process starts.
    const Handle<std::FILE, CloseStream> file(std::fopen(a_path.c_str(), "rbe"));
    if (!file) return std::nullopt;

    // The size is that of the open file, since the name may pass to another at any moment.
    const off_t size = lseek(fileno(file.get()), 0, SEEK_END);
    if (size < 0 || lseek(fileno(file.get()), 0, SEEK_SET) != 0) return std::nullopt;
    Container content(size, 0);
    // The content is read as one item, so a short read counts as failure. An empty file skips the
    // call, which would return 0 for it too.
    if (size > 0 && std::fread(content.data(), content.size(), 1, file.get()) != 1) return std::nullopt;
    return content;
}

// Call it straight after the failure, before another call changes errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteNewFile(const fs::path& a_path, ByteView a_bytes, mode_t a_access) {
    // The access applies only to a file created here, less the process's umask: 0666 under 022
    // gives 0644. The fresh temporary name therefore lets WritePrivate narrow the access of a file
    // that already exists.
    const int file = open(a_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, a_access);
    if (file < 0) return LastError();
    std::error_code error;
    // One write may take only part: if 4 of 10 bytes go, the next round offers the other 6. An
    // interrupted call is repeated.
    while (!a_bytes.empty() && !error) {
        const ssize_t written = write(file, a_bytes.data(), a_bytes.size());
        if (written >= 0)
            a_bytes = a_bytes.subspan(written);
        else if (errno != EINTR)
            error = LastError();
    }
    // Closing can report a late write error; an earlier error takes precedence.
    if (close(file) != 0 && !error) error = LastError();
    return error;
}

/// A name that no other thread or process is writing.
fs::path TemporaryBeside(const fs::path& a_path) {
    static std::atomic<unsigned> nWrites;
    // The process number separates processes and the counter separates threads. The file shares
    // the target's folder because a rename cannot cross file systems.
    return a_path.parent_path() / fmt::format(".{}-{}.tmp", getpid(), ++nWrites);
}

bool Replace(const fs::path& a_path, ByteView a_bytes, mode_t a_access) {
    // A bare file name has no parent, so there is no folder to make.
    if (a_path.has_parent_path() && !MakeFolder(a_path.parent_path())) return false;
    const fs::path temporary = TemporaryBeside(a_path);
    std::error_code error = WriteNewFile(temporary, a_bytes, a_access);
    if (!error) fs::rename(temporary, a_path, error);
    if (!error) return true;

    Log::Warning("Cannot write {}: {}", a_path.string(), error.message());
    Remove(temporary);
    return false;
}

}  // namespace

std::optional<Bytes> Read(const fs::path& a_path) {
    return ReadAs<Bytes>(a_path);
}

std::optional<std::string> ReadText(const fs::path& a_path) {
    return ReadAs<std::string>(a_path);
}

bool Write(const fs::path& a_path, ByteView a_bytes) {
    return Replace(a_path, a_bytes, kUsualAccess);
}

bool WritePrivate(const fs::path& a_path, ByteView a_bytes) {
    return Replace(a_path, a_bytes, kUserOnlyAccess);
}

bool Exists(const fs::path& a_path) {
    std::error_code ignored;
    return fs::exists(a_path, ignored);
}

std::optional<std::uintmax_t> Size(const fs::path& a_path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(a_path, error);
    return error ? std::nullopt : std::optional(size);
}

std::optional<std::int64_t> AccessTime(const fs::path& a_path) {
    struct stat status {};
    return stat(a_path.c_str(), &status) == 0 ? std::optional(status.st_atime) : std::nullopt;
}

bool MakeFolder(const fs::path& a_path) {
    std::error_code error;
    fs::create_directories(a_path, error);
    if (error) Log::Warning("Cannot make the folder {}: {}", a_path.string(), error.message());
    return !error;
}

bool Remove(const fs::path& a_path) {
    std::error_code error;
    // A path that does not exist is no error here, so removing it twice gives true both times.
    fs::remove_all(a_path, error);
    return !error;
}

std::optional<fs::path> Inside(const fs::path& a_folder, std::string_view a_strName) {
    // The system would end the path at a zero character and so open another name than the one
    // checked.
    if (a_strName.find('\0') != a_strName.npos) return std::nullopt;
    // Once normalised, a relative name can hold ".." only at its front, so testing the first part
    // is enough: "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and fails. "a/.."
    // becomes ".", the folder itself, and is refused.
    const fs::path name = fs::path(a_strName).lexically_normal();
    if (name.empty() || name.has_root_path() || *name.begin() == ".." || *name.begin() == ".") return std::nullopt;
    return a_folder / name;
}

}  // namespace seoga::Files
