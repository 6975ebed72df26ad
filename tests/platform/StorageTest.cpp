/*
 * Checks that files, preferences and secrets outlast failed writes, kills, damage and restarts. A
 * Restart makes the next read come from what was stored and not from the memory of the run before.
 * FullDisk makes writes fail for as long as its scope lasts, and the log recorder shows which
 * failures were reported. The preferences lie in a database file with a write-ahead log beside it,
 * which two tests look into directly.
 */
#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <sys/resource.h>

#include "PlatformTest.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace seoga {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Storage = PlatformTest;

/// While this lives, no file takes another byte.
class FullDisk {
public:
    FullDisk() {
        // Writing past the size limit raises this signal, which ends the process by default.
        // Ignored, it lets the write fail with an error instead. It stays ignored after the object
        // is gone.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_usual);
        // Just the soft limit falls to zero. The hard one stays, since an ordinary process could
        // not raise it again afterwards. The limit holds for the whole process, its other threads
        // included.
        const rlimit none{0, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_usual); }

private:
    rlimit m_usual{};
};

std::vector<fs::path> FilesIn(const fs::path& a_folder) {
    // A directory iterator made without a path is the end of every listing.
    return {fs::directory_iterator(a_folder), fs::directory_iterator()};
}

TEST_F(Storage, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const fs::path file = m_folder / "new" / "save";
    ASSERT_TRUE(Files::Write(file, AsBytes("old")));
    {
        // The inner scope gives the limit back before the checks that follow it.
        const FullDisk full;
        EXPECT_FALSE(Files::Write(file, AsBytes("newer")));
    }
    EXPECT_TRUE(m_log.Contains("Cannot write"));
    EXPECT_EQ(Files::ReadText(file), "old");
    // A temporary file left by the failed write would show up here.
    EXPECT_EQ(FilesIn(file.parent_path()), std::vector{file});
    EXPECT_EQ(Files::Read(file.parent_path()), std::nullopt);
}

TEST_F(Storage, ANameFromOutsideStaysInsideItsFolder) {
    // Two dots are a step up just when they are the whole part: "a/.." cancels out, but "..c" is a
    // plain name.
    EXPECT_EQ(Files::Inside("/data", "a/../b/..c"), "/data/b/..c");
    // Names that end at the folder itself, climb out of it, start from the root or hold a NUL. The
    // s suffix keeps the NUL in the string, where a plain literal would end at "a".
    for (const std::string& name : {""s, "."s, "a/.."s, "../data/a"s, "a/../../b"s, "/etc/passwd"s, "a\0b"s})
        EXPECT_EQ(Files::Inside("/data", name), std::nullopt) << name;
}

TEST_F(Storage, PreferencesKeepTheirValuesAndTypesOverARestart) {
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "12\0서가"s);
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    Preferences::Remove("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "12\0서가"s);
    EXPECT_EQ(Preferences::GetString("empty", "default"), "");
    // A value of another type counts as absent and isn't converted: the stored 2 would fit an int,
    // yet the default comes back.
    EXPECT_EQ(Preferences::GetInt("float", 9), 9);
    EXPECT_FALSE(Preferences::Has("gone"));

    Preferences::RemoveAll();
    Restart();
    EXPECT_FALSE(Preferences::Has("int"));
}

