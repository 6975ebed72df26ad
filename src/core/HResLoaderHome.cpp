// The forms for the home cache and the home folders: each works out its path and hands over to the storage form.

#include "core/HResLoader.h"

namespace seoga::HResLoader {

// As a coroutine, this works out the path inside the task, so the exception for an address without
// a dot reaches whoever awaits it.
Task<TexturePtr> DownloadTextureToHomeCache(std::string a_strUrl, int a_nFileVersion) {
    co_return co_await DownloadTextureToStorageAsync(a_strUrl, GetHomeCachePath(a_strUrl, a_nFileVersion));
}

// A plain function: the path and its folder are made at the call, and the storage form's task is
// returned without a second coroutine around it.
Task<TexturePtr> DownloadTextureToHomeDir(std::string a_strUrl, std::string a_strFileName,
                                          std::string a_strSubDirName) {
    return DownloadTextureToStorageAsync(std::move(a_strUrl), GetHomeDirPath(a_strFileName, a_strSubDirName));
}

// The path is made in the caller, so an address without a dot throws right here, before anything
// is queued, and not into Deliver's log.
void DownloadTextureToHomeCache(std::string a_strUrl, int a_nFileVersion, TextureCallback a_cb) {
    // The address is copied, not moved: GetHomeCachePath reads it in the same argument list, whose
    // order of evaluation is not fixed, so a move could empty it first.
    DownloadTextureToStorage(a_strUrl, GetHomeCachePath(a_strUrl, a_nFileVersion), std::move(a_cb));
}

void DownloadTextureToHomeDir(std::string a_strUrl, std::string_view a_strFileName, std::string_view a_strSubDirName,
                              TextureCallback a_cb) {
    // Here the address may be moved, since the path is built from the file and folder names alone.
    DownloadTextureToStorage(std::move(a_strUrl), GetHomeDirPath(a_strFileName, a_strSubDirName), std::move(a_cb));
}

// Looks only on disk and never downloads. The address and version must be those the file was saved
// under, as the path is made from both.
Task<TexturePtr> LoadTextureFromHomeCacheAsync(std::string a_strUrl, int a_nFileVersion) {
    co_return co_await LoadTextureFromStorageAsync(GetHomeCachePath(a_strUrl, a_nFileVersion));
}

// Even a lookup makes the folder, because GetHomeDirPath does so before the storage form tests for
// the file.
Task<TexturePtr> LoadTextureFromHomeDirAsync(std::string a_strFileName, std::string a_strSubDirName) {
    return LoadTextureFromStorageAsync(GetHomeDirPath(a_strFileName, a_strSubDirName));
}

// The views are needed only during the call, as the path becomes a string of its own before the
// load is queued. An address without a dot throws even when there is no callback.
void LoadTextureFromHomeCache(std::string_view a_strUrl, int a_nFileVersion, TextureCallback a_cb) {
    LoadTextureFromStorage(GetHomeCachePath(a_strUrl, a_nFileVersion), std::move(a_cb));
}

void LoadTextureFromHomeDir(std::string_view a_strFileName, std::string_view a_strSubDirName, TextureCallback a_cb) {
    LoadTextureFromStorage(GetHomeDirPath(a_strFileName, a_strSubDirName), std::move(a_cb));
}

// A file that is missing and one that cannot be read both give nullopt.
Task<std::optional<Bytes>> LoadFileFromHomeCacheAsync(std::string a_strUrl, int a_nFileVersion) {
    co_return co_await LoadFileFromStorageAsync(GetHomeCachePath(a_strUrl, a_nFileVersion));
}

Task<std::optional<Bytes>> LoadFileFromHomeDirAsync(std::string a_strFileName, std::string a_strSubDirName) {
    return LoadFileFromStorageAsync(GetHomeDirPath(a_strFileName, a_strSubDirName));
}

void LoadFileFromHomeCache(std::string_view a_strUrl, int a_nFileVersion, BytesCallback a_cb) {
    LoadFileFromStorage(GetHomeCachePath(a_strUrl, a_nFileVersion), std::move(a_cb));
}

// An empty folder name leads to kHomeDir, as in the other forms for home folders.
void LoadFileFromHomeDir(std::string_view a_strFileName, std::string_view a_strSubDirName, BytesCallback a_cb) {
    LoadFileFromStorage(GetHomeDirPath(a_strFileName, a_strSubDirName), std::move(a_cb));
}

// The type has no part in the path, so saving one address as JPG and then as PNG writes to the
// same place.
Task<std::string> SaveTextureToHomeCacheAsync(TexturePtr a_texture, std::string a_strUrl, int a_nFileVersion,
                                              TEXTURE_FILE_TYPE a_type, float a_fJpegQuality) {
    co_return co_await SaveTextureToStorageAsync(std::move(a_texture), GetHomeCachePath(a_strUrl, a_nFileVersion),
                                                 a_type, a_fJpegQuality);
}

// No extension is derived from the type here, so the file name should already carry a fitting one.
Task<std::string> SaveTextureToHomeDirAsync(TexturePtr a_texture, std::string a_strFileName,
                                            std::string a_strSubDirName, TEXTURE_FILE_TYPE a_type,
                                            float a_fJpegQuality) {
    return SaveTextureToStorageAsync(std::move(a_texture), GetHomeDirPath(a_strFileName, a_strSubDirName), a_type,
                                     a_fJpegQuality);
}

// The callback comes before the type here, unlike in the awaitable form. The pixels are copied
// only when the queued task starts, so changes made to the texture before then end up in the file.
void SaveTextureToHomeCache(TexturePtr a_texture, std::string_view a_strUrl, int a_nFileVersion, StringCallback a_cb,
                            TEXTURE_FILE_TYPE a_type, float a_fJpegQuality) {
    SaveTextureToStorage(std::move(a_texture), GetHomeCachePath(a_strUrl, a_nFileVersion), std::move(a_cb), a_type,
                         a_fJpegQuality);
}

void SaveTextureToHomeDir(TexturePtr a_texture, std::string_view a_strFileName, std::string_view a_strSubDirName,
                          StringCallback a_cb, TEXTURE_FILE_TYPE a_type, float a_fJpegQuality) {
    SaveTextureToStorage(std::move(a_texture), GetHomeDirPath(a_strFileName, a_strSubDirName), std::move(a_cb), a_type,
                         a_fJpegQuality);
}

// The bytes are moved all the way into the write job, so a large buffer is not duplicated on the
// way.
Task<std::string> SaveFileToHomeCacheAsync(Bytes a_byteData, std::string a_strUrl, int a_nFileVersion) {
    co_return co_await SaveFileToStorageAsync(std::move(a_byteData), GetHomeCachePath(a_strUrl, a_nFileVersion));
}

Task<std::string> SaveFileToHomeDirAsync(Bytes a_byteData, std::string a_strFileName, std::string a_strSubDirName) {
    return SaveFileToStorageAsync(std::move(a_byteData), GetHomeDirPath(a_strFileName, a_strSubDirName));
}

void SaveFileToHomeCache(Bytes a_byteData, std::string_view a_strUrl, int a_nFileVersion, StringCallback a_cb) {
    SaveFileToStorage(std::move(a_byteData), GetHomeCachePath(a_strUrl, a_nFileVersion), std::move(a_cb));
}

// Unlike the load forms, this does its work without a callback, and a failure then goes unreported
// to the caller.
void SaveFileToHomeDir(Bytes a_byteData, std::string_view a_strFileName, std::string_view a_strSubDirName,
                       StringCallback a_cb) {
    SaveFileToStorage(std::move(a_byteData), GetHomeDirPath(a_strFileName, a_strSubDirName), std::move(a_cb));
}

}  // namespace seoga::HResLoader
