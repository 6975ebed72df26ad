#pragma once

#include <string_view>

/// What the packer and the service agree on.
namespace seoga::ContentLayout {

/// The service's prices, events and coupons. The one file of a content folder that is not public.
inline constexpr std::string_view kRulebookFile = "service.json";

/// Stands for the address of the content folder.
inline constexpr std::string_view kCdnPlaceholder = "[CDN_URL]";

}  // namespace seoga::ContentLayout
