// Two runs on one data folder. The first holds it while it lives; a second start of the app, the driver or the local
// service on it ends at once with one line and touches nothing there, and a killed holder leaves no hold behind.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "faults/ChildEnvironment.h"
#include "faults/Towards.h"
#include "platform/FolderHold.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace seoga {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Longer than a guest login takes, also under the sanitizers on a busy machine.
constexpr auto kPatience = 240s;

std::string ReadFile(const fs::path& a_file) {
    std::ostringstream text;
    text << std::ifstream(a_file).rdbuf();
    return text.str();
}

/// Where a child started here finds no display and no session bus, in the folder that keeps its output.
class Headless {
public:
    explicit Headless(const fs::path& a_folder) {
        fs::create_directories(a_folder);
        m_environment.Set("DISPLAY", "");
        m_environment.Set("WAYLAND_DISPLAY", "");
        m_environment.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (a_folder / "no-bus").string());
    }

protected:
    ChildEnvironment m_environment;
};

/// A program of the build in a process of its own, with no display, its standard input a pipe that the test writes
/// and its output kept in files. Killed when dropped.
class Child : private Headless, public ChildProcess {
public:
    Child(const std::vector<std::string>& a_ltArguments, const fs::path& a_folder)
        : Headless(a_folder),
          ChildProcess(a_ltArguments, {.output = a_folder / "output.txt",
                                       .errors = a_folder / "errors.txt",
                                       .bInputPipe = true,
                                       .environment = m_environment.Variables()}),
          m_output(a_folder / "output.txt"),
          m_errors(a_folder / "errors.txt") {}

    /// Whether its output came to hold the text within the time, while it ran.
    bool WaitForOutput(std::string_view a_strText, Clock::duration a_limit) {
        for (const auto end = Clock::now() + a_limit; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
            if (Output().find(a_strText) != std::string::npos) return true;
            if (!IsRunning()) return false;
        }
        return false;
    }

    std::string Output() const { return ReadFile(m_output); }
    std::string Errors() const { return ReadFile(m_errors); }

private:
    const fs::path m_output;
    const fs::path m_errors;
};

/// Every file below the folder with its bytes and its time of change.
std::map<fs::path, std::pair<std::string, fs::file_time_type>> Snapshot(const fs::path& a_folder) {
    std::map<fs::path, std::pair<std::string, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(a_folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), a_folder)] = {ReadFile(entry.path()), entry.last_write_time()};
    return files;
}

std::vector<std::string> LinesOf(const std::string& a_strText) {
    std::vector<std::string> lines;
    std::istringstream stream(a_strText);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

class Folder : public testing::Test {
protected:
    /// The driver on the data folder with its own local service, through the guest login to the main screen, and
    /// then waiting on its standard input.
    std::unique_ptr<Child> StartHolder() {
        auto holder = std::make_unique<Child>(
            std::vector<std::string>{SEOGA_DRIVE_PROGRAM, "--data", Data(), "--content", SEOGA_CONTENT_FOLDER},
            m_folder / "holder");
        holder->Write(std::string(kGuestLoginScript) + "dump\n");
        EXPECT_TRUE(holder->WaitForOutput("UIMain", kPatience)) << holder->Output() << holder->Errors();
        return holder;
    }

    std::string Data() const { return (m_folder / "data").string(); }

    TempFolder m_folder;
};

TEST_F(Folder, ASecondStartOnAHeldFolderEndsAtOnceWithOneLineAndTouchesNothing) {
    const auto holder = StartHolder();
    const std::string port = ReadFile(m_folder / "data" / "service" / "port");
    ASSERT_FALSE(port.empty());
    const auto before = Snapshot(m_folder / "data");

    const std::string books = (m_folder / "data" / "service").string();
    const std::vector<std::string> seconds[] = {
        {SEOGA_APP_PROGRAM, "--data", Data(), "--content", SEOGA_CONTENT_FOLDER},
        {SEOGA_DRIVE_PROGRAM, "--data", Data(), "--content", SEOGA_CONTENT_FOLDER},
        {SEOGA_DRIVE_PROGRAM, "--data", Data(), "--server", "http://127.0.0.1:1"},
        {SEOGA_SERVICE_PROGRAM, "--data", books, "--content", SEOGA_CONTENT_FOLDER},
    };
    for (const auto& arguments : seconds) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(arguments, " ")));
        const auto start = Clock::now();
        Child second(arguments, m_folder / "second");
        second.Write("until UIMain\n");
        second.CloseInput();
        ASSERT_TRUE(second.WaitFor(kPatience));
        EXPECT_LT(Clock::now() - start, kAtOnce);
        EXPECT_TRUE(second.EndedWithAFailure());
        EXPECT_EQ(second.Output(), "");
        EXPECT_THAT(LinesOf(second.Errors()), testing::ElementsAre(testing::HasSubstr("is in use")));
    }
    EXPECT_EQ(Snapshot(m_folder / "data"), before);
    EXPECT_EQ(ReadFile(m_folder / "data" / "service" / "port"), port);

    // The holder goes on as if nothing had happened.
    holder->Write("tap OnBtnClose\ntap 확인\nwait 1\n");
    holder->CloseInput();
    EXPECT_TRUE(holder->WaitFor(kPatience));
    EXPECT_TRUE(holder->EndedWell()) << holder->Output() << holder->Errors();
    EXPECT_THAT(holder->Errors(), testing::Not(testing::HasSubstr("database is locked")));
}

