#pragma once

#include <string>

/// The reader's own texts, by number.
namespace seoga::TqLanguage {

inline constexpr int kOK = 2;
inline constexpr int kSaveFailed = 14;
inline constexpr int kAskLeave = 58;
inline constexpr int kYes = 59;
inline constexpr int kNo = 60;
inline constexpr int kDefaultNickname = 61;
inline constexpr int kSadEnding = 62;

/// Empty for a number that has no text.
std::string GetString(int a_nTextIndex);

}  // namespace seoga::TqLanguage
