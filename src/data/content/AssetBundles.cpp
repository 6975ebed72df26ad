/*
 * Keeps the asset bundles of the manifest loaded and finds assets in them by name. SetAssetBundle
 * comes first: it loads what the cache holds and lists the rest, which DownloadAssetBundle then
 * fetches one by one while GetAssetBundleDownloadProgress is polled. Both add to one list of
 * bundles through Load. Lookups copy the matching bundles out of that list under the mutex and
 * load from the copy.
 */
#include "data/content/AssetBundles.h"

#include <ranges>

#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/content/ContentDebug.h"
#include "data/settings/Deployment.h"
#include "engine/OffThread.h"
#include "engine/bundles/BundleCache.h"

namespace seoga {

Routine AssetBundles::SetAssetBundle() {
    if (DataManager::GetInt(PrefKey::kRedownloadBundles) == 1) {
        BundleCache::Clear();
        // Lowered only after the cache is cleared, so a run that ends in between clears it again
        // next time.
        DataManager::SetInt(PrefKey::kRedownloadBundles, 0);
    }

    const std::filesystem::path location = Deployment::shared().streamingAssetsFolder / "ab_and" / "Android";
    Log::Info("SetAssetBundle => {}", location.string());
    const std::optional<BundleManifest> manifest = BundleManifest::Load(location);
    if (!manifest) co_return Log::Warning("Cannot read the manifest : {}", location.string());
    // Comes after the manifest check: an unreadable manifest leaves the cache and the counts as
    // they were.
    BundleCache::DropUnlisted(*manifest);

    // Stays up until the list and both counts agree again, because the routine can be suspended
    // between entries.
    m_bCounting = true;
    m_ltMissing.clear();
    for (const BundleManifest::Entry& entry : manifest->ltBundles) {
        bool isHere = BundleCache::IsCached(AddressOf(entry), entry.strHash);
        Log::Info("{} Cash : {}", entry.strName, isHere ? "True" : "False");
        Task<bool> loading = Load(entry);
        if (isHere) isHere = co_await loading;
        // A cached bundle that fails to load is listed as missing too, so DownloadAssetBundle
        // tries it again.
        if (!isHere) m_ltMissing.push_back(entry);
    }
    m_nAssetBundleDownloadedCount = 0;
    m_nNeedsDownloadFileCount = int(m_ltMissing.size());
    m_bCounting = false;
    Log::Info("assetbundleItems : {}", manifest->ltBundles.size() - m_ltMissing.size());
}

Routine AssetBundles::DownloadAssetBundle() {
    // A failed run leaves both flags up, so calling again is a retry. After a complete run the
    // first flag stays up until GetAssetBundleDownloadProgress lowers it, and until then a further
    // call returns at once.
    const bool isRunning = m_bDownloadingAssetBundle && !m_bDownloadFailed;
    if (isRunning) co_return;
    m_bDownloadingAssetBundle = true;
    m_bDownloadFailed = false;

    while (!m_bDownloadFailed && m_nAssetBundleDownloadedCount < m_nNeedsDownloadFileCount) {
        // The count of finished bundles is also the index of the next one. It isn't reset on a
        // retry: if the third of five fails, the count stays 2 and the next call resumes with
        // index 2.
        Task<bool> loading = Load(m_ltMissing[m_nAssetBundleDownloadedCount]);
        m_bDownloadFailed = !co_await loading;
        if (!m_bDownloadFailed) ++m_nAssetBundleDownloadedCount;
    }
}

// Takes the entry by value, so the coroutine has its own copy while it is suspended. The progress
// callback holds this, so the object must outlive the load.
Task<bool> AssetBundles::Load(BundleManifest::Entry a_entry) {
    m_fBundleProgress = 0;
    Task<BundlePtr> loading = BundleCache::LoadOrDownload(AddressOf(a_entry), a_entry.strHash,
                                                          [this](float a_fShare) { m_fBundleProgress = a_fShare; });
    const BundlePtr bundle = co_await loading;
    m_fBundleProgress.reset();
    if (!bundle) co_return false;

    // Taken only after the wait, so the lock is never held while the coroutine is suspended.
    const std::scoped_lock lock(m_mutex);
    m_ltBundles.push_back(bundle);
    co_return true;
}

std::string AssetBundles::AddressOf(const BundleManifest::Entry& a_entry) const {
    return m_settings.strAssetbundleURL() + a_entry.strName;
}

// Besides reporting, this ends a finished run: it lowers the running flag and sets the needed
// count to 0, so later calls keep giving kComplete until bundles are missing again. With nothing
// missing it gives kComplete even if no download was started. That first test also keeps the
// divisor below at 1 or more.
float AssetBundles::GetAssetBundleDownloadProgress() {
    if (m_nAssetBundleDownloadedCount >= m_nNeedsDownloadFileCount) {
        m_nNeedsDownloadFileCount = 0;
        m_bDownloadingAssetBundle = false;
        return kComplete;
    }
    if (m_bDownloadFailed) return kFailed;
    if (!m_bDownloadingAssetBundle) return 0;

    // The last bundle can still fail its check when all of its bytes are here.
    constexpr float kAlmostComplete = 99;
    // With 2 of 4 bundles here and the third half loaded, done is 2.5 and the result is kComplete
    // * 2.5 / 4.
    const float done = m_nAssetBundleDownloadedCount + m_fBundleProgress.value_or(0);
    return std::min(kComplete * done / m_nNeedsDownloadFileCount, kAlmostComplete);
}

std::string AssetBundles::GetAssetBundleProgressString() const {
    if (!NeedFileDownload()) return "";
    // Shows the bundle being fetched, so none done of 4 gives "( 1 / 4 )". The minimum keeps it at
    // "( 4 / 4 )" once the last is done.
    return fmt::format("( {} / {} )", std::min(m_nAssetBundleDownloadedCount + 1, m_nNeedsDownloadFileCount),
                       m_nNeedsDownloadFileCount);
}

// In the order the bundles were loaded. The result is a copy, so callers load from it without
// holding the lock.
std::vector<BundlePtr> AssetBundles::BundlesWith(std::string_view a_strName) const {
    const std::scoped_lock lock(m_mutex);
    std::vector<BundlePtr> bundles;
    for (const BundlePtr& bundle : m_ltBundles)
        if (bundle->Contains(a_strName)) bundles.push_back(bundle);
    return bundles;
}

template <class Asset>
Asset AssetBundles::LoadFromLast(std::string_view a_strName, Asset (Bundle::*a_load)(std::string_view)) const {
    return LoadFromLast(BundlesWith(a_strName), a_strName, a_load);
}

template <class Asset>
Asset AssetBundles::LoadFromLast(std::span<const BundlePtr> a_ltBundles, std::string_view a_strName,
                                 Asset (Bundle::*a_load)(std::string_view)) {
    // The bundle loaded last wins when several have the name. One that has the name but yields
    // nothing, for instance because the asset is of another kind, is passed over for the one
    // loaded before it.
    for (const BundlePtr& bundle : a_ltBundles | std::views::reverse)
        if (Asset asset = std::invoke(a_load, bundle, a_strName)) return asset;
    return {};
}

std::optional<std::string> AssetBundles::LoadText(std::string_view a_strResourceName) const {
    ContentDebug::Trace("LoadText => {}", a_strResourceName);
    return GetAssetbundleText(a_strResourceName);
}

std::optional<std::string> AssetBundles::GetAssetbundleText(std::string_view a_strName) const {
    Log::Info("name : {}", a_strName);
    std::optional<std::string> text = LoadFromLast(a_strName, &Bundle::LoadText);
    if (text) {
        Log::Info("텍스트가 있다!!");
        return text;
    }
    if (IsExistAssetbundle(a_strName)) Log::Info("AppManager.assetbundleItems / textAsset is NULL");
    Log::Warning("텍스트가 없다 => {}", a_strName);
    return std::nullopt;
}

SpritePtr AssetBundles::GetAssetbundleSprite(std::string_view a_strName) const {
    SpritePtr sprite = LoadFromLast(a_strName, &Bundle::LoadSprite);
    if (!sprite) Log::Warning("텍스쳐가 없다 => {}", a_strName);
    return sprite;
}

AudioClipPtr AssetBundles::GetAssetbundleAudioClip(std::string_view a_strName) const {
    Log::Info("name : {}", a_strName);
    AudioClipPtr clip = LoadFromLast(a_strName, &Bundle::LoadAudioClip);
    if (clip)
        Log::Info("오디오클립이 있다!!");
    else
        Log::Warning("오디오클립이 없다 => {}", a_strName);
    return clip;
}

template <class Asset>
Task<Asset> AssetBundles::GetAssetBundleAsync(std::string a_strName, Task<Asset> (Bundle::*a_load)(std::string)) const {
    const std::vector<BundlePtr> bundles = BundlesWith(a_strName);
    Asset asset;
    if (!bundles.empty()) {
        // Asks only the bundle loaded first among those with the name, whereas LoadFromLast starts
        // from the last and goes on to the others. The local list and the name taken by value last
        // across the wait.
        Task<Asset> loading = std::invoke(a_load, bundles.front(), a_strName);
        asset = co_await loading;
    }
    if (!asset) Log::Warning("GetAssetBundleAsync Failed => {}", a_strName);
    co_return asset;
}

Task<SpritePtr> AssetBundles::DecodeAssetbundleSprite(std::string a_strName) const {
    // The bundles are looked up here, before the work is handed over, and the lambda doesn't
    // capture this, so it needs neither the object nor its mutex. Captures are initialised in
    // order: the lookup must stay ahead of the move, which gives the name away.
    return OffThread([bundles = BundlesWith(a_strName), name = std::move(a_strName)] {
        return LoadFromLast(bundles, name, &Bundle::LoadSprite);
    });
}

Task<SpritePtr> AssetBundles::GetAssetBundleSpriteAsync(std::string a_strName) const {
    return GetAssetBundleAsync(std::move(a_strName), &Bundle::LoadSpriteAsync);
}

Task<AudioClipPtr> AssetBundles::GetAssetBundleAudioClipAsync(std::string a_strName) const {
    // As for sprites, the result is empty when no bundle has the name or the load yields nothing.
    return GetAssetBundleAsync(std::move(a_strName), &Bundle::LoadAudioClipAsync);
}

}  // namespace seoga
