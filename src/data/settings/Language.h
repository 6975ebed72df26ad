#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace seoga {

/// The string table: user-visible texts and address templates by key. The first read loads it, on the main thread,
/// and throws when the resource is missing or malformed; after that any thread may read.
class Language {
public:
    static inline bool DEBUG_MODE = false;

    /// Empty for a missing key.
    static std::string GetString(std::string_view a_strKey);
    /// The first language's text from the table that ships with the program, read without a Platform and without
    /// the preferences: for what must be said before the data folder may be opened. Empty when it cannot be read.
    static std::string GetShippedString(std::string_view a_strKey);
    /// Settles the language and loads its table, unless that is loaded and no reload is asked for.
    static void Init(bool a_bReload);

    /// The index of the language. Setting another one stores it, and the next read loads its table.
    static int LANGUAGE_TYPE();
    static void SetLanguageType(int a_nType);

    /// "ko"
    static std::string_view LANGUAGE_PREFIX();
    static std::string LANGUAGE_NAME();
    static const std::vector<std::string>& LANGUAGE_NAMES();

    /// Patterns for DateTime::Format.
    static std::string_view DATE_FORMAT();
    static std::string_view TIME_FORMAT();
    static std::string DATETIME_FORMAT();
};

}  // namespace seoga
