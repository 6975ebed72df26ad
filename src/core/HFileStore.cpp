/*
 * Loads and saves files and textures below a home folder, in a cache folder or at a given path.
 * The variants build a path and end in the one-path forms of LoadFileFromStorage() and
 * SaveFileToStorage(), with decoding or PNG encoding added for textures. Missing input and failed
 * reads or writes come back as no value, null or "", but UrlToFilename() throws for an address
 * without a dot, and the cache functions let that through. The home folder and the time of the
 * last cleaning are shared state under one mutex.
 */
#include "core/HFileStore.h"

#include <mutex>
#include <stdexcept>

#include "core/HString.h"
#include "core/HUtil.h"
#include "engine/PerRun.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Utf8.h"

namespace seoga {
namespace {

// Loading and the cache functions refuse shorter names. Plain saves ask only for a name that is
// not empty.
constexpr std::size_t kShortestName = 7;
constexpr double kSecondsPerDay = 24 * 60 * 60;

struct Home {
    static constexpr int kSecondsSinceCleaningAtFirst = 60;

    std::mutex mutex;
    // The empty last part gives the path a closing separator, which GetHomePath() relies on.
    std::string strDirPath = Platform::DataFolder() / "";
    // Starting 60 seconds back lets a first CleanCache() with an interval of 60 run at once, while
    // one with 300 has to wait another 240 seconds.
    std::int64_t lLastCleanTime = Clock::UnixTime() - kSecondsSinceCleaningAtFirst;
};

bool IsTooShort(std::string_view a_strName) {
    return Utf8::Length(a_strName) < kShortestName;
}

std::string_view OrCacheDir(std::string_view a_strDir) {
    return a_strDir.empty() ? HFileStore::kCacheDir : a_strDir;
}

std::string Join(std::string_view a_strDirPath, std::string_view a_strName) {
    return fmt::format("{}/{}", a_strDirPath, a_strName);
}

Bytes PngOf(const TexturePtr& a_texture) {
    return a_texture ? a_texture->GetPicture().EncodePng() : Bytes();
}

}  // namespace

std::string HFileStore::GethomeDirPath() {
    Home& home = PerRun<Home>();
    const std::scoped_lock lock(home.mutex);
    return home.strDirPath;
}

void HFileStore::SetHomeDirPath(std::string_view a_strPath) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(a_strPath, ignored)) return;
    Home& home = PerRun<Home>();
    const std::scoped_lock lock(home.mutex);
    // Kept as given. The path has to end in a separator, because folder names are appended
    // directly: "/data/" and "img" make "/data/img".
    home.strDirPath = a_strPath;
}

std::string HFileStore::GetCacheHomeDirPath() {
    return GetHomePath("", kCacheDir);
}

std::string HFileStore::GetHomePath(std::string_view a_strName, std::string_view a_strDir) {
    return GethomeDirPath() + Join(a_strDir, a_strName);
}

std::string HFileStore::UrlToFilename(std::string_view a_strURL, int a_nVersion) {
    const std::size_t dot = a_strURL.rfind('.');
    if (dot == a_strURL.npos) throw std::invalid_argument(fmt::format("no cache name for {}", a_strURL));
    // The version goes into the hash, so a new version gets a new file. For "pics/a.png" and
    // version 2 the hash is taken of "pics/a.png2", and ".png" is added.
    std::string name = HUtil::MD5(fmt::format("{}{}", a_strURL, a_nVersion)).append(a_strURL.substr(dot));
    if (DEBUG_MODE) Log::Info("convert file name : {} => {}", a_strURL, name);
    return name;
}

std::string HFileStore::GetHomeCachePath(std::string_view a_strURL, int a_nVersion, std::string_view a_strCacheDir) {
    // A given folder replaces the cache folder and is not put inside it.
    return GetHomePath(UrlToFilename(a_strURL, a_nVersion), OrCacheDir(a_strCacheDir));
}

std::optional<Bytes> HFileStore::LoadFileFromHomeDir(std::string_view a_strName, std::string_view a_strDir) {
    return LoadFileFromStorage(a_strName, GethomeDirPath().append(a_strDir));
}

std::optional<Bytes> HFileStore::LoadFileFromHomeCache(std::string_view a_strURL, int a_nVersion,
                                                       std::string_view a_strCacheDir) {
    if (IsTooShort(a_strURL)) return std::nullopt;
    return LoadFileFromStorage(GetHomeCachePath(a_strURL, a_nVersion, a_strCacheDir));
}

std::optional<Bytes> HFileStore::LoadFileFromStorage(std::string_view a_strPath) {
    if (IsTooShort(a_strPath)) return std::nullopt;
    std::optional<Bytes> bytes = Files::Read(a_strPath);
    // A missing file is an ordinary miss and gets no warning, unlike one that exists but cannot be
    // read.
    if (!bytes && Files::Exists(a_strPath)) Log::Warning("Cannot read {}", a_strPath);
    if (DEBUG_MODE) Log::Info("file load {} => {}", bytes ? "success" : "failed", a_strPath);
    return bytes;
}

std::optional<Bytes> HFileStore::LoadFileFromStorage(std::string_view a_strName, std::string_view a_strDirPath) {
    // The name is checked by itself, since a long folder would carry a short name past the check
    // on the whole path.
    return IsTooShort(a_strName) ? std::nullopt : LoadFileFromStorage(Join(a_strDirPath, a_strName));
}

