#pragma once

#include <span>

#include "data/settings/AppValues.h"
#include "engine/bundles/Bundle.h"
#include "engine/bundles/BundleManifest.h"

namespace seoga {

/// The bundles that the app's manifest lists: which are here, the download of the rest, and their assets by name.
/// Asking for an asset that no bundle holds logs a warning. Main thread only, but for IsExistAssetbundle.
class AssetBundles {
public:
    /// The progress once a bundle has failed.
    static constexpr float kFailed = -1;
    static constexpr float kComplete = 100;

    explicit AssetBundles(const AppValues& a_settings) : m_settings(a_settings) {}

    bool NeedFileDownload() const { return m_nNeedsDownloadFileCount > 0; }
    /// From the start of the download until GetAssetBundleDownloadProgress has given kComplete.
    bool IsDownloadingAssetBundles() const { return m_bDownloadingAssetBundle; }
    /// Percent of the whole download, or kFailed. kComplete only when every bundle has been checked and opened.
    float GetAssetBundleDownloadProgress();
    /// "( 2 / 3 )"; empty when nothing is missing.
    std::string GetAssetBundleProgressString() const;
    /// The share received of the bundle on its way; -1 when none is.
    float GetAssetBundleProgress() const { return m_fBundleProgress.value_or(-1); }

    /// Ask this first for a name that may rightly be absent. Any thread.
    bool IsExistAssetbundle(std::string_view a_strName) const { return !BundlesWith(a_strName).empty(); }

    /// These four take the asset of the last bundle that has one.
    std::optional<std::string> LoadText(std::string_view a_strResourceName) const;
    std::optional<std::string> GetAssetbundleText(std::string_view a_strName) const;
    SpritePtr GetAssetbundleSprite(std::string_view a_strName) const;
    AudioClipPtr GetAssetbundleAudioClip(std::string_view a_strName) const;

    /// Decodes off the main thread the picture that GetAssetbundleSprite would give, from the same bundle, and logs
    /// nothing when there is none. While the picture is in use, GetAssetbundleSprite takes it without decoding it
    /// again.
    Task<SpritePtr> DecodeAssetbundleSprite(std::string a_strName) const;

    /// These two ask the first bundle that holds the name, and decode off the main thread.
    Task<SpritePtr> GetAssetBundleSpriteAsync(std::string a_strName) const;
    Task<AudioClipPtr> GetAssetBundleAudioClipAsync(std::string a_strName) const;

protected:
    /// Reads the manifest, opens the bundles that are cached and lists the others.
    Routine SetAssetBundle();
    bool IsCountingAssetBundles() const { return m_bCounting; }
    /// Fetches what is missing, one bundle at a time, and stops at one that fails. Run again, it goes on from there.
    Routine DownloadAssetBundle();

private:
    /// In load order.
    std::vector<BundlePtr> BundlesWith(std::string_view a_strName) const;
    template <class Asset>
    Asset LoadFromLast(std::string_view a_strName, Asset (Bundle::*a_load)(std::string_view)) const;
    /// Any thread.
    template <class Asset>
    static Asset LoadFromLast(std::span<const BundlePtr> a_ltBundles, std::string_view a_strName,
                              Asset (Bundle::*a_load)(std::string_view));
    template <class Asset>
    Task<Asset> GetAssetBundleAsync(std::string a_strName, Task<Asset> (Bundle::*a_load)(std::string)) const;
    /// Adds the bundle, from the cache or else from the server.
    Task<bool> Load(BundleManifest::Entry a_entry);
    std::string AddressOf(const BundleManifest::Entry& a_entry) const;

    const AppValues& m_settings;

    mutable std::mutex m_mutex;
    /// Guarded by the mutex.
    std::vector<BundlePtr> m_ltBundles;

    /// In the manifest's order; the first m_nAssetBundleDownloadedCount of them have arrived since.
    std::vector<BundleManifest::Entry> m_ltMissing;
    int m_nAssetBundleDownloadedCount = 0;
    int m_nNeedsDownloadFileCount = 0;
    std::optional<float> m_fBundleProgress;
    bool m_bCounting = false;
    bool m_bDownloadingAssetBundle = false;
    bool m_bDownloadFailed = false;
};

}  // namespace seoga
