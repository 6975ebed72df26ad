/*
 * Fetches, decodes, caches and writes files and pictures, mostly in coroutines that leave the slow
 * steps to other threads. A cached sprite load tries the memory cache, then the cache file, then a
 * download, and a later source fills the earlier ones. Downloads meet in
 * DownloadFileToStorageAsync, which keeps a table of transfers by destination. The callback forms
 * wrap the awaitable ones through Launch and Deliver. The shared State has no lock, so it must be
 * touched on the main thread alone.
 */
#include "core/HResLoader.h"

#include <map>
#include <stdexcept>

#include "core/Fetch.h"
#include "core/HFileStore.h"
#include "core/HParams.h"
#include "core/HUtil.h"
#include "core/WorkerJob.h"
#include "engine/OffThread.h"
#include "engine/PerRun.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace seoga::HResLoader {
namespace {

constexpr std::string_view kCacheDir = ".Cache";

struct State {
    // LoadThroughCaches uses the path of the cache file as the key, so the copies in memory and on
    // disk go by one name.
    HParams fileCache;
    /// By destination.
    std::map<std::string, WorkerJob<bool>> dicDownloadingFiles;
};

// Moves the task into its own frame, which keeps it alive while awaited but leaves the shared one
// spent, so each task can be delivered once. After an exception the callback is not called; a
// failure that comes as null, "" or nullopt does reach it. The callback runs outside the try
// block, so what it throws is not logged as a failed load.
template <class T>
Routine Deliver(std::shared_ptr<Task<T>> a_pTask, std::function<void(T)> a_cb) {
    Task<T> task = std::move(*a_pTask);
    T result;
    try {
        result = co_await task;
    } catch (const std::exception& failure) {
        Log::Warning("HResLoader => {}", failure.what());
        co_return;
    }
    if (a_cb) a_cb(std::move(result));
}

/// Turns an awaitable form into one with a callback.
template <class T>
void Launch(Task<T> a_task, std::function<void(T)> a_cb) {
    // The shared pointer lets this lambda be copied without copying the task.
    HProcManager::RunOnMainThread([task = std::make_shared<Task<T>>(std::move(a_task)), cb = std::move(a_cb)] {
        HProcManager::shared().StartRoutine(Deliver(task, cb));
    });
}

// Runs on other threads, inside the jobs of the two save operations, so it must not touch State.
std::string WriteFile(ByteView a_bytes, const std::string& a_strPath) {
    std::string written = HFileStore::SaveFileToStorage(a_bytes, a_strPath);
    if (DEBUG_MODE && !written.empty()) Log::Info("file saved => {}", written);
    return written;
}

// Gives null for an empty address, a failed fetch and bytes that do not decode; the last two are
// logged with different texts. Decoding a large picture takes time, so it happens off the main
// thread, with the file's bytes moved into the job.
Task<TexturePtr> OnLoadTextureAsync(std::string a_strUrl) {
    if (a_strUrl.empty()) co_return nullptr;
    auto fetch = Fetch::IsWebAddress(a_strUrl) ? Fetch::GetAsync(a_strUrl) : Fetch::ReadAsync(a_strUrl);
    HttpResponse response = co_await fetch;

    TexturePtr texture;
    if (response.Succeeded()) {
        auto decode = [file = std::move(response.body)] { return Texture::Decode(file); };
        texture = co_await OffThread(std::move(decode));
    }
    if (!texture) Log::Warning("{}, URL:{}", response.Succeeded() ? "Not a picture" : response.strError, a_strUrl);
    co_return texture;
}

/// True when the cache file is there afterwards, which may be the doing of another load of the same address.
Task<bool> DownloadPicture(std::string a_strUrl, std::string a_strCachePath) {
    // The transfer goes to a name of its own and is renamed when complete, so that
    // LoadThroughCaches never takes a partly written file for a cached picture.
    const std::string temporary = GetHomeCachePath(a_strUrl + "_tmp");
    const bool transferred = co_await DownloadFileToStorageAsync(a_strUrl, temporary);
    // Two loads of one address share the transfer, and both get here. The first renames the file;
    // the second no longer finds it, skips the move and still returns true because the cache file
    // exists.
    if (transferred && Files::Exists(temporary)) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(a_strCachePath).parent_path(), error);
        // This call overwrites the error of the one before, but it fails itself when the folder is
        // missing, so one check covers both.
        std::filesystem::rename(temporary, a_strCachePath, error);
        if (error) Log::Warning("Cannot move {}: {}", temporary, error.message());
    }
    co_return Files::Exists(a_strCachePath);
}

