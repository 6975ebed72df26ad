#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace seoga {

/// What a person takes for "at once" from a program of the build: a second. A sanitizer's own work, its leak check at
/// the exit above all, is not the program's, and slows it down by a factor of about three.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr std::chrono::seconds kAtOnce{3};
#else
inline constexpr std::chrono::seconds kAtOnce{1};
#endif

/// A program in a process of its own, started as a desktop starts one: with the default signal actions, whatever the
/// test runner set for itself. Killed when dropped, with its process group when it has one of its own.
class ChildProcess {
public:
    struct Setup {
        /// Standard output; standard error too, unless errors is given.
        std::filesystem::path output;
        std::filesystem::path errors;
        /// Standard input is a pipe that Write fills; else it is empty.
        bool bInputPipe = false;
        /// NAME=VALUE entries ending with a null, as posix_spawn takes them; null is this process's environment.
        char* const* environment = nullptr;
        /// A group of its own, so that whatever it starts ends with it.
        bool bOwnGroup = false;
    };

    /// The program is looked up on the PATH when it names no folder. Not running when it cannot be started.
    ChildProcess(const std::vector<std::string>& a_ltArguments, const Setup& a_setup);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return m_pid; }
    bool IsRunning();
    /// Whether it ended within the time.
    bool WaitFor(std::chrono::steady_clock::duration a_limit);
    /// To the process alone, while it runs.
    void Signal(int a_nSignal) const;
    /// Kills it, with its group when it has one, and waits for its end.
    void Kill();

    void Write(std::string_view a_strText) const;
    void CloseInput();

    bool EndedWell() const;
    bool EndedWithAFailure() const;
    /// What the wait status says, for a message.
    std::string Outcome() const;

private:
    pid_t m_pid = 0;
    bool m_bOwnGroup = false;
    int m_nInput = -1;
    std::optional<int> m_status;
};

}  // namespace seoga
