#pragma once

#include <string>
#include <string_view>

namespace seoga {

/// The key-value store in the data folder. A write is saved at once and survives a kill; writing what is already
/// stored touches nothing. A key of another type reads as the default. Any thread.
namespace Preferences {

int GetInt(std::string_view a_strKey, int a_nDefault = 0);
float GetFloat(std::string_view a_strKey, float a_fDefault = 0);
std::string GetString(std::string_view a_strKey, std::string_view a_strDefault = "");

void SetInt(std::string_view a_strKey, int a_nValue);
void SetFloat(std::string_view a_strKey, float a_fValue);
void SetString(std::string_view a_strKey, std::string_view a_strValue);

bool Has(std::string_view a_strKey);
void Remove(std::string_view a_strKey);
void RemoveAll();

/// While one lives, writes are read back at once but saved together when the last one ends, so that a kill leaves
/// all of them or none. Writes of other threads meanwhile wait for it too. Any thread; keep it short.
class SavedTogether {
public:
    SavedTogether();
    ~SavedTogether();
    SavedTogether(const SavedTogether&) = delete;
    SavedTogether& operator=(const SavedTogether&) = delete;
};

}  // namespace Preferences

/// Protected storage for secrets, kept apart for each data folder. Any thread.
namespace Secrets {

/// Empty when there is none.
std::string Get(std::string_view a_strKey);
/// An empty value removes the secret. Writing what is already stored touches nothing.
void Set(std::string_view a_strKey, std::string_view a_strValue);

}  // namespace Secrets
}  // namespace seoga
