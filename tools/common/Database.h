#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Bytes.h"

struct sqlite3;

namespace seoga {

/// An SQLite connection for the tools, where a failed statement ends the job: it throws std::runtime_error.
/// One thread at a time.
class Database {
public:
    using Value = std::variant<int, std::int64_t, double, std::string_view, ByteView>;
    using Values = std::initializer_list<Value>;

    struct Cell {
        std::int64_t lNumber = 0;
        std::string strText;

        int Int() const { return static_cast<int>(lNumber); }
    };
    using Row = std::vector<Cell>;

    /// Undoes what was done during its life, unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& a_database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& m_database;
    };

    static constexpr const char* kInMemory = ":memory:";

    /// Opens or creates the file and runs the statements that set it up.
    Database(const std::string& a_strFile, const char* a_szSchema);

    /// Runs one statement, with a value for each of its parameters.
    std::vector<Row> Query(std::string_view a_strSql, Values a_values = {});
    std::optional<Row> First(std::string_view a_strSql, Values a_values = {});
    /// Returns how many rows the statement changed.
    int Run(std::string_view a_strSql, Values a_values = {});

    /// The bytes that the database has as a file.
    Bytes Serialize();

private:
    void Check(int a_nResult) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_pConnection;
};

}  // namespace seoga
