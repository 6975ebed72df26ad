#pragma once

#include "pack/Csv.h"

namespace seoga::pack {

/// A scene of the story game or a table of the novel, as the tag text that the app reads.
struct Sheet {
    Place place;
    std::string strName;
    std::string strText;
    /// Its rows, without the column that names the sheet.
    std::vector<CsvRow> ltRows;
};

/// "X.csv" is the one sheet X. In "X.sheets.csv" a first column names the sheet of each row.
std::vector<Sheet> ReadSheets(const fs::path& a_file);

}  // namespace seoga::pack
