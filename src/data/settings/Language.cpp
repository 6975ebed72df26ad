/*
 * Keeps one language's texts in memory and answers lookups by key. A single StringTable holds the
 * run's chosen type, its entries and whether they are loaded. SetLanguageType stores a choice and
 * marks the entries as outdated; the next GetString then has Init settle the language and read its
 * table. GetShippedString goes around this state and parses the installed file at each call.
 */
#include "data/settings/Language.h"

#include <array>
#include <map>
#include <stdexcept>

#include <pugixml.hpp>

#include "core/HString.h"
#include "core/Xml.h"
#include "engine/PerRun.h"
#include "engine/Resources.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace seoga {
namespace {

struct LanguageInfo {
    std::string_view strPrefix;
    /// The key of its display name.
    std::string_view strNameKey;
    std::string_view strDateFormat;
    std::string_view strTimeFormat;
};

constexpr std::array kLanguages{LanguageInfo{"ko", "korean", "yyyy-MM-dd", "HH:mm:ss"}};
constexpr int kUnset = -1;
constexpr int kKorean = 0;
constexpr int kEnglish = 1;
constexpr std::string_view kTypeKey = "LANGUAGE_TYPE";

using Entries = std::map<std::string, std::string, std::less<>>;

struct StringTable {
    int nLanguageType = kUnset;
    bool bLoaded = false;
    Entries dicItems;
    std::vector<std::string> ltLanguageNames;
};

bool IsShipped(int a_nType) {
    return 0 <= a_nType && a_nType < std::ssize(kLanguages);
}

// A type without a row, such as 1 while row 0 is the only one, falls back to Korean here, so the
// prefix and formats work even before Init corrects the type.
const LanguageInfo& CurrentLanguage() {
    const int type = Language::LANGUAGE_TYPE();
    return kLanguages[IsShipped(type) ? type : kKorean];
}

/// The language's string table among the resources, without its ending.
std::string TablePath(std::string_view a_strPrefix) {
    return fmt::format("String/{}_strings", a_strPrefix);
}

std::string Unescape(std::string_view a_strValue) {
    HString value(a_strValue);
    value.Replace("\\n", "\n");
    value.Replace("&lt;", "<");
    value.Replace("&gt;", ">");
    // Must come last: "&amp;lt;" then ends as "&lt;". Decoded first, it would be turned into "<"
    // by the replacement of "&lt;".
    value.Replace("&amp;", "&");
    return std::move(value).String();
}

Entries ParseEntries(const std::string& a_strText, const std::string& a_strPath) {
    pugi::xml_document document;
    // Empty text gives a null node, whose name is empty, so it fails the check below just as a
    // wrong root does.
    const pugi::xml_node resources = a_strText.empty() ? pugi::xml_node() : Xml::Parse(document, a_strText);
    if (resources.name() != std::string_view("resources"))
        throw std::runtime_error("the resource " + a_strPath + " is missing, or is no string table");

    Entries entries;
    for (const pugi::xml_node& entry : resources) {
        // Passes over children without attributes, such as comments.
        if (!entry.first_attribute()) continue;
        const std::string key = entry.attribute("name").value();
        // emplace keeps the first of two entries with the same key; the later one is only logged.
        if (!entries.emplace(key, Unescape(Xml::InnerText(entry))).second) Log::Info("language : exist key => {}", key);
    }
    if (Language::DEBUG_MODE)
        Log::Info("Init Xml : {} nodes, {} loaded", std::distance(resources.begin(), resources.end()), entries.size());
    return entries;
}

Entries LoadEntries(const std::string& a_strPath) {
    const std::string text = Resources::LoadText(a_strPath).value_or("");
    if (Language::DEBUG_MODE) Log::Info("Init Xml : {} bytes", text.size());
    return ParseEntries(text, a_strPath);
}

}  // namespace

std::string Language::GetString(std::string_view a_strKey) {
    const StringTable& table = PerRun<StringTable>();
    if (!table.bLoaded) Init(false);
    const auto found = table.dicItems.find(a_strKey);
    if (found != table.dicItems.end()) return found->second;
    Log::Warning("The string table has no {}", a_strKey);
    return "";
}

std::string Language::GetShippedString(std::string_view a_strKey) {
    const std::string path = TablePath(kLanguages[kKorean].strPrefix);
    const auto file = Files::ReadText(Platform::InstallFolder() / "resources" / (path + ".xml"));
    try {
        const Entries entries = ParseEntries(file.value_or(""), path);
        const auto found = entries.find(a_strKey);
        return found == entries.end() ? "" : found->second;
    } catch (const std::exception&) {
        return "";
    }
}

void Language::Init(bool a_bReload) {
    // On an English device without a stored choice this sets type 1; the next line finds no row 1
    // and sets 0, so the Korean table is loaded.
    if (Preferences::GetInt(kTypeKey, kUnset) < 0) SetLanguageType(Device::Language() == "en" ? kEnglish : kKorean);
    if (!IsShipped(LANGUAGE_TYPE())) SetLanguageType(kKorean);

    StringTable& table = PerRun<StringTable>();
    if (table.bLoaded && !a_bReload) return;
    // When loading throws, the flag and the former entries stay as they were, so a table not yet
    // loaded is tried again at the next read.
    table.dicItems = LoadEntries(TablePath(LANGUAGE_PREFIX()));
    table.bLoaded = true;
}

int Language::LANGUAGE_TYPE() {
    const int type = PerRun<StringTable>().nLanguageType;
    return type >= 0 ? type : Preferences::GetInt(kTypeKey, kKorean);
}

void Language::SetLanguageType(int a_nType) {
    StringTable& table = PerRun<StringTable>();
    // Compares with this run's value, not the stored one: the first call of a run with a type
    // other than -1 writes the preference and outdates the table even if the same type was stored.
    if (a_nType == table.nLanguageType) return;
    Preferences::SetInt(kTypeKey, a_nType);
    table.nLanguageType = a_nType;
    table.bLoaded = false;
}

std::string_view Language::LANGUAGE_PREFIX() {
    return CurrentLanguage().strPrefix;
}

std::string Language::LANGUAGE_NAME() {
    return GetString(CurrentLanguage().strNameKey);
}

const std::vector<std::string>& Language::LANGUAGE_NAMES() {
    std::vector<std::string>& names = PerRun<StringTable>().ltLanguageNames;
    if (names.empty())
        for (const LanguageInfo& language : kLanguages) names.push_back(GetString(language.strNameKey));
    return names;
}

std::string_view Language::DATE_FORMAT() {
    return CurrentLanguage().strDateFormat;
}

std::string_view Language::TIME_FORMAT() {
    return CurrentLanguage().strTimeFormat;
}

std::string Language::DATETIME_FORMAT() {
    return fmt::format("{} {}", DATE_FORMAT(), TIME_FORMAT());
}

}  // namespace seoga
