#pragma once

#include "core/HString.h"

/// Short forms for reading records and answers.
namespace seoga::TagText {

/// What separates the entries of a list, and the fields of a catalogue line.
inline constexpr std::string_view kBacktick = "`";

/// The first element of that name; empty when there is none.
inline std::string Text(std::string_view a_strText, std::string_view a_strName) {
    return HString::ParsingXml(a_strText, a_strName).String();
}

inline int Int(std::string_view a_strText, std::string_view a_strName, int a_nDefault = 0) {
    return HString::ParsingXml(a_strText, a_strName).ToAtoi(a_nDefault);
}

/// Keeps empty entries, so that there is always at least one.
inline std::vector<std::string> Split(std::string_view a_strList, std::string_view a_strSeparator = kBacktick) {
    return a_strList.empty() ? std::vector<std::string>(1) : HString::ParsingString(a_strList, a_strSeparator);
}

}  // namespace seoga::TagText
