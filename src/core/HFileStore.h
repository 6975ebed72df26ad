#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/Sprite.h"

namespace seoga {

/// The download manager's side on the disk: named files below the home folder, cache files named after their address,
/// and files anywhere ("storage"). Blocking; any thread.
///
/// A load gives nothing for a file that is missing or unreadable, and for a name, address or path of fewer than seven
/// characters. A save gives the path written, or "" for missing input and for a failure, which leaves what was there.
class HFileStore {
public:
    static inline bool DEBUG_MODE = false;
    static constexpr std::string_view kCacheDir = ".Caches";
    static constexpr std::string_view kDownloadDir = ".Download";

    /// Ends in "/". The data folder at first.
    static std::string GethomeDirPath();
    /// The caller supplies the closing "/". Ignored unless that folder exists.
    static void SetHomeDirPath(std::string_view a_strPath);
    static std::string GetCacheHomeDirPath();
    static std::string GetHomePath(std::string_view a_strName, std::string_view a_strDir);

    /// The MD5 of address and version, then the address from its last dot. Throws std::invalid_argument when it has no
    /// dot, and so does every operation that needs this name.
    static std::string UrlToFilename(std::string_view a_strURL, int a_nVersion);
    static std::string GetHomeCachePath(std::string_view a_strURL, int a_nVersion,
                                        std::string_view a_strCacheDir = kCacheDir);

    static std::optional<Bytes> LoadFileFromHomeDir(std::string_view a_strName,
                                                    std::string_view a_strDir = kDownloadDir);
    static std::optional<Bytes> LoadFileFromHomeCache(std::string_view a_strURL, int a_nVersion,
                                                      std::string_view a_strCacheDir = kCacheDir);
    static std::optional<Bytes> LoadFileFromStorage(std::string_view a_strPath);
    static std::optional<Bytes> LoadFileFromStorage(std::string_view a_strName, std::string_view a_strDirPath);

    static TexturePtr LoadTextureFromHomeDir(std::string_view a_strName, std::string_view a_strDir = kDownloadDir);
    static TexturePtr LoadTextureFromHomeCache(std::string_view a_strURL, int a_nVersion,
                                               std::string_view a_strCacheDir = kCacheDir);
    static TexturePtr LoadTextureFromStorage(std::string_view a_strPath);
    static TexturePtr LoadTextureFromStorage(std::string_view a_strName, std::string_view a_strDirPath);

    static SpritePtr LoadSpriteFromHomeDir(std::string_view a_strName, std::string_view a_strDir = kDownloadDir) {
        return Sprite::Create(LoadTextureFromHomeDir(a_strName, a_strDir));
    }
    static SpritePtr LoadSpriteFromHomeCache(std::string_view a_strURL, int a_nVersion,
                                             std::string_view a_strCacheDir = kCacheDir) {
        return Sprite::Create(LoadTextureFromHomeCache(a_strURL, a_nVersion, a_strCacheDir));
    }
    static SpritePtr LoadSpriteFromStorage(std::string_view a_strPath) {
        return Sprite::Create(LoadTextureFromStorage(a_strPath));
    }
    static SpritePtr LoadSpriteFromStorage(std::string_view a_strName, std::string_view a_strDirPath) {
        return Sprite::Create(LoadTextureFromStorage(a_strName, a_strDirPath));
    }

    static std::string SaveFileToHomeDir(ByteView a_bytes, std::string_view a_strName,
                                         std::string_view a_strDir = kDownloadDir);
    static std::string SaveFileToHomeCache(ByteView a_bytes, std::string_view a_strURL, int a_nVersion,
                                           std::string_view a_strCacheDir = kCacheDir);
    static std::string SaveFileToStorage(ByteView a_bytes, std::string_view a_strPath);
    static std::string SaveFileToStorage(ByteView a_bytes, std::string_view a_strName, std::string_view a_strDirPath);

    /// As PNG.
    static std::string SaveTextureToHomeDir(const TexturePtr& a_texture, std::string_view a_strName,
                                            std::string_view a_strDir = kDownloadDir);
    static std::string SaveTextureToHomeCache(const TexturePtr& a_texture, std::string_view a_strURL, int a_nVersion,
                                              std::string_view a_strCacheDir = kCacheDir);
    static std::string SaveTextureToStorage(const TexturePtr& a_texture, std::string_view a_strName,
                                            std::string_view a_strDirPath);

    /// Deletes the files that were last read more than that many days ago.
    static void CleanCache(std::string_view a_strDirPath, double a_dAllowedDays, bool a_bWithSubDirs);
    /// The same for the cache folder, unless it was cleaned within the interval.
    static void CleanCache(double a_dAllowedDays, bool a_bWithSubDirs, int a_nIntervalSeconds = 60);

protected:
    /// Null for no bytes. Bytes that are no picture give a small transparent one.
    static TexturePtr DecodeTexture(ByteView a_bytes);
};

}  // namespace seoga
