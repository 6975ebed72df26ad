#include "platform/Preferences.h"

#include <condition_variable>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <variant>

#include <sqlite3.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/internal/Handle.h"
#include "platform/internal/Service.h"

namespace seoga::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;
using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

constexpr char kSetUp[] = R"(
    PRAGMA busy_timeout = 1000;
    PRAGMA synchronous = NORMAL;
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS preference (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
)";

std::string ColumnText(sqlite3_stmt* a_pRow, int a_nColumn) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(a_pRow, a_nColumn));
    return text ? std::string(text, sqlite3_column_bytes(a_pRow, a_nColumn)) : "";
}

Value ColumnValue(sqlite3_stmt* a_pRow, int a_nColumn) {
    switch (sqlite3_column_type(a_pRow, a_nColumn)) {
        case SQLITE_INTEGER: return sqlite3_column_int(a_pRow, a_nColumn);
        case SQLITE_FLOAT: return float(sqlite3_column_double(a_pRow, a_nColumn));
        default: return ColumnText(a_pRow, a_nColumn);
    }
}

void Bind(sqlite3_stmt* a_pStatement, int a_nIndex, const Value& a_value) {
    if (const auto* text = std::get_if<std::string>(&a_value))
        sqlite3_bind_text64(a_pStatement, a_nIndex, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    else if (const auto* real = std::get_if<float>(&a_value))
        sqlite3_bind_double(a_pStatement, a_nIndex, *real);
    else
        sqlite3_bind_int(a_pStatement, a_nIndex, std::get<int>(a_value));
}

/// Folds the log of the store into its file on a thread of its own, through a connection of its own, so that a write
/// never waits for the disk: a fold writes the file and waits until the disk has it, which can take tens of
/// milliseconds, and SQLite would otherwise do it inside the write that fills the log.
class LogFolding {
public:
    /// Pages of the log before it is folded in, as SQLite's own default.
    static constexpr int kPagesBeforeFold = 1000;
    /// A log can be folded in whole only once the fold has caught up with the writes; writes that come faster than
    /// the disk takes them fold it in themselves past this many pages, so that it stays bounded.
    static constexpr int kMostPages = 4 * kPagesBeforeFold;

    explicit LogFolding(std::string a_strPath) : m_strPath(std::move(a_strPath)), m_thread([this] { Run(); }) {}
    ~LogFolding() {
        {
            const std::scoped_lock lock(m_mutex);
            m_bQuit = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    LogFolding(const LogFolding&) = delete;
    LogFolding& operator=(const LogFolding&) = delete;

    /// Takes over from SQLite's own folding on that connection.
    void Watch(sqlite3* a_pDatabase) { sqlite3_wal_hook(a_pDatabase, &LogFolding::OnCommit, this); }

private:
    static int OnCommit(void* a_pFolding, sqlite3* a_pDatabase, const char* /*a_strName*/, int a_nPages) {
        if (a_nPages >= kMostPages)
            sqlite3_wal_checkpoint_v2(a_pDatabase, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        else if (a_nPages >= kPagesBeforeFold)
            static_cast<LogFolding*>(a_pFolding)->Ask();
        return SQLITE_OK;
    }

    void Ask() {
        {
            const std::scoped_lock lock(m_mutex);
            m_bAsked = true;
        }
        m_wake.notify_one();
    }

    void Run() {
        Handle<sqlite3, sqlite3_close> database;
        std::unique_lock lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [this] { return m_bAsked || m_bQuit; });
            if (m_bQuit) return;
            m_bAsked = false;
            lock.unlock();
            if (!database) {
                sqlite3* opened = nullptr;
                sqlite3_open_v2(m_strPath.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
                database.reset(opened);
                // A connection knows that the file keeps a log only once it has read it.
                sqlite3_exec(database.get(), "PRAGMA journal_mode", nullptr, nullptr, nullptr);
            }
            // Passive: the writes go on meanwhile, and whatever this pass leaves is folded by the next.
            if (sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) !=
                SQLITE_OK)
                database.reset();
            lock.lock();
        }
    }

    const std::string m_strPath;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bAsked = false;
    bool m_bQuit = false;
    std::thread m_thread;
};

/// Reads come from memory. A change that the disk refuses holds for this run and is tried again with the next write.
class Store {
public:
    Store() {
        int result = Load();
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
            SetAside();
            for (const auto& [key, value] : m_values) m_unsavedKeys.insert(key);
            result = Load();
        }
        if (result != SQLITE_OK) Log::Warning("Cannot open the preferences: {}", sqlite3_errstr(result));
        Save();
    }

    std::optional<Value> Find(std::string_view a_strKey) {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_values.find(a_strKey);
        return found == m_values.end() ? std::nullopt : std::optional(found->second);
    }

    void Set(std::string_view a_strKey, Value a_value) {
        const std::scoped_lock lock(m_mutex);
        const auto [entry, added] = m_values.try_emplace(std::string(a_strKey));
        if (added || entry->second != a_value) m_unsavedKeys.insert(entry->first);
        entry->second = std::move(a_value);
        Save();
    }

    void Remove(std::string_view a_strKey) {
        const std::scoped_lock lock(m_mutex);
        if (m_values.erase(std::string(a_strKey))) m_unsavedKeys.emplace(a_strKey);
        Save();
    }

    void Hold() {
        const std::scoped_lock lock(m_mutex);
        ++m_nHolds;
    }

    void Release() {
        const std::scoped_lock lock(m_mutex);
        if (--m_nHolds == 0) Save();
    }

    void RemoveAll() {
        const std::scoped_lock lock(m_mutex);
        for (const auto& [key, value] : m_values) m_unsavedKeys.insert(key);
        m_values.clear();
        Save();
    }

private:
    int Load() {
        int result = OpenForWriting();
        // A store that cannot be written (a read-only or full folder) is still read, so that the run knows what was
        // stored, with its log where that can be read. Changes hold for the run and are tried again with each write.
        const int primary = result & 0xFF;
        if (primary != SQLITE_OK && primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB && Files::Exists(m_strPath)) {
            Log::Warning("The preferences cannot be written: {}", sqlite3_errmsg(m_pDatabase.get()));
            result = OpenAsItStands();
        }
        if (result != SQLITE_OK) return result;

        const Statement rows = Prepare("SELECT key, value FROM preference");
        if (!rows) return sqlite3_errcode(m_pDatabase.get());
        while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
            m_values[ColumnText(rows.get(), 0)] = ColumnValue(rows.get(), 1);
        return result == SQLITE_DONE ? SQLITE_OK : result;
    }

    int OpenForWriting() {
        m_bAsItStands = false;
        // Closing folds the log into the file, so that a later start in a folder that cannot be written, which may
        // not be able to read the log, still finds everything in the file.
        const int result = Open(m_strPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (result != SQLITE_OK) return result;
        const int setUp = sqlite3_exec(m_pDatabase.get(), kSetUp, nullptr, nullptr, nullptr);
        m_folding.Watch(m_pDatabase.get());
        return setUp;
    }

    /// For a folder in which nothing can be written. A log that a kill left beside the file is read with it where it
    /// can be; else the file is read as it stands, without the log.
    int OpenAsItStands() {
        m_bAsItStands = true;
        if (Open(m_strPath, SQLITE_OPEN_READONLY) == SQLITE_OK &&
            sqlite3_exec(m_pDatabase.get(), "SELECT count(*) FROM preference", nullptr, nullptr, nullptr) == SQLITE_OK)
            return SQLITE_OK;
        std::string uri = "file:";
        for (const char letter : m_strPath) {
            if (letter == '%' || letter == '?' || letter == '#')
                uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
            else
                uri += letter;
        }
        return Open(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }

    int Open(const std::string& a_strName, int a_nFlags) {
        m_pDatabase.reset();
        sqlite3* database = nullptr;
        const int result = sqlite3_open_v2(a_strName.c_str(), &database, a_nFlags, nullptr);
        m_pDatabase.reset(database);
        return result;
    }

    void SetAside() {
        // Closing would otherwise fold the log into the damaged file and delete it.
        if (m_pDatabase) sqlite3_db_config(m_pDatabase.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        m_pDatabase.reset();
        std::string aside = m_strPath + ".damaged";
        for (int number = 2; Files::Exists(aside); ++number) aside = fmt::format("{}.damaged{}", m_strPath, number);
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::rename(m_strPath + suffix, aside + suffix, ignored);
        Log::Warning("The preferences are damaged and were set aside as {}", aside);
    }

    void Save() {
        if (m_unsavedKeys.empty() || m_nHolds > 0) return;
        // There may be room again.
        if (m_bAsItStands && OpenForWriting() != SQLITE_OK) OpenAsItStands();
        bool saved = Execute("BEGIN IMMEDIATE");
        for (const std::string& key : m_unsavedKeys) saved = saved && SaveKey(key);
        if (saved && Execute("COMMIT")) return m_unsavedKeys.clear();

        Log::Warning("Cannot save the preferences: {}", sqlite3_errmsg(m_pDatabase.get()));
        Execute("ROLLBACK");
    }

    bool SaveKey(const std::string& a_strKey) {
        const auto found = m_values.find(a_strKey);
        if (found == m_values.end()) return Execute("DELETE FROM preference WHERE key = ?", {a_strKey});
        return Execute("REPLACE INTO preference VALUES (?, ?)", {a_strKey, found->second});
    }

    bool Execute(const char* a_strSql, std::initializer_list<Value> a_arguments = {}) {
        const Statement statement = Prepare(a_strSql);
        if (!statement) return false;
        int index = 0;
        for (const Value& argument : a_arguments) Bind(statement.get(), ++index, argument);
        return sqlite3_step(statement.get()) == SQLITE_DONE;
    }

    Statement Prepare(const char* a_strSql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_pDatabase.get(), a_strSql, -1, &statement, nullptr);
        return Statement(statement);
    }

    const std::string m_strPath = Platform::DataFolder() / "preferences.db";
    std::mutex m_mutex;
    Handle<sqlite3, sqlite3_close> m_pDatabase;
    /// Ends before the connection, whose closing folds in what is left.
    LogFolding m_folding{m_strPath};
    /// Opened read-only, without its log.
    bool m_bAsItStands = false;
    std::map<std::string, Value, std::less<>> m_values;
    std::set<std::string> m_unsavedKeys;
    /// Of the SavedTogether that live; the changes wait for the last.
    int m_nHolds = 0;
};

template <class T>
T Get(std::string_view a_strKey, T a_default) {
    std::optional<Value> value = Service<Store>().Find(a_strKey);
    T* typed = value ? std::get_if<T>(&*value) : nullptr;
    return std::move(typed ? *typed : a_default);
}

}  // namespace

int GetInt(std::string_view a_strKey, int a_nDefault) {
    return Get(a_strKey, a_nDefault);
}

float GetFloat(std::string_view a_strKey, float a_fDefault) {
    return Get(a_strKey, a_fDefault);
}

std::string GetString(std::string_view a_strKey, std::string_view a_strDefault) {
    return Get(a_strKey, std::string(a_strDefault));
}

void SetInt(std::string_view a_strKey, int a_nValue) {
    Service<Store>().Set(a_strKey, a_nValue);
}

void SetFloat(std::string_view a_strKey, float a_fValue) {
    Service<Store>().Set(a_strKey, a_fValue);
}

void SetString(std::string_view a_strKey, std::string_view a_strValue) {
    Service<Store>().Set(a_strKey, std::string(a_strValue));
}

bool Has(std::string_view a_strKey) {
    return Service<Store>().Find(a_strKey).has_value();
}

void Remove(std::string_view a_strKey) {
    Service<Store>().Remove(a_strKey);
}

void RemoveAll() {
    Service<Store>().RemoveAll();
}

SavedTogether::SavedTogether() {
    Service<Store>().Hold();
}

SavedTogether::~SavedTogether() {
    Service<Store>().Release();
}

}  // namespace seoga::Preferences
