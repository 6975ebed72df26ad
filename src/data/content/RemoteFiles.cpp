/*
 * Loads a picture or a sound from its address and blocks until it is there or has failed. Both
 * loaders give OnDownloadLoadItem a function that decodes the bytes and tells whether they are
 * usable. It is offered the stored copy first and the download second, and only a download that
 * was taken is stored.
 */
#include "data/content/RemoteFiles.h"

#include "core/Fetch.h"
#include "core/HProcManager.h"
#include "core/HUtil.h"
#include "data/content/ContentDebug.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace seoga::RemoteFiles {
namespace {

struct SaveFileItem {
    std::filesystem::path strSaveFilePath;
    Bytes bytes;
};

void OnSaveDownloadedFile(const SaveFileItem& a_file) {
    if (Files::Write(a_file.strSaveFilePath, a_file.bytes))
        ContentDebug::Trace("ResImageLoader : file saved => {}", a_file.strSaveFilePath.string());
}

/// Offers the stored copy and then the download, until one is taken.
void OnDownloadLoadItem(const std::string& a_strAddress, const std::function<bool(const Bytes&)>& a_take) {
    const std::optional<std::filesystem::path> path = CacheFilePath(a_strAddress);
    // A stored copy that cannot be decoded is no failure: the download follows, and is saved to
    // the same path, which depends on the address alone.
    if (const std::optional<Bytes> stored = path ? Files::Read(*path) : std::nullopt) {
        const bool isTaken = a_take(*stored);
        ContentDebug::Trace("OnDownloadLoadItem : file load from cache {} => {}", isTaken ? "success" : "failed",
                            path->string());
        if (isTaken) return;
    }

    HttpResponse response = Fetch::Get(a_strAddress);
    if (!response.Succeeded())
        return Log::Warning("OnDownloadLoadItem : file download error => {} : {}", a_strAddress, response.strError);
    ContentDebug::Trace("OnDownloadLoadItem : file download success => bytes : {}", response.body.size());
    if (!a_take(response.body)) return Log::Warning("{} failed => it cannot be decoded", a_strAddress);
    // Saved on another thread, so the caller does not wait for the disk. The body may be moved
    // away only here, after a_take has read it.
    if (path) HProcManager::RunInThread(OnSaveDownloadedFile, SaveFileItem{*path, std::move(response.body)});
}

}  // namespace

bool IsAddress(std::string_view a_strResourceName) {
    return a_strResourceName.find("://") != a_strResourceName.npos;
}

std::optional<std::filesystem::path> CacheFilePath(std::string_view a_strAddress) {
    if (a_strAddress.find("http://") == a_strAddress.npos) return std::nullopt;
    // What follows the last dot holds no "..", so it cannot lead out of the folder.
    const std::string_view extension = a_strAddress.substr(a_strAddress.rfind('.') + 1);
    // The hash covers the whole address, so two addresses that end in the same file name still get
    // files of their own.
    return Platform::DataFolder() / kCacheDirName / fmt::format("{}.{}", HUtil::MD5(a_strAddress), extension);
}

SpritePtr LoadSprite(const std::string& a_strAddress) {
    SpritePtr sprite;
    OnDownloadLoadItem(a_strAddress, [&](const Bytes& a_file) {
        sprite = Sprite::Create(Texture::Decode(a_file));
        return sprite != nullptr;
    });
    if (sprite)
        ContentDebug::Trace("{} load success => {} x {}", a_strAddress, sprite->rect.width, sprite->rect.height);
    return sprite;
}

Bytes LoadSoundFile(const std::string& a_strAddress) {
    Bytes file;
    OnDownloadLoadItem(a_strAddress, [&](const Bytes& a_file) {
        // The decoded clip only proves that the file is a sound and is then dropped. The caller
        // gets the encoded bytes, which ResManager relays and decodes itself.
        if (AudioClip::Decode(a_file)) file = a_file;
        return !file.empty();
    });
    return file;
}

}  // namespace seoga::RemoteFiles
