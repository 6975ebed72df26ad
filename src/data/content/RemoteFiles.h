#pragma once

#include <filesystem>

#include "engine/draw/Sprite.h"

/// Pictures and sounds that are named by their address. One from an http address is kept on disk, once it has proved
/// to be what it should; no address ever names a local file. A failure is logged. Blocking; any thread.
namespace seoga::RemoteFiles {

/// Below the data folder.
inline constexpr std::string_view kCacheDirName = ".Caches/";

bool IsAddress(std::string_view a_strResourceName);
/// None for an address whose file is not kept.
std::optional<std::filesystem::path> CacheFilePath(std::string_view a_strAddress);

/// Null on failure.
SpritePtr LoadSprite(const std::string& a_strAddress);
/// Empty on failure.
Bytes LoadSoundFile(const std::string& a_strAddress);

}  // namespace seoga::RemoteFiles
