#pragma once

#include <type_traits>

#include "data/TagText.h"

namespace seoga {

/// Fills texts, integers and enumerations from the fields of a catalogue line, in order. The fields that a short line
/// lacks keep the values that the record was made with.
template <class... Fields>
void ReadRecordLine(std::string_view a_strLine, Fields&... a_fields) {
    std::vector<std::string> texts = TagText::Split(a_strLine);

    auto next = texts.begin();
    const auto read = [&next, end = texts.end()]<class Field>(Field& a_field) {
        if (next == end) return;
        if constexpr (std::is_same_v<Field, std::string>)
            a_field = std::move(*next++);
        else
            a_field = Field(HString::ToAtoi(*next++));
    };
    (read(a_fields), ...);
}

/// The resource number of a record whose kind is numbered from a start of its own. Wraps round instead of overflowing.
inline int ResNoFrom(int a_nStart, int a_nNumber) {
    return int(std::int64_t(a_nStart) + a_nNumber);
}

}  // namespace seoga