Task<TexturePtr> LoadThroughCaches(std::string a_strUrl) {
    const std::string path = GetHomeCachePath(a_strUrl);
    TexturePtr texture = GetTextureFromCache(path);
    std::string_view source = "loaded from memory";
    if (!texture) {
        // An empty file counts as missing and is downloaded again.
        bool isOnDisk = Files::Size(path) > 0u;
        source = isOnDisk ? "loaded from disk" : "saved";
        if (!isOnDisk) isOnDisk = co_await DownloadPicture(a_strUrl, path);
        if (isOnDisk) texture = co_await OnLoadTextureAsync(path);
        // A null is not stored, so a failed load leaves no entry that would answer later calls.
        if (texture) AddTextureToCache(path, texture);
    }
    if (texture && DEBUG_MODE) Log::Info("image cache {} => {} / {}", source, a_strUrl, path);
    co_return texture;
}

// Loads the picture through the caches, then reduces a copy and saves that for the next
// LoadThumbnail call.
Task<SpritePtr> MakeThumbnail(std::string a_strUrl, std::string a_strPath, Vec2 a_vtBox, float a_fJpegQuality) {
    const SpritePtr sprite = co_await LoadSpriteAsync(a_strUrl);
    // With a box of 256 by 256, a picture of 200 by 800 is returned as it is, since 256 > 200. No
    // thumbnail file is written then, so later calls come through here again.
    if (!sprite || a_vtBox.x > sprite->Size().x || a_vtBox.y > sprite->Size().y) co_return sprite;

    // A copy, since the memory cache holds the loaded texture.
    const auto copy = std::make_shared<Texture>(sprite->texture->GetPicture());
    const TexturePtr reduced = HUtil::AutoResizeTexture(copy, a_vtBox.x, a_vtBox.y);
    // This only queues the save, so the sprite is returned before the file exists.
    SaveTextureToStorage(reduced, a_strPath, nullptr, JPG, a_fJpegQuality);
    co_return Sprite::Create(reduced);
}

Task<std::string> DownloadTo(std::string a_strUrl, std::string a_strPath) {
    const bool transferred = co_await DownloadFileToStorageAsync(a_strUrl, a_strPath);
    co_return transferred ? a_strPath : "";
}

}  // namespace

std::string UrlToFilename(std::string_view a_strURL, int a_nFileVersion) {
    return HFileStore::UrlToFilename(a_strURL, a_nFileVersion);
}

// An empty folder name means kHomeDir: "a.txt" with "" gives ".Home/a.txt" under the data folder.
std::string GetHomeDirPath(std::string_view a_strFileName, std::string_view a_strSubDirName) {
    const std::string folder =
        fmt::format("{}/{}", Platform::DataFolder().string(), a_strSubDirName.empty() ? kHomeDir : a_strSubDirName);
    Files::MakeFolder(folder);
    return fmt::format("{}/{}", folder, a_strFileName);
}

std::string GetHomeCachePath(std::string_view a_strUrl, int a_nFileVersion) {
    return GetHomeDirPath(UrlToFilename(a_strUrl, a_nFileVersion), kCacheDir);
}

// The count is checked before the insertion, so new keys fill the cache up to 51 textures: at 50
// nothing is dropped, at 51 the first one goes and the new one takes its place.
void AddTextureToCache(std::string_view a_strKey, TexturePtr a_texture) {
    HParams& cache = PerRun<State>().fileCache;
    if (cache.Count() > IMAGE_CACHE_LIMIT_COUNT) cache.RemoveAt(0);
    cache.Set(a_strKey, std::move(a_texture));
}

TexturePtr GetTextureFromCache(std::string_view a_strKey) {
    return PerRun<State>().fileCache.Get<TexturePtr>(a_strKey).value_or(nullptr);
}

