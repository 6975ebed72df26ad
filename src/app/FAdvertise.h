#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seoga {

/// A cross-promotion ad.
struct FAdvertise {
    /// Goes with the statistics of a tap.
    int No = 0;
    /// Of quit ads only.
    std::string Name;
    std::string ImgUrl;
    std::string LinkUrl;
};

/// What an answer of the ad lists holds for this app.
struct AdvertiseList {
    std::vector<FAdvertise> ltAds;
    /// The result code of the answer's last entry, whether or not that was kept.
    int nLastResult = 0;
};

/// The full-screen ads that are active on the platform, for every app or for this package.
AdvertiseList ReadFullScreenAds(std::string_view a_strAnswer, bool a_bIOS, std::string_view a_strPackageName);
/// The quit ads that are active on the platform. None when an entry's activity is not a whole number.
std::optional<AdvertiseList> ReadQuitAds(std::string_view a_strAnswer, bool a_bIOS);

}  // namespace seoga
