#include "core/SqliteDatabase.h"

#include <sqlite3.h>

#include "core/Fetch.h"
#include "core/HString.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace seoga {
namespace {

constexpr int kBusyMilliseconds = 1000;
/// Pages that the write-ahead log may grow to before a commit folds it into the file and empties it. Every query
/// opens the file anew and so reads the whole log again.
constexpr int kLogPages = 32;

namespace fs = std::filesystem;

/// The earliest time for a file that is not there, or is reached only by address.
fs::file_time_type WriteTime(const fs::path& a_path) {
    std::error_code ignored;
    return fs::last_write_time(a_path, ignored);
}

bool ReplaceFile(const fs::path& a_path, ByteView a_bytes) {
    // A journal that a kill left beside the old file would be rolled back into the new one, and the write-ahead log of
    // the old file would be read as part of the new one. They go first: a kill after the new file is written must not
    // leave them beside it. One that stays keeps the old file in place.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        if (!Files::Remove(fs::path(a_path) += suffix)) return false;
    return Files::Write(a_path, a_bytes);
}

bool BringFromPackage(std::string_view a_strName, const fs::path& a_path) {
    const fs::path packaged = Platform::ResourceFolder() / a_strName;
    // Writes go to the log first, so the copy was last written when either of the two was.
    const fs::file_time_type copied = std::max(WriteTime(a_path), WriteTime(fs::path(a_path) += "-wal"));
    if (Files::Exists(a_path) && WriteTime(packaged) <= copied) return true;
    if (const HttpResponse file = Fetch::GetOrRead(packaged); file.Succeeded()) return ReplaceFile(a_path, file.body);
    Log::Warning("SqliteDatabase => {} is missing from the package's asset folder", a_strName);
    return false;
}

/// In place of the library's own folding, which leaves the log at its length and, because each query rebuilds the
/// log's index afresh, would fold the whole of it again at every later commit.
int FoldLongLog(void*, sqlite3* a_pConnection, const char* a_strDatabase, int a_nPages) {
    if (a_nPages >= kLogPages)
        sqlite3_wal_checkpoint_v2(a_pConnection, a_strDatabase, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return SQLITE_OK;
}

DataValue ReadCell(sqlite3_stmt* a_pStatement, int a_nColumn) {
    switch (sqlite3_column_type(a_pStatement, a_nColumn)) {
        case SQLITE_INTEGER: return sqlite3_column_int(a_pStatement, a_nColumn);
        case SQLITE_FLOAT: return sqlite3_column_double(a_pStatement, a_nColumn);
        case SQLITE_TEXT: {
            const std::uint8_t* text = sqlite3_column_text(a_pStatement, a_nColumn);
            return std::string(text, text + sqlite3_column_bytes(a_pStatement, a_nColumn));
        }
        case SQLITE_BLOB: {
            const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(a_pStatement, a_nColumn));
            return Bytes(blob, blob + sqlite3_column_bytes(a_pStatement, a_nColumn));
        }
        default: return {};
    }
}

DataTable ReadTable(sqlite3_stmt* a_pStatement) {
    DataTable table;
    const int columnCount = sqlite3_column_count(a_pStatement);
    for (int i = 0; i < columnCount; ++i) table.Columns.emplace_back(sqlite3_column_name(a_pStatement, i));
    while (sqlite3_step(a_pStatement) == SQLITE_ROW) {
        std::vector<DataValue> values;
        values.reserve(columnCount);
        for (int i = 0; i < columnCount; ++i) values.push_back(ReadCell(a_pStatement, i));
        table.AddRow(std::move(values));
    }
    return table;
}

}  // namespace

void SqliteDatabase::Release::operator()(sqlite3* a_pConnection) const {
    sqlite3_close_v2(a_pConnection);
}

void SqliteDatabase::Release::operator()(sqlite3_stmt* a_pStatement) const {
    sqlite3_finalize(a_pStatement);
}

SqliteDatabase::SqliteDatabase(std::string_view a_strName)
    : m_pathDB(Platform::DataFolder() / a_strName), m_bCanExQuery(BringFromPackage(a_strName, m_pathDB)) {}

