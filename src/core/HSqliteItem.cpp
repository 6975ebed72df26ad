#include "core/HSqliteItem.h"

#include "core/HProcManager.h"
#include "core/HString.h"
#include "platform/Http.h"
#include "platform/Log.h"

namespace seoga {
namespace {

constexpr int kWriteThreadIndex = 0;

std::string StoredForm(std::string_view a_strText) {
    std::string text(a_strText);
    std::erase_if(text, [](char a_c) { return a_c == '"' || a_c == '\''; });
    return Network::Escape(text);
}

std::string FromStoredForm(std::string_view a_strStored) {
    // Unlike in a form, a plus sign stands for itself.
    return Network::UnescapeForm(HString::Replace(a_strStored, "+", "%2B"));
}

void OnSetString(SqliteDatabase& a_database, const SqliteDatabase::Values& a_keyAndValue) {
    // One statement tests and inserts, so that two threads cannot both add the key.
    a_database.ExecuteNonQuery(
        "insert into KeyValueData(Key, Value) select ?1, ?2 where not exists (select 1 from KeyValueData where "
        "Key=?1);",
        a_keyAndValue);
    a_database.ExecuteNonQuery("update KeyValueData set Value=?2 where Key=?1 and Value is not ?2;", a_keyAndValue);
}

}  // namespace

std::string HSqliteItem::GetString(std::string_view a_strKey, std::string_view a_strDefault) const {
    const auto table =
        m_dbItem ? m_dbItem->ExecuteQuery("select Value from KeyValueData where Key=?;", {StoredForm(a_strKey)})
                 : std::nullopt;
    return table && !table->Rows.empty() ? FromStoredForm(table->Item(0).Text("Value")) : std::string(a_strDefault);
}

int HSqliteItem::GetInt(std::string_view a_strKey, int a_nDefault) const {
    return HString::ToAtoi(GetString(a_strKey, HString::ToItoa(a_nDefault)));
}

float HSqliteItem::GetFloat(std::string_view a_strKey, float a_fDefault) const {
    return HString::ToAtof(GetString(a_strKey, HString::ToFtoa(a_fDefault)));
}

bool HSqliteItem::GetBool(std::string_view a_strKey, bool a_bDefault) const {
    return GetInt(a_strKey, a_bDefault) == 1;
}

bool HSqliteItem::SetString(std::string_view a_strKey, std::string_view a_strValue, bool a_bInWorker) {
    const std::string key = StoredForm(a_strKey);
    if (key.empty() || !m_dbItem) return false;

    const SqliteDatabase::Values keyAndValue{key, StoredForm(a_strValue)};
    if (!a_bInWorker) {
        OnSetString(*m_dbItem, keyAndValue);
        return true;
    }
    const auto write = [database = m_dbItem, keyAndValue] {
        try {
            OnSetString(*database, keyAndValue);
        } catch (const SqliteException& failure) {
            Log::Warning("OnSetString => {}", failure.what());
        }
    };
    HProcManager::RunInThread(write, 0, 0, HProcManager::kNoTag, kWriteThreadIndex);
    return true;
}

bool HSqliteItem::SetInt(std::string_view a_strKey, int a_nValue, bool a_bInWorker) {
    return SetString(a_strKey, HString::ToItoa(a_nValue), a_bInWorker);
}

bool HSqliteItem::SetFloat(std::string_view a_strKey, float a_fValue, bool a_bInWorker) {
    return SetString(a_strKey, HString::ToFtoa(a_fValue), a_bInWorker);
}

bool HSqliteItem::SetBool(std::string_view a_strKey, bool a_bValue, bool a_bInWorker) {
    return SetInt(a_strKey, a_bValue, a_bInWorker);
}

}  // namespace seoga