Task<SpritePtr> LoadSpriteAsync(std::string a_strUrl, bool a_bUseCache) {
    auto load =
        a_bUseCache && Fetch::IsWebAddress(a_strUrl) ? LoadThroughCaches(a_strUrl) : OnLoadTextureAsync(a_strUrl);
    co_return Sprite::Create(co_await load);
}

// Without a callback nothing is loaded, so this cannot be used to fill the cache ahead of time.
void LoadSprite(std::string a_strUrl, SpriteCallback a_cb, bool a_bUseCache) {
    if (a_cb) Launch(LoadSpriteAsync(std::move(a_strUrl), a_bUseCache), std::move(a_cb));
}

void LoadSprite(std::string a_strUrl, SpriteGraphic& a_imageLoadAfterSet, bool a_bUseCache) {
    LoadSprite(std::move(a_strUrl), Guard(&a_imageLoadAfterSet, &SpriteGraphic::SetSprite), a_bUseCache);
}

// The box is part of the file name, so each size has its own thumbnail. The quality is not: a file
// made earlier is reused whatever quality is asked for. Without a callback a missing thumbnail is
// still made.
void LoadThumbnail(std::string a_strUrl, SpriteCallback a_cb, float a_fThumbnailWidth, float a_fThumbnailHeight,
                   float a_fThumbnailJpegQuality) {
    const std::string path = GetHomeCachePath(fmt::format(
        "{}/thumb_{}_{}_.jpg", a_strUrl, HString::ToFtoa(a_fThumbnailWidth), HString::ToFtoa(a_fThumbnailHeight)));
    if (Files::Exists(path)) return LoadSprite(path, std::move(a_cb), false);
    const Vec2 box(a_fThumbnailWidth, a_fThumbnailHeight);
    Launch(MakeThumbnail(std::move(a_strUrl), path, box, a_fThumbnailJpegQuality), std::move(a_cb));
}

// The first request for a destination starts the transfer and later ones wait for it, even if they
// name another address. Being offline matters only for web addresses; a local file is still
// copied.
Task<bool> DownloadFileToStorageAsync(std::string a_strUrl, std::string a_strFilePath) {
    if (Fetch::IsWebAddress(a_strUrl) && !HUtil::IsConnectedInternet()) co_return false;

    auto& running = PerRun<State>().dicDownloadingFiles;
    // Finished transfers must go before the search, or a new request would take an old result for
    // a running transfer and download nothing.
    std::erase_if(running, [](const auto& a_entry) { return a_entry.second.IsDone(); });
    if (const auto found = running.find(a_strFilePath); found != running.end()) {
        // A copy, since another call may erase the entry while this one is suspended.
        const WorkerJob<bool> other = found->second;
        while (!other.IsDone()) co_await NextFrame();
        co_return Files::Exists(a_strFilePath);
    }

    const WorkerJob transfer([a_strUrl, a_strFilePath] {
        if (DEBUG_MODE) Log::Info("OnDownloadFileAsync => {}", a_strUrl);
        const HttpResponse response = Fetch::GetOrRead(a_strUrl);
        // The destination is written only after a successful response, so a failed fetch leaves
        // the old file alone.
        return response.Succeeded() && Files::Write(a_strFilePath, response.body);
    });
    // Entered before the first suspension after the search, so that no second request can slip in
    // between and start its own transfer.
    running.emplace(a_strFilePath, transfer);
    co_return co_await transfer.Result();
}

Task<std::string> DownloadFileToHomeCache(std::string a_strUrl, int a_nFileVersion) {
    co_return co_await DownloadTo(a_strUrl, GetHomeCachePath(a_strUrl, a_nFileVersion));
}

Task<std::string> DownloadFileToHomeDir(std::string a_strUrl, std::string a_strFileName, std::string a_strSubDirName) {
    return DownloadTo(std::move(a_strUrl), GetHomeDirPath(a_strFileName, a_strSubDirName));
}

// The outcome of the transfer is not looked at; the file at the path is read in either case.
Task<TexturePtr> DownloadTextureToStorageAsync(std::string a_strUrl, std::string a_strFilePath) {
    co_await DownloadFileToStorageAsync(a_strUrl, a_strFilePath);
    co_return co_await OnLoadTextureAsync(a_strFilePath);
}