TEST_F(Folder, AKilledHolderLeavesNoHoldBehind) {
    const auto holder = StartHolder();
    holder->Kill();

    Child next({SEOGA_DRIVE_PROGRAM, "--data", Data(), "--content", SEOGA_CONTENT_FOLDER}, m_folder / "next");
    next.Write("until UIMain\n");
    next.CloseInput();
    ASSERT_TRUE(next.WaitFor(kPatience));
    EXPECT_TRUE(next.EndedWell()) << next.Output() << next.Errors();
    EXPECT_THAT(next.Errors(), testing::Not(testing::HasSubstr("in use")));
}

/// The processes whose command line names the text, with their state letter, "Z" for one that ended unreaped.
std::map<pid_t, char> ProcessesNaming(const std::string& a_strText) {
    std::map<pid_t, char> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string arguments = ReadFile(entry.path() / "cmdline");
        std::ranges::replace(arguments, '\0', ' ');
        if (arguments.find(a_strText) == std::string::npos) continue;
        const std::string stat = ReadFile(entry.path() / "stat");
        const std::size_t end = stat.rfind(')');
        found[pid_t(std::stol(name))] = end != std::string::npos && end + 2 < stat.size() ? stat[end + 2] : '?';
    }
    return found;
}

bool AllEnded(const std::map<pid_t, char>& a_processes) {
    return std::ranges::all_of(a_processes, [](const auto& a_process) { return a_process.second == 'Z'; });
}

/// With a display, a second start on a held folder shows its alert from a process of its own: the start ends at once,
/// and its standard streams and any other pipe it was given reach their end, so that a caller reading them goes on.
/// The alert lives on until the person closes it, and a plain kill ends it.
TEST(FolderOnADisplay, ASecondStartShowsItsAlertApartAndEndsAtOnceWithItsPipes) {
    if (!std::getenv("DISPLAY") || !std::getenv("SEOGA_DISPLAY_TESTS"))  // NOLINT(concurrency-mt-unsafe)
        GTEST_SKIP() << "needs SEOGA_DISPLAY_TESTS and a display, such as one of xvfb-run";
    const TempFolder folder;
    const fs::path data = folder / "data";
    const FolderHold hold(data);

    // The streams in one pipe, and another pipe that the child is given as it might be by a careless caller.
    int streams[2];
    int other[2];
    ASSERT_EQ(pipe2(streams, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(other, O_CLOEXEC), 0);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, streams[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, streams[1], STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&files, other[1], 3);
    ChildEnvironment environment;
    environment.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (folder / "no-bus").string());
    const std::string program = SEOGA_APP_PROGRAM, dataOption = "--data", dataFolder = data.string();
    const std::string contentOption = "--content", content = SEOGA_CONTENT_FOLDER;
    char* const argv[] = {const_cast<char*>(program.c_str()),    const_cast<char*>(dataOption.c_str()),
                          const_cast<char*>(dataFolder.c_str()), const_cast<char*>(contentOption.c_str()),
                          const_cast<char*>(content.c_str()),    nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv, environment.Variables());
    posix_spawn_file_actions_destroy(&files);
    close(streams[1]);
    close(other[1]);
    ASSERT_EQ(spawned, 0);

    // Both pipes read to their end.
    std::string output;
    pollfd ends[] = {{.fd = streams[0], .events = POLLIN, .revents = 0},
                     {.fd = other[0], .events = POLLIN, .revents = 0}};
    int unread = 2;
    for (const auto limit = start + kAtOnce; unread > 0 && Clock::now() < limit;) {
        if (poll(ends, 2, 20) <= 0) continue;
        for (pollfd& end : ends) {
            if (end.fd < 0 || !(end.revents & (POLLIN | POLLHUP))) continue;
            char bytes[512];
            const ssize_t got = read(end.fd, bytes, sizeof bytes);
            if (got > 0) output.append(bytes, std::size_t(got));
            if (got > 0) continue;
            close(end.fd);
            end.fd = -1;
            --unread;
        }
    }
    for (const pollfd& end : ends)
        if (end.fd >= 0) close(end.fd);
    EXPECT_EQ(unread, 0) << "a pipe stayed open while the alert shows";
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_LT(Clock::now() - start, kAtOnce);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
    EXPECT_THAT(LinesOf(output), testing::ElementsAre(testing::HasSubstr("is in use")));

    // The alert goes on in a process of its own, and ends at a plain kill, sent to its whole group, since the group
    // may be growing by a helper of its own as the alert opens.
    const auto alert = ProcessesNaming(dataFolder);
    EXPECT_FALSE(alert.empty() || AllEnded(alert)) << "no alert shows";
    for (const auto& [process, state] : alert)
        if (const pid_t group = getpgid(process); group > 1 && group != getpgrp()) kill(-group, SIGTERM);
    auto left = ProcessesNaming(dataFolder);
    for (const auto limit = Clock::now() + 2s; !AllEnded(left) && Clock::now() < limit;
         left = ProcessesNaming(dataFolder))
        std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(AllEnded(left)) << "the alert outlived a kill";
    for (const auto& [process, state] : left) kill(process, SIGKILL);
}

}  // namespace
}  // namespace seoga
