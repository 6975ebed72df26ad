// The app on a data folder that is full or read-only. Each such run is the driver's program in a process of its own,
// limited to a largest file size (with SIGXFSZ ignored, so that a write fails as on a full disk) or run on a folder
// without write access. Root ignores access rights, so under root every run of the app is made as "nobody"; where
// that user cannot reach the build (a build below root's home), the runs stay root's and the read-only rooms are left
// out, with a line that says so.
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "faults/ChildEnvironment.h"
#include "faults/Damage.h"
#include "faults/Towards.h"
#include "journeys/AppTest.h"

namespace seoga {
namespace {

namespace fs = std::filesystem;

constexpr int kRunSeconds = 300;

const std::string kFirstStart = std::string(kGuestLoginScript) + "wait 3\n";
constexpr std::string_view kLaterStart = "until UIMain\nwait 5\n";
/// The balance that the test gives the user, as the main screen shows it.
constexpr int kGold = 1234;
constexpr std::string_view kLaterStartWithTheBalance = "until UIMain\nuntil 1,234\n";

/// What the app logs when it cannot store something.
constexpr std::string_view kCannotStore[] = {"cannot be written", "Cannot save", "Cannot write"};

struct Room {
    std::string strName;
    bool bReadOnly = false;
    /// The largest file that the run may write, in bytes.
    std::optional<rlim_t> nMostFileBytes;
};

const Room kPlenty{"plenty of room"};

struct Outcome {
    /// -1 when it was ended by a signal.
    int nStatus = -1;
    std::string strOutput;
};

void SetWritable(const fs::path& a_folder, bool a_bWritable) {
    constexpr auto kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const auto set = [&](const fs::path& a_path) {
        fs::permissions(a_path, a_bWritable ? fs::perms::owner_write : kWrite,
                        a_bWritable ? fs::perm_options::add : fs::perm_options::remove);
    };
    set(a_folder);
    for (const auto& entry : fs::recursive_directory_iterator(a_folder)) set(entry.path());
}

bool IsDatabase(const fs::path& a_file) {
    constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::ifstream stream(a_file, std::ios::binary);
    std::string header(kHeader.size(), '\0');
    return stream.read(header.data(), std::streamsize(header.size())) && header == kHeader;
}

/// Opens the file with its log, read-only.
std::unique_ptr<sqlite3, decltype(&sqlite3_close)> OpenAsItLies(const fs::path& a_file) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(a_file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    return {database, sqlite3_close};
}

std::vector<std::vector<std::string>> Query(const fs::path& a_file, const char* a_strSql) {
    const auto database = OpenAsItLies(a_file);
    std::vector<std::vector<std::string>> rows;
    sqlite3_exec(
        database.get(), a_strSql,
        [](void* a_pRows, int a_nColumns, char** a_values, char**) {
            auto& list = *static_cast<std::vector<std::vector<std::string>>*>(a_pRows);
            list.emplace_back();
            for (int i = 0; i < a_nColumns; ++i) list.back().emplace_back(a_values[i] ? a_values[i] : "");
            return 0;
        },
        &rows, nullptr);
    return rows;
}

/// What is stored in the folder: the preferences by key, and every other file whole, but for the databases, which
/// only have to stay sound.
struct Stored {
    std::map<std::string, std::string> preferences;
    std::map<fs::path, Bytes> files;
    std::vector<fs::path> databases;

    static Stored In(const fs::path& a_folder) {
        Stored stored;
        for (const auto& row : Query(a_folder / "preferences.db", "SELECT key, value FROM preference"))
            stored.preferences[row.at(0)] = row.at(1);
        for (const auto& entry : fs::recursive_directory_iterator(a_folder)) {
            if (!entry.is_regular_file()) continue;
            const fs::path name = fs::relative(entry.path(), a_folder);
            if (IsDatabase(entry.path()))
                stored.databases.push_back(name);
            else if (!name.string().ends_with("-wal") && !name.string().ends_with("-shm"))
                stored.files[name] = ReadWhole(entry.path());
        }
        return stored;
    }
};

class FullOrReadOnlyData : public AppTest {
protected:
    FullOrReadOnlyData() {
        fs::permissions(m_folder.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (nobody && CanReachTheBuild(nobody->pw_uid, nobody->pw_gid))
                m_runAs = std::pair(nobody->pw_uid, nobody->pw_gid);
        }
        UseFolder(m_folder / "app");
    }

