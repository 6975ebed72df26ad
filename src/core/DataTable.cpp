/*
 * Holds query results as rows that map column names to typed cells. AddRow pairs values with
 * Columns by position, and the number readers go through Text, so a cell holding 12 and one
 * holding "12" read alike.
 */
#include "core/DataTable.h"

#include <stdexcept>

#include "core/HString.h"

namespace seoga {

const DataValue& DataRow::Item(std::string_view a_strColumn) const {
    // Static, so the reference returned for a missing column stays valid after the call.
    static const DataValue kNull;
    const auto found = m_dicValues.find(a_strColumn);
    return found == m_dicValues.end() ? kNull : found->second;
}

void DataRow::SetItem(std::string a_strColumn, DataValue a_value) {
    // A repeated name replaces the earlier value, so of two equal column names the last wins.
    m_dicValues.insert_or_assign(std::move(a_strColumn), std::move(a_value));
}

std::string DataRow::Text(std::string_view a_strColumn) const {
    struct TextForm {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(int a_nValue) const { return HString::ToItoa(a_nValue); }
        std::string operator()(double a_dValue) const { return HString::ToDtoa(a_dValue); }
        std::string operator()(const std::string& a_strValue) const { return a_strValue; }
        std::string operator()(const Bytes& a_bytes) const { return std::string(AsText(a_bytes)); }
    };
    return std::visit(TextForm(), Item(a_strColumn));
}

int DataRow::Int(std::string_view a_strColumn) const {
    return HString::ToAtoi(Text(a_strColumn));
}

float DataRow::Float(std::string_view a_strColumn) const {
    return HString::ToAtof(Text(a_strColumn));
}

void DataTable::AddRow(std::vector<DataValue> a_ltValues) {
    // Checked before the row is added, so a throw leaves Rows unchanged.
    if (a_ltValues.size() != Columns.size())
        throw std::out_of_range("The number of values in the row must match the number of column");
    DataRow& row = Rows.emplace_back();
    for (std::size_t i = 0; i < Columns.size(); ++i) row.SetItem(Columns[i], std::move(a_ltValues[i]));
}

}  // namespace seoga
