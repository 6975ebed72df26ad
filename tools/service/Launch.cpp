/*
 * Builds what the app asks for at start-up: the server addresses, then the rulebook's settings,
 * episode ranges and events, and the adverts of one list. The answers come from the rulebook and
 * the call's addresses, without looking up a user. The one write to the books is the launch count
 * that UserAppLaunch takes from the request.
 */
#include <sstream>

#include "common/ContentLayout.h"
#include "common/Text.h"
#include "service/Functions.h"

namespace seoga::service {
namespace {

constexpr int kEpisodeRangeType = 0;

/// For the addresses in which the app itself fills no placeholder.
std::string Absolute(const Call& a_call, const std::string& a_strText) {
    return FillPlaceholder(a_strText, ContentLayout::kCdnPlaceholder, a_call.ContentAddress());
}

/// Reads "day`launches`first,day`launches`first". An entry that cannot be read is no reason to keep the app waiting.
void CountLaunches(const Call& a_call) {
    std::istringstream entries{std::string(a_call.form.Optional("ld"))};
    // For "d1`3`1,x" the first entry adds 3 under "d1" and its last field stays unread. The entry
    // "x" has no number, so the extraction fails and it is skipped. Without an "ld" field the loop
    // does not run at all.
    for (std::string entry; std::getline(entries, entry, ',');) {
        std::istringstream fields(entry);
        std::string day;
        int launches = 0;
        if (std::getline(fields, day, '`') >> launches) AddToStatistic(a_call.books, "LAUNCH", day, launches);
    }
}

// The range travels as one text: First 11 and Last 20 give Params "11-20".
std::string Describe(const EpisodeRange& a_range) {
    return Tag("asitem", Tag("ShopItemNo", a_range.No) + Tag("Name", a_range.Name) + Tag("Price", a_range.Price) +
                             Tag("Type", kEpisodeRangeType) +
                             Tag("Params", fmt::format("{}-{}", a_range.First, a_range.Last)));
}

// Only Params and Extra have the content placeholder filled here; Icon is passed on as the
// rulebook has it.
std::string Describe(const Call& a_call, const Event& a_event) {
    return Tag("aeitem", Tag("EventNo", a_event.No) + Tag("Name", a_event.Name) + Tag("Category", a_event.Category) +
                             Tag("Type", a_event.Type) + Tag("IconUrl", a_event.Icon) +
                             Tag("Params", Absolute(a_call, a_event.Params)) + Tag("RewardGold", a_event.Gold) +
                             Tag("LimitType", a_event.LimitType) + Tag("LimitCount", a_event.LimitCount) +
                             Tag("Fixed", a_event.Fixed) + Tag("Extra", Absolute(a_call, a_event.Extra)));
}

// Keeps the rulebook's order and gives each advert a result element with a success code of its
// own. A list name that matches no advert yields an empty string, not a refusal. Both platforms
// get the same link.
std::string AdvertList(const Call& a_call, std::string_view a_strList) {
    std::string list;
    for (const Advert& advert : a_call.rules.Adverts) {
        if (advert.List != a_strList) continue;
        const std::string link = Absolute(a_call, advert.Link);
        list +=
            Tag("result", Tag("rc", Code::kSuccess) + Tag("no", advert.No) + Tag("name", advert.Name) +
                              Tag("actAnd", 1) + Tag("actIos", 1) + Tag("imgUrl", Absolute(a_call, advert.Picture)) +
                              Tag("andUrl", link) + Tag("iosUrl", link));
    }
    return list;
}

}  // namespace

std::string GetAppData(const Call& a_call) {
    // Only CDN_URL can lead to another server, when a separate content address is configured; the
    // calls and the file address stay with this service.
    return Tag("AppValues", Tag("API_URL", a_call.strAddress) + Tag("CDN_URL", a_call.ContentAddress()) +
                                Tag("FILE_URL", fmt::format("{}/file", a_call.strAddress)));
}

std::string UserAppLaunch(const Call& a_call) {
    // Runs first but cannot hold up the answer over a bad field: "ld" is optional and its
    // unreadable entries are dropped.
    CountLaunches(a_call);

    std::string settings, shopItems, events;
    // Setting keys become element names as they stand, so a key in the rulebook has to be usable
    // as a tag name.
    for (const auto& [key, value] : a_call.rules.Settings) settings += Tag(key, value);
    for (const EpisodeRange& range : a_call.rules.Episodes) shopItems += Describe(range);
    for (const Event& event : a_call.rules.Events) events += Describe(a_call, event);
    return Tag("AppValues", settings) + Tag("AppShopItems", shopItems) + Tag("AppEvents", events);
}

std::string GetFullScreenAds(const Call& a_call) {
    // Compared exactly with each advert's List, so the rulebook must spell the name the same way.
    return AdvertList(a_call, "full");
}

std::string GetQuitAds(const Call& a_call) {
    return AdvertList(a_call, "quit");
}

}  // namespace seoga::service
