/*
 * Checks the CSV files of the catalogue against a fixed table of groups and joins their records
 * into tagged text. The constructor rejects stray files first, then reads the groups one by one
 * and checks their cells. Text relies on those checks, because it joins the cells without escaping
 * them. The records stay available through Groups, in the order of their rows.
 */
#include "pack/Catalogue.h"

#include "common/Text.h"

namespace seoga::pack {
namespace {

constexpr char kFieldSeparator = '`';

constexpr Column kResNo = Number("ResNo");
constexpr Column kNo = Number("No");
constexpr Column kHero = Number("Hero");
constexpr Column kScene = Number("Scene");
constexpr Column kPrice = Number("Price");
constexpr Column kName{"Name"};
constexpr Column kExtra{"Extra"};

// Must stand before kGroups, which copies it: these globals are initialised from top to bottom.
const std::vector<Column> kShopColumns = {
    kResNo,        kNo,           kHero, kName, kPrice, Number("LovePoints"), Number("Attraction"),
    {"Reserved1"}, {"Reserved2"}, kExtra};
const std::vector<Column> kCallColumns = {
    kResNo, kNo, kHero, kScene, Number("FirstLine"), Number("LastLine"), Number("Actor1"), Number("Actor2")};

// The order of the columns is that of the cells in a CSV row and of the fields in the text, so
// moving one changes both formats. The first column is the record's number, unique within its
// group.
const std::map<std::string, std::vector<Column>> kGroups = {
    {"goldevent", {kResNo, kNo, kName, Number("Gold"), Number("LimitType"), Number("LimitCount"), kExtra}},
    {"eventbanner", {kResNo, kNo, kName, Number("Platform"), {"Params"}}},
    {"heroinfo", {kResNo, kHero, kName, Number("HappyPoints"), Number("SadPoints"), Number("LastScene")}},
    {"substory", {kResNo, kNo, kHero, kName, {"Info"}, kPrice, kExtra, Number("Tab")}},
    {"dressshopitems", kShopColumns},
    {"voiceshopitems", kShopColumns},
    {"dresssetitems", kShopColumns},
    {"voicesetitems", kShopColumns},
    {"illustitems",
     {kResNo,
      kNo,
      kName,
      {"Picture"},
      Number("Type"),
      Number("KakaoStoryEvent"),
      Number("TwitterEvent"),
      Number("FacebookEvent")}},
    {"hintitems", {kResNo, kNo, kHero, kScene, Number("Line"), kPrice}},
    {"illuansweritems", {kResNo, kNo, kHero, kScene, Number("Line"), Number("Answer"), kPrice, Number("Illust")}},
    {"checkendingitems",
     {kResNo, kNo, kHero, kScene, Number("CheckLine"), Number("HappyLine"), Number("BadLine"), Number("NormalLine")}},
    {"episodetextitems", {kResNo, kScene, kHero, Number("Type"), {"Title"}, {"Voice"}}},
    {"ingamecallitems", kCallColumns},
    {"ingamemessageitems", kCallColumns},
    {"promotionpopupitems", {kResNo, kNo, kName, Number("Item"), Number("Action"), kExtra}},
    {"scenepromotionitems", {kNo, kHero, kScene, Number("When"), kName, Number("Action"), Number("Item")}},
};

void CheckFields(const Record& a_record) {
    for (const auto& [column, cell] : a_record.ltCells) {
        if (cell.find(kFieldSeparator) != cell.npos) Fail(a_record.place, "{} may not hold a backtick", column.strName);
        ForbidTag(a_record.place, cell, "item");
        // The groups share one text, so a cell may hold the tag of no group, not just not its own.
        for (const auto& group : kGroups) ForbidTag(a_record.place, cell, group.first);
    }
}

std::string LineOf(const Record& a_record) {
    std::string line;
    // The cells 7, nothing and x give 7, two backticks and x: an empty cell keeps its place.
    // Removing the last separator needs at least one cell, which the column lists guarantee.
    for (const auto& cell : a_record.ltCells) line += cell.second + kFieldSeparator;
    line.pop_back();
    return line;
}

}  // namespace

Catalogue::Catalogue(const fs::path& a_folder) {
    for (const fs::path& file : ListFolder(a_folder))
        if (file.extension() != ".csv" || !kGroups.contains(file.stem())) Fail(file, "is not a group of the catalogue");

    for (const auto& [group, columns] : kGroups) {
        // Made afresh for each group, so two groups may use the same number.
        UniqueNames numbers("number");
        // A group without a file still gets its entry here, so Text writes a tag for it too.
        m_dicGroups[group] = ReadTable(a_folder / (group + ".csv"), columns);
        for (const Record& record : m_dicGroups[group]) {
            CheckFields(record);
            numbers.Claim(record.ltCells.front().second, record.place);
        }
    }
}

std::string Catalogue::Text() const {
    std::string text;
    for (const auto& [group, records] : m_dicGroups) {
        std::string items = "\n";
        for (const Record& record : records) items += Tag("item", LineOf(record)) + '\n';
        text += Tag(group, items) + '\n';
    }
    return text;
}

}  // namespace seoga::pack
