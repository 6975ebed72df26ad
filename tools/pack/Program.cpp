/*
 * Runs a child program to its end with its standard streams bound to files in memory. The input is
 * written in full before the child starts, and its output is read after waitpid has returned, so
 * no data has to be pumped in between. A failed start, a nonzero exit or a death by signal ends in
 * Fail.
 */
#include "pack/Program.h"

#include <system_error>

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace seoga::pack {
namespace {

/// A file in memory. Unlike a pipe it never fills up, so neither side waits for the other.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view a_strText = {}) : m_nDescriptor(memfd_create("seoga-pack", MFD_CLOEXEC)) {
        // pwrite leaves the file offset at 0, where the child starts to read. It also gives -1
        // when memfd_create has failed, which differs from the size even for an empty text.
        if (pwrite(m_nDescriptor, a_strText.data(), a_strText.size(), 0) != std::ssize(a_strText)) {
            close(m_nDescriptor);
            throw std::runtime_error("a file in memory cannot be made");
        }
    }
    ~MemoryFile() { close(m_nDescriptor); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int Descriptor() const { return m_nDescriptor; }

    Bytes Read() const {
        // Seeking to the end gives the size; pread then reads from 0 whatever the offset.
        Bytes bytes(lseek(m_nDescriptor, 0, SEEK_END));
        if (pread(m_nDescriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes))
            throw std::runtime_error("a file in memory cannot be read");
        return bytes;
    }

private:
    int m_nDescriptor;
};

}  // namespace

Bytes RunProgram(const Place& a_place, std::vector<std::string> a_ltArguments, std::string_view a_strInput) {
    std::vector<char*> arguments;
    arguments.reserve(a_ltArguments.size() + 1);
    for (std::string& argument : a_ltArguments) arguments.push_back(argument.data());
    // The list must end in null. Its pointers lead into a_ltArguments, which must not change
    // before the spawn.
    arguments.push_back(nullptr);

    const MemoryFile input(a_strInput), output, complaints;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies that dup2 makes lose the close-on-exec flag, so they stay open in the child.
    posix_spawn_file_actions_adddup2(&actions, input.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, complaints.Descriptor(), STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        Fail(a_place, "{} cannot be started: {}", a_ltArguments.front(), std::generic_category().message(error));

    int status = 0;
    if (TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) != child || status != 0)
        Fail(a_place, "{} failed: {}", a_ltArguments.front(), AsText(complaints.Read()));
    return output.Read();
}

}  // namespace seoga::pack
