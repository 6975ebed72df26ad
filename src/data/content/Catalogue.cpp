/*
 * Turns the catalogue text into typed record lists and answers lookups on them. ParsingResInfo
 * fills one list for each XML group, and the getters search those lists in file order; the app
 * event getters search the launch offers instead, which are parsed separately. Lookups before the
 * parsing find nothing.
 */
#include "data/content/Catalogue.h"

#include "core/HString.h"
#include "platform/Log.h"

namespace seoga {

bool Catalogue::ParsingResInfo(std::string_view a_strData) {
    std::size_t count = 0;
    // The record type follows from the list passed in, so the group name and the list must be
    // paired correctly below; the compiler cannot notice a swap of two groups of one type, such as
    // outfits and voices.
    const auto parse = [&]<class T>(std::string_view a_strGroup, RecordList<T>& a_ltGroup) {
        // Cleared first, so parsing again replaces the records instead of appending to them.
        // Records handed out earlier live on through their shared pointers, but are no longer in
        // the lists.
        a_ltGroup.clear();
        for (const HString& line : HString::ParsingXml(a_strData, a_strGroup).ParsingXmlAllNodes("item"))
            a_ltGroup.push_back(ParseRecord<T>(line));
        count += a_ltGroup.size();
    };

    parse("goldevent", m_ltGoldEvents);
    parse("eventbanner", m_ltEventBanners);
    parse("heroinfo", m_ltHeroes);
    parse("substory", m_ltSubStories);
    parse("dressshopitems", m_ltDresses);
    parse("voiceshopitems", m_ltVoices);
    parse("illustitems", m_ltIllusts);
    parse("dresssetitems", m_ltDressSets);
    parse("voicesetitems", m_ltVoiceSets);
    parse("hintitems", m_ltHints);
    parse("illuansweritems", m_ltIllustAnswers);
    parse("checkendingitems", m_ltEndingChecks);
    parse("episodetextitems", m_ltEpisodeTexts);
    parse("ingamecallitems", m_ltCalls);
    parse("ingamemessageitems", m_ltMessages);
    parse("promotionpopupitems", m_ltPromotionPopups);
    parse("scenepromotionitems", m_ltScenePromotions);

    Log::Info("{} Resources Items Loaded!", count);
    return true;
}

std::shared_ptr<HeroInfoItem> Catalogue::GetHeroInfoItem(int a_nHeroNo) const {
    // Hero 1 is at index 0. The test comes before the subtraction, so even the lowest int cannot
    // overflow.
    return a_nHeroNo > 0 ? RecordAt(m_ltHeroes, a_nHeroNo - 1) : nullptr;
}

std::string Catalogue::GetHeroName(int a_nHeroNo) const {
    const auto hero = GetHeroInfoItem(a_nHeroNo);
    return hero ? hero->strName : "";
}

std::shared_ptr<ItemShopItem> Catalogue::GetShopItem(int a_nResNo) const {
    // The order decides if a number occurs in more than one group: outfits, voices, outfit sets,
    // then voice sets.
    for (const auto* group : {&m_ltDresses, &m_ltVoices, &m_ltDressSets, &m_ltVoiceSets})
        if (auto item = FindByResNo(*group, a_nResNo)) return item;
    return nullptr;
}

std::shared_ptr<HintItem> Catalogue::GetHintItem(int a_nHeroNo, int a_nScene, int a_nLine) const {
    return FindRecord(m_ltHints, [=](const HintItem& a_hint) {
        return a_hint.nHeroNo == a_nHeroNo && a_hint.nScene == a_nScene && a_hint.nLine == a_nLine;
    });
}

std::shared_ptr<ScenePromotionItem> Catalogue::GetScenePromotionItem(int a_nHeroNo, int a_nSceneNo,
                                                                     bool a_bIsStartPopup) const {
    // One scene can have an offer at its start and another at its end, told apart by this type.
    const int checkType = a_bIsStartPopup ? ScenePromotionItem::kAtStart : ScenePromotionItem::kAtEnd;
    return FindRecord(m_ltScenePromotions, [=](const ScenePromotionItem& a_offer) {
        return a_offer.nHeroNo == a_nHeroNo && a_offer.nSceneNo == a_nSceneNo && a_offer.nCheckType == checkType;
    });
}

std::shared_ptr<GoldEventInfoItem> Catalogue::GetGoldEventItem(int a_nEventResNo) const {
    return FindByResNo(m_ltGoldEvents, a_nEventResNo);
}

std::shared_ptr<AppEventItem> Catalogue::GetAppEventItem(int a_nEventNo) const {
    return FindRecord(AppEventItems(), [=](const AppEventItem& a_event) { return a_event.nEventNo == a_nEventNo; });
}

RecordList<AppEventItem> Catalogue::GetAppEventItems(std::string_view a_strCategory) const {
    // SelectRecords filters its own copy of the list, so the offers keep all their events.
    return SelectRecords(AppEventItems(),
                         [=](const AppEventItem& a_event) { return a_event.strCategory == a_strCategory; });
}

}  // namespace seoga