TEST_F(Storage, AWriteSurvivesAKillRightAfterIt) {
    const auto writeAndDie = [] {
        Preferences::SetInt("page", 42);
        Secrets::Set("key", "sesame");
        // Cannot be caught, so no destructor or exit handler gets to save something late.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    // The child process took its memory with it, so the value read here must have reached the
    // store before the kill.
    EXPECT_EQ(Preferences::GetInt("page"), 42);
    EXPECT_EQ(Secrets::Get("key"), "sesame");
}

TEST_F(Storage, TheLogOfManyWritesIsFoldedIntoTheStoreAsTheyGoOn) {
    // Each write of a page's worth adds a few pages to the log; unfolded, these would leave it at about 60 MB.
    constexpr int kWrites = 5000;
    const std::string page(3000, 'x');
    for (int i = 0; i < kWrites; ++i) Preferences::SetString("page", page + std::to_string(i));
    // This is 41,943,040 bytes, well below the unfolded size, with room for the log to grow
    // between folds.
    constexpr std::uintmax_t kFoldedLog = 40 << 20;
    EXPECT_LT(fs::file_size(m_folder.Path() / "preferences.db-wal"), kFoldedLog);
    Restart();
    EXPECT_EQ(Preferences::GetString("page"), page + std::to_string(kWrites - 1));
}

TEST_F(Storage, ALogPastItsFoldingSizeReachesTheFileWithoutAnotherWrite) {
    // Writes stop as soon as the log holds a fold's worth of pages, well short of what a write folds in itself: only
    // the folding in the background can then bring the last value into the file.
    constexpr std::uintmax_t kFoldedAt = 1000;
    const fs::path file = m_folder.Path() / "preferences.db";
    const fs::path log = m_folder.Path() / "preferences.db-wal";
    // Until the log starts over, its pages follow a header of 32 bytes, each with one of 24; the page size is in the
    // header, big-endian, at byte 8.
    const auto pagesInLog = [&]() -> std::uintmax_t {
        // Twelve bytes reach just past the page size, which fills bytes 8 to 11.
        std::array<unsigned char, 12> header{};
        std::ifstream in(log, std::ios::binary);
        // A log that is missing or still shorter than this counts as empty.
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return 0;
        const std::uintmax_t page = std::uintmax_t(header[8]) << 24 | std::uintmax_t(header[9]) << 16 |
                                    std::uintmax_t(header[10]) << 8 | header[11];
        // With pages of 4096 bytes, for example, each takes 4120 in the log, so 1000 of them make
        // a file of 4,120,032 bytes.
        return (fs::file_size(log) - 32) / (page + 24);
    };
    const std::string page(3000, 'x');
    std::string last;
    for (int i = 0; pagesInLog() < kFoldedAt; ++i) {
        // Ends the test if the log never fills, where the loop would otherwise go on for good.
        ASSERT_LT(i, 2000);
        // The number makes each value end differently, so the tail searched for below can't be
        // found in an older one.
        last = page + std::to_string(i) + ".";
        Preferences::SetString("page", last);
    }
    // In a longer log a write might have done the folding itself, and the test would prove nothing
    // about the background.
    ASSERT_LT(pagesInLog(), 2 * kFoldedAt);
    // The file itself, read without its log, for as long as a slow machine may need.
    const std::string tail = last.substr(last.size() - 16);
    const auto inFile = [&] {
        const std::optional<Bytes> bytes = Files::Read(file);
        return bytes && std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()).find(tail) !=
                            std::string_view::npos;
    };
    // Looks ten times a second for up to 30 seconds, and stops as soon as the value is there.
    for (int tries = 0; !inFile() && tries < 300; ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(inFile());
}

TEST_F(Storage, AFullDiskIsNotTouchedForAnUnchangedValueAndGetsAChangedOneLater) {
    Preferences::SetInt("page", 1);
    Secrets::Set("key", "sesame");
    {
        const FullDisk full;
        // The same values again: a try at writing them would fail on the full disk and leave a
        // line in the log.
        Preferences::SetInt("page", 1);
        Secrets::Set("key", "sesame");
        EXPECT_TRUE(m_log.Lines().empty());

        Preferences::SetInt("page", 2);
        EXPECT_TRUE(m_log.Contains("Cannot save the preferences"));
        // The run goes on with the new value although it could not be saved.
        EXPECT_EQ(Preferences::GetInt("page"), 2);
    }
    // Saving another key once there is room must bring the unsaved 2 along, as the Restart then
    // shows.
    Preferences::SetInt("another", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("page"), 2);
}

TEST_F(Storage, AStoreThatCannotBeWrittenIsReadAtTheStartAndSavedOnceThereIsRoom) {
    Preferences::SetInt("page", 4);
    // Ends the run while the disk still has room, so that the next one opens the store with the
    // limit already in force.
    m_platform.reset();
    {
        const FullDisk full;
        Restart();
        EXPECT_EQ(Preferences::GetInt("page"), 4);
        Preferences::SetInt("page", 5);
        EXPECT_EQ(Preferences::GetInt("page"), 5);
        EXPECT_TRUE(m_log.Contains("The preferences cannot be written"));
        EXPECT_TRUE(m_log.Contains("Cannot save the preferences"));
    }
    Preferences::SetInt("another", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("page"), 5);
    EXPECT_EQ(Preferences::GetInt("another"), 1);
}

TEST_F(Storage, EveryDamagedStoreIsSetAsideAndANewOneWorks) {
    // In the second round the first name is taken by the file set aside before, so the new one
    // gets a number.
    for (const std::string aside : {"preferences.db.damaged", "preferences.db.damaged2"}) {
        // Begins with the round's own name, so that the contents tell the two files apart.
        const std::string rubbish = aside + std::string(5000, '#');
        Files::Write(m_folder / "preferences.db", AsBytes(rubbish));
        // A run leaves its log beside the file, and the log is part of the store.
        if (Files::Exists(m_folder / "preferences.db-wal"))
            Files::Write(m_folder / "preferences.db-wal", AsBytes(rubbish));

        EXPECT_FALSE(Preferences::Has("page"));
        Preferences::SetInt("page", 3);
        Restart();

        EXPECT_EQ(Preferences::GetInt("page"), 3);
        EXPECT_EQ(Files::ReadText(m_folder / aside), rubbish);
        EXPECT_TRUE(m_log.Contains(aside));
        // Starts a fresh run, whose store the next round overwrites before asking it for a
        // preference.
        Restart();
    }
}

TEST_F(Storage, WithoutADataFolderValuesHoldForTheRun) {
    // A plain file stands where the data folder's parent should be, so the folder cannot be made.
    Files::Write(m_folder / "file", {});
    m_options.dataFolder = m_folder / "file" / "data";
    Restart();
    Preferences::SetInt("page", 3);
    Secrets::Set("key", "sesame");
    // With no store behind it, this comes from the memory of the run.
    EXPECT_EQ(Preferences::GetInt("page"), 3);
    EXPECT_EQ(Secrets::Get("key"), "sesame");
    EXPECT_TRUE(m_log.Contains("Cannot open the preferences"));
}

TEST_F(Storage, WithoutAKeyringOnlyTheUserCanReadASecret) {
    // Points the session bus at a path where nothing listens, which puts the keyring out of reach.
    // It has to be set before the Restart.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (m_folder / "no-bus").string()).c_str(), 1);
    m_options.bUseKeyring = true;
    Restart();
    // Used as it stands for a file name, this key would lead out of the secrets folder; the
    // listing below finds its file inside.
    Secrets::Set("../key", "sesame");
    // The comparison is exact, so a single right for the group or for others fails it.
    EXPECT_EQ(fs::status(FilesIn(m_folder / "secrets").at(0)).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    Restart();
    EXPECT_EQ(Secrets::Get("../key"), "sesame");
    Secrets::Set("../key", "");
    Restart();
    EXPECT_EQ(Secrets::Get("../key"), "");
}

}  // namespace
}  // namespace seoga
