#pragma once

#include <string>
#include <string_view>

/// The machine that the app runs on.
namespace seoga::Device {

/// Name and version, such as "Linux 6.1".
std::string OperatingSystem();
std::string Model();
/// Names this installation: made up on first use and kept in the data folder.
std::string UniqueID();
/// The system's language code, such as "ko".
std::string Language();

/// Lets the calling thread give way to the one that draws.
void LowerThreadPriority();

/// These two: main thread only.
void KeepScreenAwake(bool a_bAwake);
void SetClipboard(const std::string& a_strText);

/// Whether the text is a web or store address, the only kinds that the app opens.
bool IsWebOrStoreAddress(std::string_view a_strURL);
/// Hands such an address to the desktop's browser, without a shell. False, with a log line, when it cannot.
bool OpenInBrowser(const std::string& a_strURL);

}  // namespace seoga::Device
