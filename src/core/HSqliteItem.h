#pragma once

#include <memory>

#include "core/SqliteDatabase.h"

namespace seoga {

/// The base of the app's stores: one database, and typed access to its table KeyValueData(KeyValueDataNo, Key, Value),
/// which the file must already hold. Keys and values lose their quotes on the way in.
class HSqliteItem {
public:
    virtual ~HSqliteItem() = default;

    /// As the constructors of SqliteDatabase.
    void OnInit(std::string_view a_strName) { m_dbItem = std::make_shared<SqliteDatabase>(a_strName); }
    void OnInit(std::string_view a_strName, ByteView a_bytes) {
        m_dbItem = std::make_shared<SqliteDatabase>(a_strName, a_bytes);
    }
    /// Null before OnInit.
    SqliteDatabase* dbItem() const { return m_dbItem.get(); }

    /// The default is for a missing key; a stored text that is no number reads as 0.
    std::string GetString(std::string_view a_strKey, std::string_view a_strDefault = "") const;
    int GetInt(std::string_view a_strKey, int a_nDefault = 0) const;
    float GetFloat(std::string_view a_strKey, float a_fDefault = 0) const;
    bool GetBool(std::string_view a_strKey, bool a_bDefault = false) const;

    /// False for an empty key. Writes in the worker happen later, in the order asked for.
    bool SetString(std::string_view a_strKey, std::string_view a_strValue, bool a_bInWorker = true);
    bool SetInt(std::string_view a_strKey, int a_nValue, bool a_bInWorker = true);
    bool SetFloat(std::string_view a_strKey, float a_fValue, bool a_bInWorker = true);
    bool SetBool(std::string_view a_strKey, bool a_bValue, bool a_bInWorker = true);

private:
    /// Shared with the writes that are still on their way.
    std::shared_ptr<SqliteDatabase> m_dbItem;
};

}  // namespace seoga
