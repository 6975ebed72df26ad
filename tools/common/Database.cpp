/*
 * Wraps one SQLite connection so that a failed statement ends in an exception. Query is the core:
 * it prepares the statement, binds the values through Binder, steps to the end and copies each row
 * out with ReadRow. First, Run and the start and commit of a Transaction go through it, and Check
 * turns SQLite's result codes into exceptions. The rows are copies, so they stay valid after their
 * statement is gone.
 */
#include "common/Database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace seoga {
namespace {

// How long a statement waits for a lock that another connection holds before it fails.
constexpr int kBusyMilliseconds = 2000;

// The type held by the Value picks the bind call. Text and bytes are bound without a copy, so they
// must outlive the statement; the values passed to Query last until it returns.
struct Binder {
    sqlite3_stmt* pStatement;
    int nIndex;

    int operator()(int a_nValue) const { return sqlite3_bind_int(pStatement, nIndex, a_nValue); }
    int operator()(std::int64_t a_lValue) const { return sqlite3_bind_int64(pStatement, nIndex, a_lValue); }
    int operator()(double a_dValue) const { return sqlite3_bind_double(pStatement, nIndex, a_dValue); }
    int operator()(std::string_view a_strText) const {
        // A null pointer would bind NULL.
        const char* text = a_strText.empty() ? "" : a_strText.data();
        return sqlite3_bind_text64(pStatement, nIndex, text, a_strText.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(ByteView a_bytes) const {
        return sqlite3_bind_blob64(pStatement, nIndex, a_bytes.data(), a_bytes.size(), SQLITE_STATIC);
    }
};

// Each cell gets both readings of its column: the text "12" gives 12 and "12", and NULL gives 0
// and an empty text.
Database::Row ReadRow(sqlite3_stmt* a_pStatement) {
    Database::Row row(sqlite3_column_count(a_pStatement));
    for (int column = 0; Database::Cell & cell : row) {
        cell.lNumber = sqlite3_column_int64(a_pStatement, column);
        if (const auto* text = sqlite3_column_text(a_pStatement, column))
            cell.strText.assign(text, text + sqlite3_column_bytes(a_pStatement, column));
        ++column;
    }
    return row;
}

}  // namespace

Database::Transaction::Transaction(Database& a_database) : m_database(a_database) {
    // Takes the write lock at once, so that a competing writer is met here and not halfway through
    // the work.
    m_database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = m_database.m_pConnection.get();
    // Autocommit is off while the transaction is open, as after an exception or a failed commit.
    // SQLite rolls back by itself on some errors, and then nothing is left to undo.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    m_database.Run("COMMIT");
}

Database::Database(const std::string& a_strFile, const char* a_szSchema) : m_pConnection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(a_strFile.c_str(), &connection);
    // Owned before the check: a failed open usually gives a connection too, which holds the
    // message and must be closed.
    m_pConnection.reset(connection);
    Check(result);
    // Folding a log into the file on closing waits for the disk, which would hold up the quit of the app that
    // runs the service; the next open reads the log that is left.
    Check(sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    Check(sqlite3_exec(connection, a_szSchema, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Query(std::string_view a_strSql, Values a_values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_pConnection.get(), a_strSql.data(), int(a_strSql.size()), &statement, nullptr));
    // Finalizes the statement even when a binding or a step throws. Parameters are numbered from
    // 1, hence the increment before use below.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    for (int index = 0; const Value& value : a_values) Check(std::visit(Binder{statement, ++index}, value));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(result);
    return rows;
}

std::optional<Database::Row> Database::First(std::string_view a_strSql, Values a_values) {
    std::vector<Row> rows = Query(a_strSql, a_values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

int Database::Run(std::string_view a_strSql, Values a_values) {
    Query(a_strSql, a_values);
    return sqlite3_changes(m_pConnection.get());
}

Bytes Database::Serialize() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<std::uint8_t, void (*)(void*)> image(sqlite3_serialize(m_pConnection.get(), "main", &size, 0),
                                                               sqlite3_free);
    if (!image) throw std::runtime_error("SQLite: the database cannot be serialized");
    return {image.get(), image.get() + size};
}

// SQLITE_DONE is how a statement that has run to its end reports success.
void Database::Check(int a_nResult) const {
    if (a_nResult != SQLITE_OK && a_nResult != SQLITE_DONE)
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(m_pConnection.get()));
}

}  // namespace seoga