TexturePtr HFileStore::DecodeTexture(ByteView a_bytes) {
    // No bytes give null, while bytes that cannot be decoded give the empty sprite's texture. This
    // lets a caller tell a missing file from a damaged one.
    if (a_bytes.empty()) return nullptr;
    const TexturePtr texture = Texture::Decode(a_bytes);
    return texture ? texture : HUtil::GetEmptySprite()->texture;
}

TexturePtr HFileStore::LoadTextureFromHomeDir(std::string_view a_strName, std::string_view a_strDir) {
    return a_strDir.empty() ? nullptr : DecodeTexture(LoadFileFromHomeDir(a_strName, a_strDir).value_or(Bytes()));
}

TexturePtr HFileStore::LoadTextureFromHomeCache(std::string_view a_strURL, int a_nVersion,
                                                std::string_view a_strCacheDir) {
    return DecodeTexture(LoadFileFromHomeCache(a_strURL, a_nVersion, a_strCacheDir).value_or(Bytes()));
}

TexturePtr HFileStore::LoadTextureFromStorage(std::string_view a_strPath) {
    return DecodeTexture(LoadFileFromStorage(a_strPath).value_or(Bytes()));
}

TexturePtr HFileStore::LoadTextureFromStorage(std::string_view a_strName, std::string_view a_strDirPath) {
    if (a_strDirPath.empty()) return nullptr;
    return DecodeTexture(LoadFileFromStorage(a_strName, a_strDirPath).value_or(Bytes()));
}

std::string HFileStore::SaveFileToHomeDir(ByteView a_bytes, std::string_view a_strName, std::string_view a_strDir) {
    return a_strDir.empty() ? "" : SaveFileToStorage(a_bytes, a_strName, GethomeDirPath().append(a_strDir));
}

std::string HFileStore::SaveFileToHomeCache(ByteView a_bytes, std::string_view a_strURL, int a_nVersion,
                                            std::string_view a_strCacheDir) {
    if (a_bytes.empty() || IsTooShort(a_strURL)) return "";
    return SaveFileToStorage(a_bytes, GetHomeCachePath(a_strURL, a_nVersion, a_strCacheDir));
}

std::string HFileStore::SaveFileToStorage(ByteView a_bytes, std::string_view a_strPath) {
    // The path is returned only after the write succeeded, so "" covers both missing input and a
    // failed write.
    if (a_bytes.empty() || a_strPath.empty() || !Files::Write(a_strPath, a_bytes)) return "";
    if (DEBUG_MODE) Log::Info("file saved => {}", a_strPath);
    return std::string(a_strPath);
}

std::string HFileStore::SaveFileToStorage(ByteView a_bytes, std::string_view a_strName, std::string_view a_strDirPath) {
    return a_strName.empty() || a_strDirPath.empty() ? "" : SaveFileToStorage(a_bytes, Join(a_strDirPath, a_strName));
}

std::string HFileStore::SaveTextureToHomeDir(const TexturePtr& a_texture, std::string_view a_strName,
                                             std::string_view a_strDir) {
    return SaveFileToHomeDir(PngOf(a_texture), a_strName, a_strDir);
}

std::string HFileStore::SaveTextureToHomeCache(const TexturePtr& a_texture, std::string_view a_strURL, int a_nVersion,
                                               std::string_view a_strCacheDir) {
    // An empty folder is refused here, whereas SaveFileToHomeCache() would fall back to the cache
    // folder.
    return a_strCacheDir.empty() ? "" : SaveFileToHomeCache(PngOf(a_texture), a_strURL, a_nVersion, a_strCacheDir);
}

std::string HFileStore::SaveTextureToStorage(const TexturePtr& a_texture, std::string_view a_strName,
                                             std::string_view a_strDirPath) {
    return SaveFileToStorage(PngOf(a_texture), a_strName, a_strDirPath);
}

void HFileStore::CleanCache(std::string_view a_strDirPath, double a_dAllowedDays, bool a_bWithSubDirs) {
    namespace fs = std::filesystem;
    if (DEBUG_MODE) Log::Info("CleanCache => {}", a_strDirPath);

    std::error_code error, ignored;
    // An error turns the iterator into the end iterator, so a folder that cannot be listed just
    // ends the loop.
    for (fs::directory_iterator entry(a_strDirPath, error); entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string path = entry->path();
        // The status is that of the entry itself, so a link to a folder is handled like a file and
        // not followed.
        if (fs::is_directory(entry->symlink_status(ignored))) {
            if (a_bWithSubDirs) CleanCache(path, a_dAllowedDays, true);
        } else if (const auto lastAccess = Files::AccessTime(path)) {
            // With 2 allowed days, a file last used 172800 seconds ago gives exactly 2.0 and
            // stays; one second more and it is removed.
            if ((Clock::UnixTime() - *lastAccess) / kSecondsPerDay <= a_dAllowedDays) continue;
            if (DEBUG_MODE) Log::Info("CleanCache => Delete File : {}", path);
            Files::Remove(path);
        }
    }
}

void HFileStore::CleanCache(double a_dAllowedDays, bool a_bWithSubDirs, int a_nIntervalSeconds) {
    {
        Home& home = PerRun<Home>();
        // The block releases this lock before GetCacheHomeDirPath() takes the same mutex below,
        // which would otherwise deadlock. The time is set before the work, so another call within
        // the interval turns back even while the cleaning goes on.
        const std::scoped_lock lock(home.mutex);
        if (Clock::UnixTime() - home.lLastCleanTime < a_nIntervalSeconds) return;
        home.lLastCleanTime = Clock::UnixTime();
    }
    CleanCache(GetCacheHomeDirPath(), a_dAllowedDays, a_bWithSubDirs);
}

}  // namespace seoga