    /// Whether a folder can be made read-only for the app's runs.
    bool ReadOnlyHolds() const { return geteuid() != 0 || m_runAs; }

    /// Leaves out a read-only room where it cannot hold, with a line that says so.
    bool Skips(const Room& a_room) const {
        if (!a_room.bReadOnly || ReadOnlyHolds()) return false;
        std::cout << "left out: " << a_room.strName << ", because root ignores access rights and no other user can "
                  << "reach the build\n";
        return true;
    }

    static bool CanReachTheBuild(uid_t a_user, gid_t a_group) {
        const pid_t child = fork();
        if (child == 0) {
            const bool reaches = setgroups(0, nullptr) == 0 && setgid(a_group) == 0 && setuid(a_user) == 0 &&
                                 access(SEOGA_DRIVE_PROGRAM, X_OK) == 0 &&
                                 access(SEOGA_CONTENT_FOLDER, R_OK | X_OK) == 0;
            _exit(reaches ? 0 : 1);
        }
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    /// A new and empty data folder for the app, which the app's user owns.
    void UseFolder(const fs::path& a_folder) {
        m_options.dataFolder = a_folder;
        fs::create_directories(a_folder);
        if (m_runAs) {
            ASSERT_EQ(chown(a_folder.c_str(), m_runAs->first, m_runAs->second), 0);
        }
    }

    /// The driver's program on the data folder and the test's service, in that room, until the script ends.
    Outcome RunApp(std::string_view a_strScript, const Room& a_room) {
        const fs::path script = m_folder / fmt::format("script-{}.txt", ++m_nScripts);
        std::ofstream(script) << a_strScript;
        fs::permissions(script, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                        fs::perm_options::add);
        if (a_room.bReadOnly) SetWritable(m_options.dataFolder, false);
        const std::string name = fmt::format("the app with {}", a_room.strName);
        const RoundWatch watch(name, kRunSeconds);
        Outcome outcome = Spawn(script, a_room);
        if (a_room.bReadOnly) SetWritable(m_options.dataFolder, true);
        EXPECT_EQ(outcome.strOutput.find("Sanitizer"), std::string::npos) << name << ":\n" << outcome.strOutput;
        EXPECT_EQ(outcome.strOutput.find("runtime error"), std::string::npos) << name << ":\n" << outcome.strOutput;
        EXPECT_NE(outcome.nStatus, -1) << name << " ends by a signal:\n" << outcome.strOutput;
        return outcome;
    }

    static bool SaysItCannotStore(const Outcome& a_outcome) {
        return std::ranges::any_of(kCannotStore, [&](std::string_view a_strLine) {
            return a_outcome.strOutput.find(a_strLine) != std::string::npos;
        });
    }

private:
    Outcome Spawn(const fs::path& a_script, const Room& a_room) {
        const std::string program = SEOGA_DRIVE_PROGRAM, data = m_options.dataFolder.string(),
                          server = m_pService->Address(), script = a_script.string();
        ChildEnvironment environment;
        environment.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (m_folder / "no-bus").string());
        char* const* envp = environment.Variables();
        const char* argv[] = {program.c_str(), "--data",       data.c_str(), "--server",
                              server.c_str(),  script.c_str(), nullptr};

        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
        const pid_t child = fork();
        if (child == 0) {
            // Only calls that are safe between fork and exec.
            dup2(pipeEnds[1], STDOUT_FILENO);
            dup2(pipeEnds[1], STDERR_FILENO);
            if (a_room.nMostFileBytes) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{*a_room.nMostFileBytes, *a_room.nMostFileBytes};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (m_runAs && (setgroups(0, nullptr) != 0 || setgid(m_runAs->second) != 0 || setuid(m_runAs->first) != 0))
                _exit(126);
            execve(program.c_str(), const_cast<char* const*>(argv), envp);
            _exit(127);
        }
        close(pipeEnds[1]);
        Outcome outcome;
        char buffer[4096];
        ssize_t count;
        while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
            if (count > 0) outcome.strOutput.append(buffer, std::size_t(count));
        close(pipeEnds[0]);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        outcome.nStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }

