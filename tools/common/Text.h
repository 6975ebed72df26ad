#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace seoga {

/// One element of tag text. Nothing is escaped, because the app unescapes nothing.
template <class T>
std::string Tag(std::string_view a_strName, const T& a_value) {
    return fmt::format("<{0}>{1}</{0}>", a_strName, a_value);
}

/// None unless the whole text is one number.
template <class T>
std::optional<T> ParseExactly(std::string_view a_strText) {
    T number{};
    const char* end = a_strText.data() + a_strText.size();
    const auto [stop, error] = std::from_chars(a_strText.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

inline std::string FillPlaceholder(std::string a_strText, std::string_view a_strPlaceholder,
                                   std::string_view a_strValue) {
    std::size_t at = 0;
    while ((at = a_strText.find(a_strPlaceholder, at)) != std::string::npos) {
        a_strText.replace(at, a_strPlaceholder.size(), a_strValue);
        at += a_strValue.size();
    }
    return a_strText;
}

}  // namespace seoga
