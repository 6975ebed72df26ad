/*
 * Turns the rows of a CSV file into sheets that hold both the tag text and the cells behind it.
 * ReadSheets finds the sheet of each row, and RowText checks the row before it builds any text, so
 * a row that breaks the rules ends the pack.
 */
#include "pack/Sheets.h"

#include <span>

#include "common/Text.h"
#include "pack/Csv.h"

namespace seoga::pack {
namespace {

// Also sets the widest row, 28 cells. RowText looks names up by the cell's position and relies on
// CheckRow for that bound.
constexpr std::string_view kColumns[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",  "N",
                                         "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "AA", "AB"};

void CheckRow(const Place& a_place, std::span<const std::string> a_cells) {
    if (a_cells.size() > std::size(kColumns)) Fail(a_place, "the row goes on past column AB");
    if (a_cells.size() < 2 || !ParseExactly<int>(a_cells[0]) || !ParseExactly<int>(a_cells[1]))
        Fail(a_place, "columns A and B must be whole numbers; a header row begins with #");

    for (const std::string& cell : a_cells) {
        // Without "<" there can be no tag, which spares most cells 29 searches.
        if (cell.find('<') == cell.npos) continue;
        ForbidTag(a_place, cell, "item");
        for (const std::string_view column : kColumns) ForbidTag(a_place, cell, column);
    }
}

std::string RowText(const Place& a_place, std::span<const std::string> a_cells) {
    CheckRow(a_place, a_cells);
    std::string text;
    // Empty cells write no tag, but the others keep their letters: "1", "0", "", "Hi" gives A, B
    // and D.
    for (std::size_t index = 0; index < a_cells.size(); ++index)
        if (!a_cells[index].empty()) text += Tag(kColumns[index], a_cells[index]);
    return Tag("item", text) + '\n';
}

}  // namespace

std::vector<Sheet> ReadSheets(const fs::path& a_file) {
    const bool namesItsSheets = a_file.stem().extension() == ".sheets";
    std::vector<Sheet> sheets;
    // Added before any row is read, so a file without rows still gives its sheet.
    if (!namesItsSheets) sheets.push_back({a_file, a_file.stem()});

    for (const CsvRow& row : ReadCsv(a_file)) {
        std::span<const std::string> cells = row.ltCells;
        if (namesItsSheets) {
            const std::string& name = cells.front();
            if (name.empty() && sheets.empty()) Fail(row.place, "the first row must name its sheet");
            // An empty or repeated name continues the current sheet. A name that returns after
            // another one starts a new sheet: A, B, A gives three.
            if (!name.empty() && (sheets.empty() || name != sheets.back().strName)) sheets.push_back({row.place, name});
            cells = cells.subspan(1);
        }
        sheets.back().strText += RowText(row.place, cells);
        sheets.back().ltRows.push_back({row.place, {cells.begin(), cells.end()}});
    }
    return sheets;
}

}  // namespace seoga::pack
