/*
 * Parses the shop items and events out of a launch answer and looks things up among them.
 * LaunchOffers cuts the answer into one text for each element, and the record made from that text
 * picks its fields by tag name. The lookups walk the stored lists afresh on each call, so they see
 * what the last parse left.
 */
#include "data/records/LaunchOffers.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/TagText.h"
#include "data/records/EventRecords.h"

namespace seoga {
namespace {

template <class T>
RecordList<T> ParseRecords(std::string_view a_strData, std::string_view a_strElement) {
    // Records stand in the order in which their elements were found, and GetEpisodeBlock's choice
    // rests on that order.
    RecordList<T> records;
    for (const HString& text : HString::ParsingXmlAllNodes(a_strData, a_strElement))
        records.push_back(ParseRecord<T>(text));
    return records;
}

}  // namespace

void AppShopItem::FromDataString(std::string_view a_strData) {
    nShopItemNo = TagText::Int(a_strData, "ShopItemNo");
    strName = TagText::Text(a_strData, "Name");
    nPrice = TagText::Int(a_strData, "Price");
    strNeedItems = TagText::Text(a_strData, "NeedItems");
    nType = TagText::Int(a_strData, "Type");
    strParams = TagText::Text(a_strData, "Params");
}

std::optional<NumberRange> AppShopItem::Episodes() const {
    // Parameters of "1-10" give the ends 1 and 10, while "5" splits into one part and "1-5-9" into
    // three, so neither makes a range.
    const std::vector<std::string> ends = TagText::Split(strParams, "-");
    if (nType != kEpisodeBlock || ends.size() != 2) return std::nullopt;
    return NumberRange{HString::ToAtoi(ends[0]), HString::ToAtoi(ends[1])};
}

void AppEventItem::FromDataString(std::string_view a_strData) {
    nEventNo = TagText::Int(a_strData, "EventNo");
    strName = TagText::Text(a_strData, "Name");
    strCategory = TagText::Text(a_strData, "Category");
    nType = TagText::Int(a_strData, "Type");
    m_strIconUrl = TagText::Text(a_strData, "IconUrl");
    strParams = TagText::Text(a_strData, "Params");
    nRewardGold = TagText::Int(a_strData, "RewardGold");
    nLimitType = TagText::Int(a_strData, "LimitType");
    nLimitCount = TagText::Int(a_strData, "LimitCount");
    bFixed = TagText::Int(a_strData, "Fixed") != 0;
    strExtra = TagText::Text(a_strData, "Extra");
}

std::string AppEventItem::strIconUrl() const {
    // Expanded at each call, so m_strIconUrl keeps the raw template.
    return GetAppData().appValue.ConvertUrl(m_strIconUrl);
}

void LaunchOffers::ParsingAppShopItems(std::string_view a_strData) {
    // Replaces the whole list at once; an item that a screen still holds lives on through its
    // shared pointer.
    m_appShopItems = ParseRecords<AppShopItem>(a_strData, "asitem");
}

void LaunchOffers::ParsingAppEvents(std::string_view a_strData) {
    m_appEventItems = ParseRecords<AppEventItem>(a_strData, "aeitem");
}

std::shared_ptr<AppShopItem> LaunchOffers::GetEpisodeBlock(int a_nEpisode) const {
    // Where blocks overlap, the earlier one wins: with "1-10" listed before "5-20", episode 7 gets
    // the first.
    for (const auto& item : m_appShopItems)
        if (const auto episodes = item->Episodes(); episodes && episodes->Contains(a_nEpisode)) return item;
    return nullptr;
}

bool LaunchOffers::IsDailyEvent(int a_nEventNo) const {
    return std::ranges::any_of(m_appEventItems, [=](const auto& a_event) {
        return a_event->nEventNo == a_nEventNo && a_event->nLimitType == kDailyLimit;
    });
}

}  // namespace seoga
