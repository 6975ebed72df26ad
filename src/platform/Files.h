#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Bytes.h"

/// Whole files. Nothing here throws. Any thread, with or without a Platform.
namespace seoga::Files {

std::optional<Bytes> Read(const std::filesystem::path& a_path);
std::optional<std::string> ReadText(const std::filesystem::path& a_path);

/// Makes the folders, writes a temporary file and renames it, so that a failure or a kill leaves what was there.
/// A failure is logged.
bool Write(const std::filesystem::path& a_path, ByteView a_bytes);
/// The same, for a file that only the user can read.
bool WritePrivate(const std::filesystem::path& a_path, ByteView a_bytes);

bool Exists(const std::filesystem::path& a_path);
/// None unless it is a regular file.
std::optional<std::uintmax_t> Size(const std::filesystem::path& a_path);
/// When it was last read, in seconds since 1970.
std::optional<std::int64_t> AccessTime(const std::filesystem::path& a_path);
bool MakeFolder(const std::filesystem::path& a_path);
/// Removes a file, or a folder with all that is in it. True when it is gone.
bool Remove(const std::filesystem::path& a_path);

/// The folder joined with a name from outside; none when the result would lie outside the folder.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& a_folder, std::string_view a_strName);

}  // namespace seoga::Files
