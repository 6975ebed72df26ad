#pragma once

#include <string>
#include <string_view>

/// Text by characters. What is not valid UTF-8 reads as U+FFFD.
namespace seoga::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

std::u32string Decode(std::string_view a_strText);
std::string Encode(std::u32string_view a_strText);
std::size_t Length(std::string_view a_strText);

}  // namespace seoga::Utf8
