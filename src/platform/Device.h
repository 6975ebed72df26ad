#pragma once

#include <string>

/// The machine that the app runs on.
namespace seoga::Device {

/// Name and version, such as "Linux 6.1".
std::string OperatingSystem();
std::string Model();
/// The system's language code, such as "ko".
std::string Language();

/// These two: main thread only.
void KeepScreenAwake(bool a_bAwake);
void SetClipboard(const std::string& a_strText);

}  // namespace seoga::Device
