#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "core/DataTable.h"

struct sqlite3;
struct sqlite3_stmt;

namespace seoga {

class SqliteException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One database file in the data folder. Each query opens the file, runs one statement and closes it again under the
/// object's lock, so any thread may ask. A query that fails throws SqliteException and leaves the object usable.
class SqliteDatabase {
    struct Release {
        void operator()(sqlite3* a_pConnection) const;
        void operator()(sqlite3_stmt* a_pStatement) const;
    };

public:
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;
    /// Bound as text to the "?" of a statement, in order; none is bound as null.
    using Values = std::vector<std::optional<std::string>>;

    /// Brings the file of that name over from the resource folder when it is missing or older.
    explicit SqliteDatabase(std::string_view a_strName);
    /// Writes the bytes as the file, in place of any that is there.
    SqliteDatabase(std::string_view a_strName, ByteView a_bytes);

    /// False when the file could not be set up; every query is then refused with a log line.
    bool CanExQuery() const { return m_bCanExQuery; }
    const std::filesystem::path& PathDB() const { return m_pathDB; }

    /// Only the first statement of the text runs. None when CanExQuery is false.
    std::optional<DataTable> ExecuteQuery(std::string_view a_strQuery, const Values& a_ltValues = {});
    /// For a statement that returns no rows.
    void ExecuteNonQuery(std::string_view a_strQuery, const Values& a_ltValues = {});
    /// Splits at every ";", also inside a literal.
    void ExecuteScript(std::string_view a_strScript);

    /// The steps of a query, which the three above take by themselves.
    void Open() { Open(m_pathDB); }
    void Open(const std::filesystem::path& a_path);
    bool IsConnectionOpen() const;
    Statement Prepare(std::string_view a_strQuery, const Values& a_ltValues = {});
    static void Finalize(Statement a_statement);
    void Close();

private:
    /// One whole query, with the callback stepping the statement.
    template <class Step>
    void Run(std::string_view a_strQuery, const Values& a_ltValues, Step a_step);

    const std::filesystem::path m_pathDB;
    const bool m_bCanExQuery;
    mutable std::recursive_mutex m_objLock;
    std::unique_ptr<sqlite3, Release> m_pConnection;
};

}  // namespace seoga
