#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Bytes.h"

namespace seoga {

/// A cell: null, an integer (its low 32 bits), a float, a text or a blob.
using DataValue = std::variant<std::monostate, int, double, std::string, Bytes>;

/// One row of a query's result, read by column name.
class DataRow {
public:
    /// Null when the row has no such column.
    const DataValue& Item(std::string_view a_strColumn) const;
    void SetItem(std::string a_strColumn, DataValue a_value);

    /// The cell's text form; empty for null.
    std::string Text(std::string_view a_strColumn) const;
    /// The text form as a number; 0 when it is none.
    int Int(std::string_view a_strColumn) const;
    float Float(std::string_view a_strColumn) const;

private:
    std::map<std::string, DataValue, std::less<>> m_dicValues;
};

struct DataTable {
    std::vector<std::string> Columns;
    std::vector<DataRow> Rows;

    /// These two throw std::out_of_range: for a row that is not there, and unless there is one value for each column.
    const DataRow& Item(int a_nRow) const { return Rows.at(a_nRow); }
    void AddRow(std::vector<DataValue> a_ltValues);
};

}  // namespace seoga
