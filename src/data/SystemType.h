#pragma once

/// The platforms, as the servers and the catalogue number them.
namespace seoga::SystemType {

inline constexpr int kEvery = 1;
inline constexpr int kAndroid = 10;
inline constexpr int kIOS = 20;

}  // namespace seoga::SystemType
