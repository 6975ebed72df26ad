/*
 * Gathers the service's tables from CSV files and from the catalogue, checks them against each
 * other and writes them as one JSON rulebook. The constructor depends on its order: it reads the
 * tables, copies the settings, adds the catalogue's goods and events, and only then checks numbers
 * and shown prices, which need the merged goods. A breach ends in Fail. Rulebook reads the
 * settings when it is called, so APP_CDN_URL must be set before that.
 */
#include "pack/ServiceTables.h"

#include <sstream>

#include <nlohmann/json.hpp>
#include <re2/re2.h>

#include "common/Text.h"

namespace seoga::pack {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kKeyValueLength = 6;

// Shared with GoodFrom and EventFrom, so that records from the catalogue carry the same names and
// kinds as rows of the tables.
constexpr Column kNo = Number("No");
constexpr Column kName{"Name"};
constexpr Column kPaidIn{.strName = "PaidIn", .strPattern = "gold|pirra"};

/// By file name. The columns are named as the rulebook names them.
const std::map<std::string, std::vector<Column>> kTables = {
    {"settings", {{.strName = "Key", .strPattern = "[A-Z0-9_]+"}, {"Value"}, {"Remark"}}},
    {"rules", {Number("StartGold"), Number("StartPirra"), Number("BannerOffItem")}},
    {"goods", {kNo, kName, Number("Price")}},
    {"grants", {kNo, {.strName = "Grants", .strPattern = R"(\d+( \d+)*)"}}},
    {"episodes", {kNo, kName, Number("Price"), Number("First"), Number("Last")}},
    {"events",
     {kNo,
      kName,
      {"Category"},
      Number("Type"),
      {"Icon"},
      {"Params"},
      Number("Gold"),
      Number("LimitType"),
      Number("LimitCount"),
      Number("Fixed"),
      {"Extra"}}},
    {"coupons",
     {{.strName = "Code", .strPattern = ".+"},
      {.strName = "LastDay", .strPattern = R"((\d{4}-\d\d-\d\d)?)"},
      {"Sender"},
      {"Message"},
      kPaidIn,
      Number("Amount"),
      Number("Days")}},
    {"attendance", {kPaidIn, Number("Amount")}},
    {"offerwalls", {kName, Number("Gold")}},
    {"adverts", {{.strName = "List", .strPattern = "full|quit"}, kNo, kName, {"Picture"}, {"Link"}}},
};

// Keeps the place of the catalogue's record, so that a clash of numbers is reported there.
Record GoodFrom(const Record& a_record, const std::string& a_strPrice) {
    return {a_record.place, {{kNo, a_record.Text("ResNo")}, {Number("Price"), a_strPrice}}};
}

// Fills only part of the columns of "events". JsonWriter writes the cells that a record has, so
// the others, such as "Icon", are absent from these events.
Record EventFrom(const Record& a_record) {
    Record event{a_record.place, {{kNo, a_record.Text("ResNo")}, {{"Category"}, "GoldEvent"}}};
    for (const Column& column : {kName, Number("Gold"), Number("LimitType"), Number("LimitCount")})
        event.ltCells.emplace_back(column, a_record.Text(column.strName));
    return event;
}

// "12 15" gives 12 and 15; the empty iterator stands for the end of the stream.
std::vector<int> GrantsOf(const Record& a_record) {
    std::istringstream numbers(a_record.Text("Grants"));
    return {std::istream_iterator<int>(numbers), {}};
}

/// Turns records into JSON, and "[FILES]" into an address on the way.
struct JsonWriter {
    // Held by reference, so the writer must not outlive the set.
    const FileSet& looseFiles;
    std::string strFilesAddress;

    std::string Resolve(const Place& a_place, const std::string& a_strCell) const {
        // A name runs up to the next space or "<": "[FILES]/a.png</b>" asks for "a.png".
        static const RE2 kFileName(R"(\[FILES\]/([^<\s]*))");
        re2::StringPiece rest(a_strCell);
        // Each match moves rest past itself, so every name in the cell is checked, while a_strCell
        // stays whole for the replacement.
        for (std::string name; RE2::FindAndConsume(&rest, kFileName, &name);)
            if (!looseFiles.contains(name)) Fail(a_place, "there is no file \"{}\"", name);
        return FillPlaceholder(a_strCell, "[FILES]", strFilesAddress);
    }

    Json operator()(const std::vector<Record>& a_ltRecords) const {
        Json list = Json::array();
        for (const Record& record : a_ltRecords) {
            Json& object = list.emplace_back();
            for (const auto& [column, cell] : record.ltCells) {
                // Numbers are written as JSON numbers, not strings; Rulebook relies on this when
                // it compares "No" with an int.
                const bool isNumber = column.kind == Column::Kind::Number;
                object[column.strName] =
                    isNumber ? Json(record.Int(column.strName)) : Json(Resolve(record.place, cell));
            }
        }
        return list;
    }
};

}  // namespace

