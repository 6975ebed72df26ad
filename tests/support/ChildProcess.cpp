/*
 * Starts a program with posix_spawnp and follows it through its wait status. The constructor sets
 * up descriptors, signals and group before the start; a process id of 0 afterwards means that
 * nothing was started. IsRunning and Kill collect the status, once, and the questions about the
 * outcome read only what was collected, so call WaitFor, IsRunning or Kill before them.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace seoga {

ChildProcess::ChildProcess(const std::vector<std::string>& a_ltArguments, const Setup& a_setup)
    : m_bOwnGroup(a_setup.bOwnGroup) {
    // Close-on-exec keeps the write end out of the child, which would otherwise hold its own input
    // open and never see its end. The copy made by dup2 stays open.
    int input[2] = {-1, -1};
    if (a_setup.bInputPipe && pipe2(input, O_CLOEXEC) != 0) return;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (a_setup.bInputPipe)
        posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, a_setup.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in order, so standard output must be open by now. Sharing one descriptor
    // also shares the file position, and neither stream overwrites the other.
    if (a_setup.errors.empty())
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, a_setup.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    // The mask is copied here, still empty, so the set can be filled again for the default
    // actions. Blocked and ignored signals would otherwise be inherited.
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (a_setup.bOwnGroup) {
        // Group 0 stands for the child's own process id, which is why Kill can reach the group as
        // -m_pid.
        posix_spawnattr_setpgroup(&attributes, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attributes, flags);

    std::vector<char*> argv;
    argv.reserve(a_ltArguments.size() + 1);
    for (const std::string& argument : a_ltArguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    char* const* environment = a_setup.environment ? a_setup.environment : environ;
    if (posix_spawnp(&m_pid, argv[0], &files, &attributes, argv.data(), environment) != 0) m_pid = 0;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (a_setup.bInputPipe) {
        // The child has its own copy of the read end. Were this one kept, writing to a child that
        // has ended would not fail.
        close(input[0]);
        m_nInput = input[1];
    }
}

ChildProcess::~ChildProcess() {
    CloseInput();
    if (IsRunning() || (m_bOwnGroup && m_pid > 0)) Kill();
}

bool ChildProcess::IsRunning() {
    if (m_pid <= 0 || m_status) return false;
    int status = 0;
    // WNOHANG gives 0 while the process runs. Once collected, the status cannot be fetched again,
    // so it is kept.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) m_status = status;
    return !m_status;
}

bool ChildProcess::WaitFor(std::chrono::steady_clock::duration a_limit) {
    using namespace std::chrono_literals;
    for (const auto end = std::chrono::steady_clock::now() + a_limit;
         IsRunning() && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(2ms);
    // Asks once more, so an end during the last sleep still counts.
    return !IsRunning();
}

void ChildProcess::Signal(int a_nSignal) const {
    if (m_pid > 0 && !m_status) kill(m_pid, a_nSignal);
}

void ChildProcess::Kill() {
    if (m_pid <= 0) return;
    // What it started in its group may outlive it, so the group goes even after the process has ended.
    kill(m_bOwnGroup ? -m_pid : m_pid, SIGKILL);
    if (m_status) return;
    int status = 0;
    if (waitpid(m_pid, &status, 0) == m_pid) m_status = status;
}

void ChildProcess::Write(std::string_view a_strText) const {
    // A pipe may take only part of the text, so the rest follows from there. An error ends the
    // writing without a word to the caller.
    for (std::size_t sent = 0; sent < a_strText.size();) {
        const ssize_t written = write(m_nInput, a_strText.data() + sent, a_strText.size() - sent);
        if (written <= 0) return;
        sent += std::size_t(written);
    }
}

void ChildProcess::CloseInput() {
    if (m_nInput >= 0) close(m_nInput);
    m_nInput = -1;
}

// False while no status has been collected and after a death by signal, as is EndedWithAFailure;
// one is not the opposite of the other.
bool ChildProcess::EndedWell() const {
    return m_status && WIFEXITED(*m_status) && WEXITSTATUS(*m_status) == 0;
}

bool ChildProcess::EndedWithAFailure() const {
    return m_status && WIFEXITED(*m_status) && WEXITSTATUS(*m_status) != 0;
}

std::string ChildProcess::Outcome() const {
    if (!m_status) return "still running";
    if (WIFSIGNALED(*m_status)) return fmt::format("killed by signal {}", WTERMSIG(*m_status));
    return fmt::format("exit status {}", WEXITSTATUS(*m_status));
}

}  // namespace seoga
