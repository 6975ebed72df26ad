#pragma once

#include <optional>

#include "data/ItemNo.h"
#include "data/records/ResItem.h"

namespace seoga {

/// Something that the launch answer offers for sale.
struct AppShopItem {
    /// The nType of a block of the novel's episodes.
    static constexpr int kEpisodeBlock = 0;

    void FromDataString(std::string_view a_strData);
    /// None unless it is a block of episodes whose parameters read "first-last".
    std::optional<NumberRange> Episodes() const;

    int nShopItemNo = 0;
    std::string strName;
    int nPrice = 0;
    std::string strNeedItems;
    int nType = 0;
    std::string strParams;
};

/// A way to earn gold that the launch answer offers.
struct AppEventItem {
    void FromDataString(std::string_view a_strData);
    /// The icon's template, expanded.
    std::string strIconUrl() const;

    int nEventNo = 0;
    std::string strName;
    std::string strCategory;
    int nType = 0;
    std::string m_strIconUrl;
    std::string strParams;
    int nRewardGold = 0;
    int nLimitType = 0;
    int nLimitCount = 0;
    bool bFixed = false;
    std::string strExtra;
};

/// The shop items and events of the last live launch answer, in its order; empty until one has come.
/// The catalogue offers them to the screens as its own. Main thread only.
class LaunchOffers {
public:
    void ParsingAppShopItems(std::string_view a_strData);
    void ParsingAppEvents(std::string_view a_strData);

    const RecordList<AppShopItem>& AppShopItems() const { return m_appShopItems; }
    const RecordList<AppEventItem>& AppEventItems() const { return m_appEventItems; }

    /// The first block that covers the episode, which alone decides who may read it; else null.
    std::shared_ptr<AppShopItem> GetEpisodeBlock(int a_nEpisode) const;
    /// Whether the event's limit starts again each day. False for an event that the answer does not hold.
    bool IsDailyEvent(int a_nEventNo) const;

private:
    RecordList<AppShopItem> m_appShopItems;
    RecordList<AppEventItem> m_appEventItems;
};

}  // namespace seoga