SqliteDatabase::SqliteDatabase(std::string_view a_strName, ByteView a_bytes)
    : m_pathDB(Platform::DataFolder() / a_strName), m_bCanExQuery(ReplaceFile(m_pathDB, a_bytes)) {}

template <class Step>
void SqliteDatabase::Run(std::string_view a_strQuery, const Values& a_ltValues, Step a_step) {
    if (!m_bCanExQuery) {
        Log::Warning("ERROR: Can't execute the query, verify DB origin file");
        return;
    }
    const std::scoped_lock lock(m_objLock);
    Open();
    try {
        Statement statement = Prepare(a_strQuery, a_ltValues);
        // A file that is written keeps a write-ahead log: a commit is then written but not synced, which a kill of the
        // process does not undo. The mode stays with the file, so files that are only read keep theirs.
        if (!sqlite3_stmt_readonly(statement.get()) &&
            sqlite3_exec(m_pConnection.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw SqliteException(sqlite3_errmsg(m_pConnection.get()));
        a_step(statement.get());
        Finalize(std::move(statement));
    } catch (...) {
        Close();
        throw;
    }
    Close();
}

std::optional<DataTable> SqliteDatabase::ExecuteQuery(std::string_view a_strQuery, const Values& a_ltValues) {
    std::optional<DataTable> table;
    Run(a_strQuery, a_ltValues, [&](sqlite3_stmt* a_pStatement) { table = ReadTable(a_pStatement); });
    return table;
}

void SqliteDatabase::ExecuteNonQuery(std::string_view a_strQuery, const Values& a_ltValues) {
    Run(a_strQuery, a_ltValues, [](sqlite3_stmt* a_pStatement) {
        if (sqlite3_step(a_pStatement) != SQLITE_DONE) throw SqliteException("Could not execute SQL statement.");
    });
}

void SqliteDatabase::ExecuteScript(std::string_view a_strScript) {
    for (const std::string& statement : HString::ParsingString(a_strScript, ";"))
        if (!HString::Trim(statement).empty()) ExecuteNonQuery(statement);
}

void SqliteDatabase::Open(const fs::path& a_path) {
    const std::scoped_lock lock(m_objLock);
    if (m_pConnection) throw SqliteException("There is already an open connection");

    // Never created here: an empty file would pass for the set-up database at every later start.
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(a_path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    m_pConnection.reset(connection);
    // A write that meets another's lock waits for it a while, rather than failing at once as "database is locked".
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(connection, kBusyMilliseconds);
        // Every query closes the file, and folding the log into it at each close would sync it twice a query.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_wal_hook(connection, FoldLongLog, nullptr);
        sqlite3_exec(connection, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        return;
    }
    Close();
    throw SqliteException("Could not open database file: " + a_path.string());
}

bool SqliteDatabase::IsConnectionOpen() const {
    const std::scoped_lock lock(m_objLock);
    return m_pConnection != nullptr;
}

SqliteDatabase::Statement SqliteDatabase::Prepare(std::string_view a_strQuery, const Values& a_ltValues) {
    const std::scoped_lock lock(m_objLock);
    if (!m_pConnection) throw SqliteException("SQLite database is not open.");
    const auto check = [&](int a_nResult) {
        if (a_nResult != SQLITE_OK) throw SqliteException(sqlite3_errmsg(m_pConnection.get()));
    };

    sqlite3_stmt* compiled = nullptr;
    check(sqlite3_prepare_v2(m_pConnection.get(), a_strQuery.data(), int(a_strQuery.size()), &compiled, nullptr));
    Statement statement(compiled);
    for (int parameter = 1; const auto& value : a_ltValues) {
        check(value ? sqlite3_bind_text(compiled, parameter, value->data(), int(value->size()), SQLITE_TRANSIENT)
                    : sqlite3_bind_null(compiled, parameter));
        ++parameter;
    }
    return statement;
}

void SqliteDatabase::Finalize(Statement a_statement) {
    if (sqlite3_finalize(a_statement.release()) != SQLITE_OK)
        throw SqliteException("Could not finalize SQL statement.");
}

void SqliteDatabase::Close() {
    const std::scoped_lock lock(m_objLock);
    m_pConnection.reset();
}

}  // namespace seoga
