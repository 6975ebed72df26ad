/*
 * Converts between UTF-8 and code points, putting kReplacement in place of what is invalid instead
 * of failing.
 */
#include "platform/Utf8.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

namespace seoga::Utf8 {

std::u32string Decode(std::string_view a_strText) {
    std::u32string characters;
    for (auto at = a_strText.begin(); at != a_strText.end();) {
        const auto invalid = utf8::find_invalid(at, a_strText.end());
        // Needs no checks, as find_invalid has just passed this stretch.
        utf8::unchecked::utf8to32(at, invalid, std::back_inserter(characters));
        if (invalid == a_strText.end()) break;

        // The bytes E2 82 41 give one mark and then A: the search skips the continuation byte 82.
        characters += kReplacement;
        // One mark stands for the whole broken sequence.
        at = std::find_if(invalid + 1, a_strText.end(), [](char a_byte) { return (a_byte & 0xC0) != 0x80; });
    }
    return characters;
}

std::string Encode(std::u32string_view a_strText) {
    std::string text;
    for (const char32_t character : a_strText) {
        // Surrogates and values above 0x10FFFF have no valid UTF-8 form.
        const bool isValid = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
        utf8::unchecked::append(isValid ? character : kReplacement, std::back_inserter(text));
    }
    return text;
}

std::size_t Length(std::string_view a_strText) {
    return Decode(a_strText).size();
}

}  // namespace seoga::Utf8