void DownloadTextureToStorage(std::string a_strUrl, std::string a_strFilePath, TextureCallback a_cb) {
    Launch(DownloadTextureToStorageAsync(std::move(a_strUrl), std::move(a_strFilePath)), std::move(a_cb));
}

// Checking first makes a missing file a quiet null, without the warning that OnLoadTextureAsync
// logs.
Task<TexturePtr> LoadTextureFromStorageAsync(std::string a_strFilePath) {
    if (!Files::Exists(a_strFilePath)) co_return nullptr;
    co_return co_await OnLoadTextureAsync(a_strFilePath);
}

void LoadTextureFromStorage(std::string a_strFilePath, TextureCallback a_cb) {
    if (a_cb) Launch(LoadTextureFromStorageAsync(std::move(a_strFilePath)), std::move(a_cb));
}

// A missing file gives nullopt without posting a job. An empty optional means failure, which keeps
// it apart from a file of no bytes.
Task<std::optional<Bytes>> LoadFileFromStorageAsync(std::string a_strFilePath) {
    if (!Files::Exists(a_strFilePath)) co_return std::nullopt;
    const WorkerJob read([a_strFilePath] {
        std::optional<Bytes> bytes = HFileStore::LoadFileFromStorage(a_strFilePath);
        if (DEBUG_MODE) Log::Info("file load {} => {}", bytes ? "success" : "failed", a_strFilePath);
        return bytes;
    });
    co_return co_await read.Result();
}

void LoadFileFromStorage(std::string a_strFilePath, BytesCallback a_cb) {
    if (a_cb) Launch(LoadFileFromStorageAsync(std::move(a_strFilePath)), std::move(a_cb));
}

// The type alone picks the encoder; the extension in the path is not consulted. Quality is clamped
// and then cut to a whole number, so 150 becomes 100, 0 becomes 1 and 85.5 becomes 85. PNG ignores
// it.
Task<std::string> SaveTextureToStorageAsync(TexturePtr a_texture, std::string a_strFilePath, TEXTURE_FILE_TYPE a_type,
                                            float a_fJpegQuality) {
    if (!a_texture) co_return "";
    // The pixels are copied, since the main thread may replace them meanwhile.
    auto write = [picture = a_texture->GetPicture(), a_strFilePath, a_type,
                  quality = int(std::clamp(a_fJpegQuality, 1.0f, 100.0f))] {
        return WriteFile(a_type == PNG ? picture.EncodePng() : picture.EncodeJpeg(quality), a_strFilePath);
    };
    co_return co_await OffThread(std::move(write));
}

// The save runs without a callback too, as Deliver skips an empty one.
void SaveTextureToStorage(TexturePtr a_texture, std::string a_strFilePath, StringCallback a_cb,
                          TEXTURE_FILE_TYPE a_type, float a_fJpegQuality) {
    Launch(SaveTextureToStorageAsync(std::move(a_texture), std::move(a_strFilePath), a_type, a_fJpegQuality),
           std::move(a_cb));
}

Task<std::string> SaveFileToStorageAsync(Bytes a_byteData, std::string a_strFilePath) {
    // The job owns the bytes, so the caller's buffer need not outlive the call.
    const WorkerJob write([bytes = std::move(a_byteData), a_strFilePath] { return WriteFile(bytes, a_strFilePath); });
    co_return co_await write.Result();
}

void SaveFileToStorage(Bytes a_byteData, std::string a_strFilePath, StringCallback a_cb) {
    Launch(SaveFileToStorageAsync(std::move(a_byteData), std::move(a_strFilePath)), std::move(a_cb));
}

Task<std::string> LoadTextFromStorageAsync(std::string a_strPath) {
    const std::optional<Bytes> bytes = co_await LoadFileFromStorageAsync(a_strPath);
    // A missing file and a failed read both arrive here as nullopt. In a callback form such an
    // exception would end in Deliver's log.
    if (!bytes) throw std::runtime_error("Cannot read " + a_strPath);
    co_return HUtil::ByteToString(*bytes);
}

// Writes on the calling thread, so the view needs no copy: the text has only to last until the
// return.
void SaveTextToStorage(std::string_view a_strText, const std::string& a_strPath) {
    if (!Files::Write(a_strPath, AsBytes(a_strText))) throw std::runtime_error("Cannot write " + a_strPath);
}

}  // namespace seoga::HResLoader
