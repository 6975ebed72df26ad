#pragma once

#include <algorithm>

#include "data/records/EventRecords.h"
#include "data/records/LaunchOffers.h"
#include "data/records/StoryRecords.h"

namespace seoga {

/// Null for an index outside the list.
template <class T>
std::shared_ptr<T> RecordAt(const RecordList<T>& a_ltRecords, int a_nIndex) {
    return 0 <= a_nIndex && a_nIndex < std::ssize(a_ltRecords) ? a_ltRecords[a_nIndex] : nullptr;
}

/// The first record that the test accepts; else null.
template <class T, std::predicate<const T&> Test>
std::shared_ptr<T> FindRecord(const RecordList<T>& a_ltRecords, Test a_test) {
    const auto found = std::ranges::find_if(a_ltRecords, [&](const auto& a_pRecord) { return a_test(*a_pRecord); });
    return found == a_ltRecords.end() ? nullptr : *found;
}

template <class T>
std::shared_ptr<T> FindByResNo(const RecordList<T>& a_ltRecords, int a_nResNo) {
    return FindRecord(a_ltRecords, [=](const T& a_record) { return a_record.nResNo == a_nResNo; });
}

/// Every record that the test accepts, in order.
template <class T, std::predicate<const T&> Test>
RecordList<T> SelectRecords(RecordList<T> a_ltRecords, Test a_test) {
    std::erase_if(a_ltRecords, [&](const auto& a_pRecord) { return !a_test(*a_pRecord); });
    return a_ltRecords;
}

/// The record groups of the catalogue file, and the offers of the launch answer. A group is empty until it is parsed
/// and never holds null. A lookup gives the first match, else null. Changed on the main thread, and only at start-up.
class Catalogue {
public:
    explicit Catalogue(LaunchOffers& a_offers) : m_offers(a_offers) {}

    /// Replaces every group from the deciphered text; one that the text lacks becomes empty. Always true.
    bool ParsingResInfo(std::string_view a_strData);
    void ParsingAppShopItems(std::string_view a_strData) { m_offers.ParsingAppShopItems(a_strData); }
    void ParsingAppEvents(std::string_view a_strData) { m_offers.ParsingAppEvents(a_strData); }

    const RecordList<GoldEventInfoItem>& GoldEventInfoItems() const { return m_ltGoldEvents; }
    const RecordList<EventBannerItem>& EventBannerItems() const { return m_ltEventBanners; }
    const RecordList<HeroInfoItem>& HeroInfoItems() const { return m_ltHeroes; }
    const RecordList<SubStoryInfoItem>& SubStoryInfoItems() const { return m_ltSubStories; }
    const RecordList<ItemShopItem>& DressShopItems() const { return m_ltDresses; }
    const RecordList<ItemShopItem>& VoiceShopItems() const { return m_ltVoices; }
    const RecordList<IllustItem>& IllustItems() const { return m_ltIllusts; }
    const RecordList<ItemShopItem>& DressSetItems() const { return m_ltDressSets; }
    const RecordList<ItemShopItem>& VoiceSetItems() const { return m_ltVoiceSets; }
    const RecordList<HintItem>& HintItems() const { return m_ltHints; }
    const RecordList<IlluAnswer>& IllustAnswerItems() const { return m_ltIllustAnswers; }
    const RecordList<CheckEndingItem>& CheckEndingItems() const { return m_ltEndingChecks; }
    const RecordList<EpisodeTextItem>& EpisodeTextItems() const { return m_ltEpisodeTexts; }
    const RecordList<InGameCallItem>& InGameCallItems() const { return m_ltCalls; }
    const RecordList<InGameCallItem>& InGameMessageItems() const { return m_ltMessages; }
    const RecordList<PromotionPopupItem>& PromotionPopupItems() const { return m_ltPromotionPopups; }
    const RecordList<ScenePromotionItem>& ScenePromotionItems() const { return m_ltScenePromotions; }
    const RecordList<AppShopItem>& AppShopItems() const { return m_offers.AppShopItems(); }
    const RecordList<AppEventItem>& AppEventItems() const { return m_offers.AppEventItems(); }

    /// Heroes count from 1, in the order of their group.
    std::shared_ptr<HeroInfoItem> GetHeroInfoItem(int a_nHeroNo) const;
    /// Empty when there is no such hero.
    std::string GetHeroName(int a_nHeroNo) const;
    /// Among the outfits, the voice packs and the sets of both.
    std::shared_ptr<ItemShopItem> GetShopItem(int a_nResNo) const;
    std::shared_ptr<HintItem> GetHintItem(int a_nHeroNo, int a_nScene, int a_nLine) const;
    std::shared_ptr<ScenePromotionItem> GetScenePromotionItem(int a_nHeroNo, int a_nSceneNo,
                                                              bool a_bIsStartPopup) const;
    std::shared_ptr<ScenePromotionItem> CheckScenePromotion(int a_nHeroNo, int a_nSceneNo, bool a_bIsSceneStart) const {
        return GetScenePromotionItem(a_nHeroNo, a_nSceneNo, a_bIsSceneStart);
    }
    std::shared_ptr<GoldEventInfoItem> GetGoldEventItem(int a_nEventResNo) const;
    std::shared_ptr<AppEventItem> GetAppEventItem(int a_nEventNo) const;
    RecordList<AppEventItem> GetAppEventItems(std::string_view a_strCategory) const;

private:
    LaunchOffers& m_offers;

    RecordList<GoldEventInfoItem> m_ltGoldEvents;
    RecordList<EventBannerItem> m_ltEventBanners;
    RecordList<HeroInfoItem> m_ltHeroes;
    RecordList<SubStoryInfoItem> m_ltSubStories;
    RecordList<ItemShopItem> m_ltDresses;
    RecordList<ItemShopItem> m_ltVoices;
    RecordList<IllustItem> m_ltIllusts;
    RecordList<ItemShopItem> m_ltDressSets;
    RecordList<ItemShopItem> m_ltVoiceSets;
    RecordList<HintItem> m_ltHints;
    RecordList<IlluAnswer> m_ltIllustAnswers;
    RecordList<CheckEndingItem> m_ltEndingChecks;
    RecordList<EpisodeTextItem> m_ltEpisodeTexts;
    RecordList<InGameCallItem> m_ltCalls;
    RecordList<InGameCallItem> m_ltMessages;
    RecordList<PromotionPopupItem> m_ltPromotionPopups;
    RecordList<ScenePromotionItem> m_ltScenePromotions;
};

}  // namespace seoga