    std::optional<std::pair<uid_t, gid_t>> m_runAs;
    int m_nScripts = 0;
};

const Room kLaterRooms[] = {
    {"a read-only folder", true}, {"no room at all", false, 0}, {"room for files of 4 KiB", false, 4 * 1024}};

TEST_F(FullOrReadOnlyData, ALaterStartWithoutRoomLogsItGoesOnAndLosesNothing) {
    ASSERT_EQ(RunApp(kFirstStart, kPlenty).nStatus, 0);
    m_pService->SetBalance(kUserNo, kGold, 0);
    ASSERT_EQ(RunApp(kLaterStartWithTheBalance, kPlenty).nStatus, 0);

    for (const Room& room : kLaterRooms) {
        if (Skips(room)) continue;
        SCOPED_TRACE(room.strName);
        const Stored before = Stored::In(m_options.dataFolder);
        ASSERT_FALSE(before.preferences.empty());
        ASSERT_GE(before.databases.size(), 3u) << "the preferences, the launch database and the position database";
        const Outcome outcome = RunApp(kLaterStart, room);
        EXPECT_EQ(outcome.nStatus, 0) << "the app reaches the main screen:\n" << outcome.strOutput;
        EXPECT_TRUE(SaysItCannotStore(outcome)) << outcome.strOutput;

        // A file that is written again is written whole, and one larger than the room cannot be.
        const Stored after = Stored::In(m_options.dataFolder);
        const std::size_t most = room.nMostFileBytes.value_or(0);
        for (const auto& [key, value] : before.preferences) {
            EXPECT_TRUE(after.preferences.contains(key)) << key;
            if (most == 0) {
                EXPECT_EQ(after.preferences.at(key), value) << key;
            }
        }
        for (const auto& [file, bytes] : before.files) {
            ASSERT_TRUE(after.files.contains(file)) << file;
            if (bytes.size() > most) {
                EXPECT_EQ(after.files.at(file), bytes) << file;
            }
        }
        for (const fs::path& database : before.databases)
            EXPECT_EQ(Query(m_options.dataFolder / database, "PRAGMA integrity_check"),
                      std::vector<std::vector<std::string>>{{"ok"}})
                << database;

        EXPECT_EQ(RunApp(kLaterStartWithTheBalance, kPlenty).nStatus, 0) << "with room again, the same user";
    }
}

TEST_F(FullOrReadOnlyData, AFirstStartWithoutRoomLogsItAndTheNextWithRoomHasAllTheContent) {
    const Room rooms[] = {{"an empty read-only folder", true},
                          {"no room at all", false, 0},
                          {"room for files of 64 KiB", false, 64 * 1024},
                          {"room for files of 2 MiB", false, 2 * 1024 * 1024}};
    int round = 0;
    for (const Room& room : rooms) {
        if (Skips(room)) continue;
        SCOPED_TRACE(room.strName);
        UseFolder(m_folder / fmt::format("first-{}", ++round));
        const Outcome outcome = RunApp(kFirstStart, room);
        EXPECT_TRUE(SaysItCannotStore(outcome)) << outcome.strOutput;

        // With room again, in this process, which checks that every picture, sound and text is there.
        Start();
        EXPECT_TRUE(GoTowardsMain(m_driver, [this] { return HasQuit(); }));
        Stop();
    }
}

}  // namespace
}  // namespace seoga
