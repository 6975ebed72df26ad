/*
 * Runs the database wrapper and the key-value store on real files in a test folder. Some checks go
 * past the wrapper to what lies on disk: a second raw connection that holds a lock, file times,
 * the log beside the file, and a process killed just after a write. The store's writes go to a
 * worker unless told otherwise, so its tests decide whether passes wait for that work.
 */
#include <csignal>
#include <thread>

#include <sqlite3.h>

#include "core/CoreTest.h"
#include "core/HSqliteItem.h"

namespace seoga {
namespace {

namespace fs = std::filesystem;
using testing::ThrowsMessage;

class Sqlite : public CoreTest {
protected:
    Sqlite() {
        // The store opens a file made for the test. Its own table is KeyValueData; T has a unique
        // column so that inserting a value twice fails.
        m_store.OnInit("test.bytes", {});
        m_store.dbItem()->ExecuteScript(
            "create table KeyValueData(KeyValueDataNo integer primary key, Key text, Value text); create table T(A "
            "unique);\n");
    }

    SqliteDatabase& Database() { return *m_store.dbItem(); }
    static int RowCount(SqliteDatabase& a_database, const std::string& a_strTable = "T") {
        return int(a_database.ExecuteQuery("select * from " + a_strTable).value().Rows.size());
    }

    HSqliteItem m_store;
};

TEST_F(Sqlite, ReadsEveryTypeAndBindsValuesLiterally) {
    // The first number is 2 to the power of 32 plus 5 and is read as its low 32 bits. The values
    // for the two question marks are bound, not pasted in, so the quote and the "drop table" stay
    // text and nullopt becomes null. Of two columns with one name the later wins.
    const auto table = Database().ExecuteQuery(
        "select 4294967301 as I, 2.5 as F, '한글' as T, x'0001' as B, ? as Q, ? as N, 1 as D, 2 as D",
        {"it's'); drop table T;--", std::nullopt});
    const DataRow& row = table.value().Item(0);
    EXPECT_EQ(row.Item("I"), DataValue(5));
    EXPECT_EQ(row.Text("F"), "2.5");
    EXPECT_EQ(row.Text("T"), "한글");
    EXPECT_EQ(row.Item("B"), DataValue(Bytes{0, 1}));
    EXPECT_EQ(row.Text("Q"), "it's'); drop table T;--");
    EXPECT_EQ(row.Item("N"), DataValue());
    EXPECT_EQ(row.Int("D"), 2);
}

TEST_F(Sqlite, AFailedQueryThrowsAndTheNextOneWorks) {
    // Only the first statement of the text is run, which is why a single row is counted below.
    Database().ExecuteNonQuery("insert into T values (1); insert into T values (2)");
    EXPECT_THAT([&] { Database().ExecuteNonQuery("select 1"); },
                ThrowsMessage<SqliteException>("Could not execute SQL statement."));
    EXPECT_THAT([&] { Database().ExecuteQuery("insert into T values (1)"); },
                ThrowsMessage<SqliteException>("Could not finalize SQL statement."));
    EXPECT_THAT([&] { Database().ExecuteQuery("select * from U"); },
                ThrowsMessage<SqliteException>("no such table: U"));
    EXPECT_THROW(Database().ExecuteQuery("select 1", {"one too many"}), SqliteException);
    EXPECT_EQ(RowCount(Database()), 1);

    // Opening a missing file would create an empty one and hide the loss, so a query must throw
    // and leave no file behind.
    fs::remove(Database().PathDB());
    EXPECT_THROW(RowCount(Database()), SqliteException);
    EXPECT_FALSE(fs::exists(Database().PathDB()));
}

TEST_F(Sqlite, AWriteWaitsForAnotherConnectionsLock) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Database().PathDB().c_str(), &other), SQLITE_OK);
    // Holds the lock with a row not yet committed. The write below must wait out the 200
    // milliseconds and not fail as busy.
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive; insert into T values (1);", nullptr, nullptr, nullptr), SQLITE_OK);
    std::jthread commitsLater([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sqlite3_exec(other, "commit;", nullptr, nullptr, nullptr);
    });

    EXPECT_NO_THROW(Database().ExecuteNonQuery("insert into T values (2)"));
    // The thread uses the connection, so it must be done before the connection is closed.
    commitsLater.join();
    sqlite3_close(other);
    EXPECT_EQ(RowCount(Database()), 2);
}

