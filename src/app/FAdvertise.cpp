/*
 * Turns the server's answer about ads into lists for one platform. ReadAds walks the "result"
 * entries and keeps those that succeeded and pass the caller's activity test; the two public
 * readers differ in that test and in whether names are read.
 */
#include "app/FAdvertise.h"

#include <limits>

#include "data/ResultCode.h"
#include "data/TagText.h"

namespace seoga {
namespace {

constexpr int kActive = 1;
// The fallback for text that does not parse, chosen so that an ordinary activity value such as 0
// or -1 is not taken for it.
constexpr int kNotANumber = std::numeric_limits<int>::min();

/// The valid entries whose activity text passes the test.
template <class Test>
AdvertiseList ReadAds(std::string_view a_strAnswer, bool a_bIOS, bool a_bNamed, Test a_isActive) {
    AdvertiseList list;
    for (const HString& entry : HString::ParsingXmlAllNodes(a_strAnswer, "result")) {
        list.nLastResult = TagText::Int(entry, "rc");
        // The result code is tested first, so a failed entry never reaches the activity test and
        // cannot make the quit ads unreadable.
        if (list.nLastResult != ResultCode::kSuccess || !a_isActive(TagText::Text(entry, a_bIOS ? "actIos" : "actAnd")))
            continue;
        list.ltAds.push_back({.No = TagText::Int(entry, "no"),
                              .Name = a_bNamed ? TagText::Text(entry, "name") : "",
                              .ImgUrl = TagText::Text(entry, "imgUrl"),
                              .LinkUrl = TagText::Text(entry, a_bIOS ? "iosUrl" : "andUrl")});
    }
    return list;
}

}  // namespace

AdvertiseList ReadFullScreenAds(std::string_view a_strAnswer, bool a_bIOS, std::string_view a_strPackageName) {
    return ReadAds(a_strAnswer, a_bIOS, false, [&](std::string_view a_strActivity) {
        // An activity of "1" is on for all apps; a package name there switches the ad on for that
        // app alone.
        return HString::ToAtoi(a_strActivity) == kActive || a_strActivity == a_strPackageName;
    });
}

std::optional<AdvertiseList> ReadQuitAds(std::string_view a_strAnswer, bool a_bIOS) {
    bool readable = true;
    AdvertiseList list = ReadAds(a_strAnswer, a_bIOS, true, [&](std::string_view a_strActivity) {
        const int activity = HString::ToAtoi(a_strActivity, kNotANumber);
        // One bad entry spoils the whole list: activities "1", "x" and "1" give nothing, although
        // two of them are active. Reading still runs to the end, and the flag decides afterwards.
        if (activity == kNotANumber) readable = false;
        return activity == kActive;
    });
    return readable ? std::optional(std::move(list)) : std::nullopt;
}

}  // namespace seoga
