#pragma once

#include <string>
#include <vector>

#include "pack/Source.h"

namespace seoga::pack {

struct CsvRow {
    Place place;
    /// Without the empty cells at the end.
    std::vector<std::string> ltCells;
};

/// The rows of a UTF-8 CSV file. Blank rows are left out, and so are headers and remarks: rows that begin with "#".
std::vector<CsvRow> ReadCsv(const fs::path& a_file);

struct Column {
    enum class Kind { Text, Number };

    std::string_view strName;
    Kind kind = Kind::Text;
    /// What a text must match as a whole; anything when empty.
    std::string_view strPattern;
};

/// A whole number that is not negative.
constexpr Column Number(std::string_view a_strName) {
    return {a_strName, Column::Kind::Number};
}

/// A row that fits its table's columns.
struct Record {
    Place place;
    std::vector<std::pair<Column, std::string>> ltCells;

    bool Has(std::string_view a_strColumn) const;
    const std::string& Text(std::string_view a_strColumn) const;
    int Int(std::string_view a_strColumn) const;
};

/// A file that is missing is an empty table.
std::vector<Record> ReadTable(const fs::path& a_file, const std::vector<Column>& a_ltColumns);

/// Fails when the cell holds an opening or closing tag of that name: the app's tag text knows no escaping.
void ForbidTag(const Place& a_place, std::string_view a_strCell, std::string_view a_strTag);

}  // namespace seoga::pack
