/*
 * Keeps downloaded bundles as files whose names join a digest of the address with the hash of the
 * content. LoadOrDownload opens such a file if it can; otherwise it follows the transfer frame by
 * frame and hands the bytes to CheckAndStore off the main thread, which checks, writes and opens
 * them. The file name tells both address and version, so the folder needs no separate index.
 */
#include "engine/bundles/BundleCache.h"

#include <algorithm>

#include "engine/OffThread.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace seoga::BundleCache {
namespace {

namespace fs = std::filesystem;

fs::path Folder() {
    return Platform::DataFolder() / "bundles";
}

/// "<digest of the address>.<hash>"
fs::path FileOf(std::string_view a_strURL, std::string_view a_strHash) {
    return Folder() / fmt::format("{}.{}", Crypto::ToHex(Crypto::Md5(AsBytes(a_strURL))), a_strHash);
}

void DropFiles(const std::function<bool(const fs::path&)>& a_shouldDrop) {
    std::error_code error;
    // A folder that does not exist yet sets the error, which ends the loop without an exception.
    for (fs::directory_iterator file(Folder(), error), end; !error && file != end; file.increment(error))
        if (a_shouldDrop(file->path())) Files::Remove(file->path());
}

BundlePtr CheckAndStore(const std::string& a_strURL, const std::string& a_strHash, Bytes a_download) {
    if (Crypto::ToHex(Crypto::Sha256(a_download)) != a_strHash) {
        Log::Warning("The bundle {} is not the one that the manifest lists", a_strURL);
        return nullptr;
    }
    const fs::path file = FileOf(a_strURL, a_strHash);
    // On a full disk the bundle still serves this run.
    if (!Files::Write(file, a_download)) return Bundle::FromBytes(std::move(a_download));

    BundlePtr bundle = Bundle::Open(file);
    if (bundle) {
        // Older versions go only once the new one has opened. They share its stem, the digest of
        // the address, and differ in the extension, the hash.
        DropFiles([&](const fs::path& a_other) { return a_other.stem() == file.stem() && a_other != file; });
    } else {
        Log::Warning("{} is no bundle", a_strURL);
        Files::Remove(file);
    }
    return bundle;
}

}  // namespace

bool IsCached(std::string_view a_strURL, std::string_view a_strHash) {
    // The hash becomes part of a file name, so its form is checked first.
    return BundleManifest::IsHash(a_strHash) && Bundle::Open(FileOf(a_strURL, a_strHash));
}

Task<BundlePtr> LoadOrDownload(std::string a_strURL, std::string a_strHash, std::function<void(float)> a_cbProgress) {
    if (BundleManifest::IsHash(a_strHash))
        if (BundlePtr cached = Bundle::Open(FileOf(a_strURL, a_strHash))) co_return cached;

    HttpTransfer transfer = HttpTransfer::Get(a_strURL);
    for (bool isDone = false; !isDone;) {
        co_await NextFrame();
        isDone = transfer.IsDone();
        // isDone was read before this, so the last round still reports the progress of the
        // finished transfer.
        if (a_cbProgress) a_cbProgress(transfer.Progress());
    }
    HttpResponse& response = transfer.Wait();
    if (!response.Succeeded()) {
        Log::Warning("Cannot download the bundle {}: {}", a_strURL, response.strError);
        co_return nullptr;
    }

    // Mutable, so that the download can be moved on instead of copied.
    auto store = [a_strURL, a_strHash, download = std::move(response.body)]() mutable {
        return CheckAndStore(a_strURL, a_strHash, std::move(download));
    };
    Task<BundlePtr> storing = OffThread(std::move(store));
    co_return co_await storing;
}

void DropUnlisted(const BundleManifest& a_manifest) {
    DropFiles([&](const fs::path& a_file) {
        return std::ranges::none_of(a_manifest.ltBundles, [&](const BundleManifest::Entry& a_entry) {
            return a_file.extension() == "." + a_entry.strHash;
        });
    });
}

void Clear() {
    Files::Remove(Folder());
}

}  // namespace seoga::BundleCache
