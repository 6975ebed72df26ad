#pragma once

#include <functional>

#include "engine/bundles/Bundle.h"
#include "engine/bundles/BundleManifest.h"

/// The downloaded bundles in the data folder, one version for each address. A bundle that is open stays usable when
/// the cache drops it. Main thread only.
namespace seoga::BundleCache {

bool IsCached(std::string_view a_strURL, std::string_view a_strHash);

/// From the cache, which takes no frame; else downloaded, checked against the hash and cached in place of older
/// versions. Null, with a log line, when that fails. The callback hears the share received, once a frame while the
/// download runs. Stopping the awaiting routine aborts it.
Task<BundlePtr> LoadOrDownload(std::string a_strURL, std::string a_strHash,
                               std::function<void(float)> a_cbProgress = nullptr);

/// Drops the bundles of every version that the manifest does not list, whatever their address.
void DropUnlisted(const BundleManifest& a_manifest);
void Clear();

}  // namespace seoga::BundleCache
