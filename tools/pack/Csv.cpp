/*
 * Parses CSV in two stages. ReadCsv strips carriage returns and the byte order mark, then cuts
 * rows off the front of one string_view, which TakeRow, TakeCell and the Take helpers share and
 * shorten as they read. ReadTable fits those rows to a list of columns and checks the cells. Bad
 * input ends the read through Fail, with the place of the row. Record finds a cell by its column's
 * name.
 */
#include "pack/Csv.h"

#include <algorithm>

#include <re2/re2.h>

#include "common/Text.h"
#include "platform/Files.h"
#include "platform/Utf8.h"

namespace seoga::pack {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Take(std::string_view& a_strRest, std::string_view a_strPrefix) {
    if (!a_strRest.starts_with(a_strPrefix)) return false;
    a_strRest.remove_prefix(a_strPrefix.size());
    return true;
}

// Leaves the stop itself unread. With no stop left, find_first_of gives npos and the whole rest is
// taken.
std::string_view TakeUntil(std::string_view& a_strRest, std::string_view a_strStops) {
    const std::string_view taken = a_strRest.substr(0, a_strRest.find_first_of(a_strStops));
    a_strRest.remove_prefix(taken.size());
    return taken;
}

std::string TakeCell(std::string_view& a_strRest, const Place& a_place) {
    if (!Take(a_strRest, "\"")) return std::string(TakeUntil(a_strRest, ",\n"));

    std::string cell;
    while (true) {
        // For "a""b" the first pass takes a, finds two quotation marks and adds one; the second
        // takes b, finds a single mark and returns a"b. Commas and line breaks in between are
        // plain text.
        cell += TakeUntil(a_strRest, "\"");
        if (!Take(a_strRest, "\"")) Fail(a_place, "a quotation mark is never closed");
        if (!Take(a_strRest, "\"")) return cell;
        cell += '"';
    }
}

CsvRow TakeRow(std::string_view& a_strRest, const Place& a_place) {
    CsvRow row{a_place};
    // A comma promises another cell, so "a,b," gives a, b and an empty one, which the trimming
    // below removes.
    do {
        const std::string& cell = row.ltCells.emplace_back(TakeCell(a_strRest, a_place));
        // Bytes that are not valid UTF-8 do not come back the same from decoding and encoding.
        if (Utf8::Encode(Utf8::Decode(cell)) != cell) Fail(a_place, "the text is not UTF-8");
    } while (Take(a_strRest, ","));
    if (!Take(a_strRest, "\n") && !a_strRest.empty()) Fail(a_place, "text follows a closing quotation mark");

    while (!row.ltCells.empty() && row.ltCells.back().empty()) row.ltCells.pop_back();
    return row;
}

void CheckCell(const Place& a_place, const Column& a_column, const std::string& a_strCell) {
    // A cell that does not parse counts as -1 and so fails like a negative number.
    if (a_column.kind == Column::Kind::Number && ParseExactly<int>(a_strCell).value_or(-1) < 0)
        Fail(a_place, "{} must be a whole number from 0 up, not \"{}\"", a_column.strName, a_strCell);
    if (!a_column.strPattern.empty() && !RE2::FullMatch(a_strCell, std::string(a_column.strPattern)))
        Fail(a_place, "{} must match {}, and \"{}\" does not", a_column.strName, a_column.strPattern, a_strCell);
}

auto FindCell(const Record& a_record, std::string_view a_strColumn) {
    return std::ranges::find(a_record.ltCells, a_strColumn, [](const auto& a_cell) { return a_cell.first.strName; });
}

}  // namespace

std::vector<CsvRow> ReadCsv(const fs::path& a_file) {
    std::string text(AsText(ReadSource(a_file)));
    std::erase(text, '\r');
    std::string_view rest = text;
    Take(rest, kByteOrderMark);

    std::vector<CsvRow> rows;
    // Blank rows and remarks are counted too. A line break inside quotation marks does not start a
    // new number, so this counts rows, not lines.
    for (int number = 1; !rest.empty(); ++number) {
        CsvRow row = TakeRow(rest, {a_file, number});
        if (!row.ltCells.empty() && !row.ltCells.front().starts_with('#')) rows.push_back(std::move(row));
    }
    return rows;
}

bool Record::Has(std::string_view a_strColumn) const {
    return FindCell(*this, a_strColumn) != ltCells.end();
}

const std::string& Record::Text(std::string_view a_strColumn) const {
    const auto cell = FindCell(*this, a_strColumn);
    if (cell == ltCells.end()) Fail(place, "the table has no column {}", a_strColumn);
    return cell->second;
}

int Record::Int(std::string_view a_strColumn) const {
    // Meant for Number columns, which ReadTable has already proved to parse. For other text,
    // value() throws when it is no integer.
    return ParseExactly<int>(Text(a_strColumn)).value();
}

std::vector<Record> ReadTable(const fs::path& a_file, const std::vector<Column>& a_ltColumns) {
    std::vector<Record> records;
    if (!Files::Exists(a_file)) return records;

    for (CsvRow& row : ReadCsv(a_file)) {
        if (row.ltCells.size() > a_ltColumns.size())
            Fail(row.place, "the row has {} cells, the table {} columns", row.ltCells.size(), a_ltColumns.size());
        // Brings back the empty cells that TakeRow trimmed, so that each column has its cell.
        row.ltCells.resize(a_ltColumns.size());

        Record& record = records.emplace_back(Record{row.place});
        for (std::size_t index = 0; index < a_ltColumns.size(); ++index) {
            CheckCell(row.place, a_ltColumns[index], row.ltCells[index]);
            record.ltCells.emplace_back(a_ltColumns[index], std::move(row.ltCells[index]));
        }
    }
    return records;
}

void ForbidTag(const Place& a_place, std::string_view a_strCell, std::string_view a_strTag) {
    for (const std::string_view opening : {"<", "</"})
        if (const std::string tag = fmt::format("{}{}>", opening, a_strTag); a_strCell.find(tag) != a_strCell.npos)
            Fail(a_place, "a cell may not hold {}", tag);
}

}  // namespace seoga::pack