ServiceTables::ServiceTables(const fs::path& a_folder, const Catalogue& a_catalogue) {
    // An unknown name fails here, so a misspelt table is not passed over in silence.
    for (const fs::path& file : ListFolder(a_folder))
        if (file.extension() != ".csv" || !kTables.contains(file.stem())) Fail(file, "is not a table of the service");
    // Makes an entry for every table, even one without rows, so that the later calls of at find
    // their names.
    for (const auto& [name, columns] : kTables) m_dicTables[name] = ReadTable(a_folder / (name + ".csv"), columns);
    // Rulebook takes the first row alone, so a second one would be lost.
    if (const auto& rules = m_dicTables["rules"]; rules.size() > 1) Fail(rules[1].place, "the rules are one row");

    UniqueNames keys("setting");
    for (const Record& setting : m_dicTables["settings"]) {
        const std::string& key = setting.Text("Key");
        const std::string& value = setting.Text("Value");
        keys.Claim(key, setting.place);
        // size counts bytes, which equals the number of characters for ASCII.
        if ((key == "RES_INFO_KEY" || key == "APP_INFO_KEY") && !value.empty() && value.size() != kKeyValueLength)
            Fail(setting.place, "{} must be {} ASCII characters, or empty", key, kKeyValueLength);
        Set(key, value);
    }

    AddFromCatalogue(a_catalogue);
    CheckNumbers();
    for (const Record& promotion : a_catalogue.Groups().at("promotionpopupitems")) CheckShownPrice(promotion);
}

void ServiceTables::AddFromCatalogue(const Catalogue& a_catalogue) {
    for (const auto& [group, records] : a_catalogue.Groups()) {
        for (const Record& record : records) {
            // A record of "illustitems" that also has a price would be added twice under one
            // number, and CheckNumbers would reject it.
            if (record.Has("Price")) m_dicTables["goods"].push_back(GoodFrom(record, record.Text("Price")));
            // The app adds an illustration to the album by buying it.
            if (group == "illustitems") m_dicTables["goods"].push_back(GoodFrom(record, "0"));
            if (group == "goldevent") m_dicTables["events"].push_back(EventFrom(record));
        }
    }
}

void ServiceTables::CheckNumbers() const {
    // The order matters: grants are checked while items holds only the goods, so a grant cannot
    // name a range of episodes. The ranges are claimed afterwards in the same set, so they cannot
    // reuse the number of a good. Granters need a set of their own, because the granting item is
    // already claimed as a good.
    UniqueNames items("item number"), events("event number"), granters("item number");
    for (const Record& good : m_dicTables.at("goods")) items.Claim(good.Text("No"), good.place);
    for (const Record& event : m_dicTables.at("events")) events.Claim(event.Text("No"), event.place);

    for (const Record& grant : m_dicTables.at("grants")) {
        granters.Claim(grant.Text("No"), grant.place);
        std::vector<int> named = GrantsOf(grant);
        // The item that grants must be for sale too, not just those that it gives.
        named.push_back(grant.Int("No"));
        for (const int item : named)
            if (!items.Contains(std::to_string(item))) Fail(grant.place, "the item {} is not for sale", item);
    }
    for (const Record& range : m_dicTables.at("episodes")) {
        items.Claim(range.Text("No"), range.place);
        // A range of one episode, with First equal to Last, is allowed.
        if (range.Int("First") < 1 || range.Int("First") > range.Int("Last"))
            Fail(range.place, "the episodes must run from First, which is at least 1, up to Last");
    }
}

void ServiceTables::CheckShownPrice(const Record& a_promotion) const {
    std::string shown;
    // A promotion that shows no price has nothing to compare.
    if (!RE2::PartialMatch(a_promotion.Text("Extra"), "<price>(.*)</price>", &shown)) return;
    // Prices are compared as text, so "1,000" does not match 1000.
    for (const Record& good : m_dicTables.at("goods"))
        if (good.Int("No") == a_promotion.Int("Item") && good.Text("Price") != shown)
            Fail(a_promotion.place, "the item costs {}, not {}", good.Text("Price"), shown);
}

std::string ServiceTables::Get(const std::string& a_strKey) const {
    const auto setting = m_dicSettings.find(a_strKey);
    return setting == m_dicSettings.end() ? "" : setting->second;
}

std::string ServiceTables::Rulebook(const FileSet& a_looseFiles) const {
    const JsonWriter toJson{a_looseFiles, Get("APP_CDN_URL")};
    const Json rules = toJson(m_dicTables.at("rules"));
    // The one row of rules becomes the top level of the book, so "StartGold" stands beside
    // "Settings" and "Goods". Without a row the book starts as an empty object.
    Json book = rules.empty() ? Json::object() : rules.front();

    book["Settings"] = m_dicSettings;
    book["Goods"] = toJson(m_dicTables.at("goods"));
    // CheckNumbers has made sure that each granting item is among the goods. Goods without a grant
    // get no "Grants" key.
    for (const Record& grant : m_dicTables.at("grants"))
        for (Json& good : book["Goods"])
            if (good["No"] == grant.Int("No")) good["Grants"] = GrantsOf(grant);
    book["Episodes"] = toJson(m_dicTables.at("episodes"));
    book["Events"] = toJson(m_dicTables.at("events"));
    book["Coupons"] = toJson(m_dicTables.at("coupons"));
    book["Attendance"] = toJson(m_dicTables.at("attendance"));
    book["Offerwalls"] = toJson(m_dicTables.at("offerwalls"));
    book["Adverts"] = toJson(m_dicTables.at("adverts"));
    // The ordered JSON type keeps keys as they were inserted, so the order of the statements above
    // is the order in the text.
    return book.dump(2) + '\n';
}

}  // namespace seoga::pack
