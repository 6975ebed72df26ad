/*
 * Converts between text and bytes: the two views share the caller's memory, which must outlive
 * them, while ToBytes copies.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace seoga {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view a_strText) {
    return {reinterpret_cast<const std::uint8_t*>(a_strText.data()), a_strText.size()};
}

// No zero is appended, so the result's data is no C string.
inline std::string_view AsText(ByteView a_bytes) {
    return {reinterpret_cast<const char*>(a_bytes.data()), a_bytes.size()};
}

inline Bytes ToBytes(std::string_view a_strText) {
    return {a_strText.begin(), a_strText.end()};
}

}  // namespace seoga
