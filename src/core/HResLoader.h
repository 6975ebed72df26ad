#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "engine/draw/Graphic.h"

/// Loads, saves and downloads files and pictures off the main thread, at one of three places: the home cache, under a
/// name made from an address; a folder of the home area; or any path ("storage"). Its folders and its memory cache are
/// its own, apart from the download manager's. Main thread only.
///
/// Most operations come as a task to await and as a form with a callback, which starts in the scheduler's next pass.
/// A load gives nothing after a failure; a save or a download gives the path, or "", and leaves what was there.
/// An address without a dot has no cache name, which throws std::invalid_argument.
namespace seoga::HResLoader {

inline bool DEBUG_MODE = false;
/// The memory cache drops its oldest texture when it holds more than this.
inline constexpr int IMAGE_CACHE_LIMIT_COUNT = 50;
inline constexpr float JPEG_ENCODE_DEFAULT_QUALITY = 90;
inline constexpr char kHomeDir[] = ".Home";

enum TEXTURE_FILE_TYPE { JPG, PNG };

using SpriteCallback = std::function<void(SpritePtr)>;
using TextureCallback = std::function<void(TexturePtr)>;
using StringCallback = std::function<void(std::string)>;
using BytesCallback = std::function<void(std::optional<Bytes>)>;

// ---- Paths. The last two make the folder.

std::string UrlToFilename(std::string_view a_strURL, int a_nFileVersion = 0);
std::string GetHomeDirPath(std::string_view a_strFileName, std::string_view a_strSubDirName = kHomeDir);
std::string GetHomeCachePath(std::string_view a_strUrl, int a_nFileVersion = 0);

// ---- Sprites

void AddTextureToCache(std::string_view a_strKey, TexturePtr a_texture);
TexturePtr GetTextureFromCache(std::string_view a_strKey);

/// From the web or from a file; only the former is ever cached.
Task<SpritePtr> LoadSpriteAsync(std::string a_strUrl, bool a_bUseCache = true);
void LoadSprite(std::string a_strUrl, SpriteCallback a_cb, bool a_bUseCache = true);
void LoadSprite(std::string a_strUrl, SpriteGraphic& a_imageLoadAfterSet, bool a_bUseCache = true);
/// A copy that fits the box, kept as a JPEG file; the picture itself when it is narrower or lower than the box.
void LoadThumbnail(std::string a_strUrl, SpriteCallback a_cb, float a_fThumbnailWidth = 256,
                   float a_fThumbnailHeight = 256, float a_fThumbnailJpegQuality = 85);

// ---- Downloading. Requests for one destination share one transfer.

Task<std::string> DownloadFileToHomeCache(std::string a_strUrl, int a_nFileVersion = 0);
Task<std::string> DownloadFileToHomeDir(std::string a_strUrl, std::string a_strFileName,
                                        std::string a_strSubDirName = kHomeDir);
Task<bool> DownloadFileToStorageAsync(std::string a_strUrl, std::string a_strFilePath);

/// After a failed transfer, these give the picture that was there before.
Task<TexturePtr> DownloadTextureToHomeCache(std::string a_strUrl, int a_nFileVersion = 0);
Task<TexturePtr> DownloadTextureToHomeDir(std::string a_strUrl, std::string a_strFileName,
                                          std::string a_strSubDirName = kHomeDir);
Task<TexturePtr> DownloadTextureToStorageAsync(std::string a_strUrl, std::string a_strFilePath);
void DownloadTextureToHomeCache(std::string a_strUrl, int a_nFileVersion, TextureCallback a_cb);
void DownloadTextureToHomeDir(std::string a_strUrl, std::string_view a_strFileName, std::string_view a_strSubDirName,
                              TextureCallback a_cb);
void DownloadTextureToStorage(std::string a_strUrl, std::string a_strFilePath, TextureCallback a_cb = nullptr);

// ---- Loading. Without a callback nothing happens.

Task<TexturePtr> LoadTextureFromHomeCacheAsync(std::string a_strUrl, int a_nFileVersion = 0);
Task<TexturePtr> LoadTextureFromHomeDirAsync(std::string a_strFileName, std::string a_strSubDirName = kHomeDir);
Task<TexturePtr> LoadTextureFromStorageAsync(std::string a_strFilePath);
void LoadTextureFromHomeCache(std::string_view a_strUrl, int a_nFileVersion, TextureCallback a_cb);
void LoadTextureFromHomeDir(std::string_view a_strFileName, std::string_view a_strSubDirName, TextureCallback a_cb);
void LoadTextureFromStorage(std::string a_strFilePath, TextureCallback a_cb);

Task<std::optional<Bytes>> LoadFileFromHomeCacheAsync(std::string a_strUrl, int a_nFileVersion = 0);
Task<std::optional<Bytes>> LoadFileFromHomeDirAsync(std::string a_strFileName, std::string a_strSubDirName = kHomeDir);
/// A path of fewer than seven characters is never read.
Task<std::optional<Bytes>> LoadFileFromStorageAsync(std::string a_strFilePath);
void LoadFileFromHomeCache(std::string_view a_strUrl, int a_nFileVersion, BytesCallback a_cb);
void LoadFileFromHomeDir(std::string_view a_strFileName, std::string_view a_strSubDirName, BytesCallback a_cb);
void LoadFileFromStorage(std::string a_strFilePath, BytesCallback a_cb);

// ---- Saving

Task<std::string> SaveTextureToHomeCacheAsync(TexturePtr a_texture, std::string a_strUrl, int a_nFileVersion = 0,
                                              TEXTURE_FILE_TYPE a_type = JPG,
                                              float a_fJpegQuality = JPEG_ENCODE_DEFAULT_QUALITY);
Task<std::string> SaveTextureToHomeDirAsync(TexturePtr a_texture, std::string a_strFileName,
                                            std::string a_strSubDirName = kHomeDir, TEXTURE_FILE_TYPE a_type = JPG,
                                            float a_fJpegQuality = JPEG_ENCODE_DEFAULT_QUALITY);
Task<std::string> SaveTextureToStorageAsync(TexturePtr a_texture, std::string a_strFilePath,
                                            TEXTURE_FILE_TYPE a_type = JPG,
                                            float a_fJpegQuality = JPEG_ENCODE_DEFAULT_QUALITY);
void SaveTextureToHomeCache(TexturePtr a_texture, std::string_view a_strUrl, int a_nFileVersion = 0,
                            StringCallback a_cb = nullptr, TEXTURE_FILE_TYPE a_type = JPG,
                            float a_fJpegQuality = JPEG_ENCODE_DEFAULT_QUALITY);
void SaveTextureToHomeDir(TexturePtr a_texture, std::string_view a_strFileName,
                          std::string_view a_strSubDirName = kHomeDir, StringCallback a_cb = nullptr,
                          TEXTURE_FILE_TYPE a_type = JPG, float a_fJpegQuality = JPEG_ENCODE_DEFAULT_QUALITY);
void SaveTextureToStorage(TexturePtr a_texture, std::string a_strFilePath, StringCallback a_cb = nullptr,
                          TEXTURE_FILE_TYPE a_type = JPG, float a_fJpegQuality = JPEG_ENCODE_DEFAULT_QUALITY);

Task<std::string> SaveFileToHomeCacheAsync(Bytes a_byteData, std::string a_strUrl, int a_nFileVersion = 0);
Task<std::string> SaveFileToHomeDirAsync(Bytes a_byteData, std::string a_strFileName,
                                         std::string a_strSubDirName = kHomeDir);
Task<std::string> SaveFileToStorageAsync(Bytes a_byteData, std::string a_strFilePath);
void SaveFileToHomeCache(Bytes a_byteData, std::string_view a_strUrl, int a_nFileVersion = 0,
                         StringCallback a_cb = nullptr);
void SaveFileToHomeDir(Bytes a_byteData, std::string_view a_strFileName, std::string_view a_strSubDirName = kHomeDir,
                       StringCallback a_cb = nullptr);
void SaveFileToStorage(Bytes a_byteData, std::string a_strFilePath, StringCallback a_cb = nullptr);

// ---- Text. Both throw std::runtime_error after a failure; the save blocks.

Task<std::string> LoadTextFromStorageAsync(std::string a_strPath);
void SaveTextToStorage(std::string_view a_strText, const std::string& a_strPath);

}  // namespace seoga::HResLoader