TEST_F(Sqlite, ThePackagedFileReplacesOnlyAnOlderCopy) {
    m_options.resourceFolder = m_folder / "package";
    Restart();
    const fs::path packaged = m_options.resourceFolder / "shipped.bytes";
    fs::create_directories(packaged.parent_path());
    sqlite3* shipped = nullptr;
    ASSERT_EQ(sqlite3_open(packaged.c_str(), &shipped), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(shipped, "create table T(A unique)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(shipped);

    // The first use copies the packaged file; the row goes into the copy.
    SqliteDatabase("shipped.bytes").ExecuteNonQuery("insert into T values (1)");
    SqliteDatabase kept("shipped.bytes");
    EXPECT_EQ(RowCount(kept), 1);

    // The row is still in the log beside the file, which must not outlive the file it belongs to.
    const fs::file_time_type older = fs::last_write_time(packaged) - std::chrono::hours(1);
    // Only the file is now older than the package, not its log, and one newer part is enough to
    // keep the copy. Once both are older it is replaced, and the row is gone.
    fs::last_write_time(kept.PathDB(), older);
    SqliteDatabase stillKept("shipped.bytes");
    EXPECT_EQ(RowCount(stillKept), 1) << "the log was written after the package";
    fs::last_write_time(fs::path(kept.PathDB()) += "-wal", older);
    SqliteDatabase replaced("shipped.bytes");
    EXPECT_EQ(RowCount(replaced), 0);

    EXPECT_TRUE(SqliteDatabase("test.bytes").CanExQuery()) << "a downloaded file needs no packaged one";
    // With neither a copy nor a packaged file the query gives an empty result and a line in the
    // log, not an exception.
    EXPECT_FALSE(SqliteDatabase("missing.bytes").ExecuteQuery("select 1"));
    EXPECT_TRUE(m_log.Contains("ERROR: Can't execute the query, verify DB origin file"));
}

TEST_F(Sqlite, AWriteIsLoggedAheadAndOutlivesAKill) {
    // The block runs in a child process, and the kill leaves it no time for destructors or
    // closing. The row is then read by the parent, so it must have left the child with the write
    // itself.
    EXPECT_EXIT(
        {
            Database().ExecuteNonQuery("insert into T values (1)");
            raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(RowCount(Database()), 1);

    // A file in write-ahead mode says so in its header; a commit there is written without a sync.
    const Bytes header = Files::Read(Database().PathDB()).value();
    ASSERT_GE(header.size(), 20u);
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

TEST_F(Sqlite, TheLogStaysShortOverManyWrites) {
    constexpr int kWrites = 300;
    for (int i = 0; i < kWrites; ++i) Database().ExecuteNonQuery("insert into T values (?)", {std::to_string(i)});
    EXPECT_EQ(RowCount(Database()), kWrites);

    // One page changes with each write; the log is folded into the file long before it holds them all.
    const int pageSize = Database().ExecuteQuery("pragma page_size").value().Item(0).Int("page_size");
    const fs::path log = fs::path(Database().PathDB()) += "-wal";
    // A page takes 24 bytes more in the log than its own size. With pages of 4,096 bytes the limit
    // is 206,000, while 300 unfolded writes would take over 1.2 million. A log that is not there
    // counts as 0.
    EXPECT_LT(Files::Size(log).value_or(0), std::uintmax_t(50 * (pageSize + 24)));
}

TEST_F(Sqlite, KeysAndValuesAreStoredEncodedAndWithoutQuotes) {
    EXPECT_FALSE(m_store.SetString("", "v", false));
    // The quote is dropped from the key, so this is the key "ab" and the next call overwrites it.
    // That leaves one row.
    m_store.SetString("a'b", "old", false);
    // Passing false writes before the call returns, so the table can be read straight away.
    m_store.SetString("ab", "\"5%+가 ~'", false);

    const DataTable table = Database().ExecuteQuery("select * from KeyValueData").value();
    ASSERT_EQ(table.Rows.size(), 1u);
    EXPECT_EQ(table.Item(0).Text("Value"), "5%25%2B%EA%B0%80%20~");
    EXPECT_EQ(m_store.GetString("ab"), "5%+가 ~");
    // The default is for a missing key only. A value that is there but is no number gives 0.
    EXPECT_EQ(m_store.GetInt("ab", 7), 0);
    EXPECT_EQ(m_store.GetInt("missing", 7), 7);
}

TEST_F(Sqlite, WritesInTheWorkerKeepTheirOrderBesideReads) {
    m_driver.bWaitsForWork = false;
    for (int i = 1; i <= 5; ++i) m_store.SetInt("n", i);
    m_store.SetFloat("f", 0.25f);
    Pass();
    // The worker may have got to any of the five writes, so only the upper bound is certain.
    EXPECT_LE(m_store.GetInt("n"), 5);

    m_driver.bWaitsForWork = true;
    m_driver.Frames();
    // Once the passes wait for the worker, the last value posted must be the one that stands. Two
    // rows show that the five writes share one.
    EXPECT_EQ(m_store.GetInt("n"), 5);
    EXPECT_EQ(m_store.GetFloat("f"), 0.25f);
    EXPECT_EQ(RowCount(Database(), "KeyValueData"), 2);
}

}  // namespace
}  // namespace seoga
