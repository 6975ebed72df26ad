/*
 * Works out the lobby's answers from the records and numbers it is given, without reading or
 * changing any shared state. One group of functions finds outfit records and turns them into
 * names, totals and offers; another does the endless carousel's arithmetic. There an index counts
 * cells moved from the start, may be negative or beyond five, and is folded back to an outfit from
 * 1 to 5.
 */
#include "screens/lobby/LobbyRules.h"

#include <cmath>

#include "data/ItemNo.h"
#include "data/content/Catalogue.h"
#include "story/rules/ActorLayers.h"

namespace seoga::LobbyRules {
namespace {

constexpr int kUniform = 1;
// 5 / 2 gives 2, the cells on either side of the one in the centre.
constexpr int kCellsBesideCentre = kOutfitCount / 2;

bool IsOutfit(int a_nOutfit) {
    return kUniform <= a_nOutfit && a_nOutfit <= kOutfitCount;
}

}  // namespace

int Attraction(const RecordList<ItemShopItem>& a_ltDresses, const std::function<bool(int)>& a_owns) {
    int total = 0;
    // Hero number 0 marks the heroine's own outfits; those of the heroes add nothing.
    for (const auto& dress : a_ltDresses)
        if (dress->nHeroNo == 0 && a_owns(dress->nResNo)) total += dress->nAttraction;
    return total;
}

std::shared_ptr<const ItemShopItem> OutfitRecord(const RecordList<ItemShopItem>& a_ltDresses, int a_nOutfit) {
    if (!IsOutfit(a_nOutfit) || a_nOutfit == kUniform) return nullptr;
    const int resNo = ItemNo::HeroineOutfit(a_nOutfit);
    // Searched from the back, so that the last of several records with one number wins.
    for (auto each = a_ltDresses.rbegin(); each != a_ltDresses.rend(); ++each)
        if ((*each)->nResNo == resNo) return *each;
    return nullptr;
}

bool HasOutfit(const RecordList<ItemShopItem>& a_ltDresses, int a_nOutfit) {
    return a_nOutfit == kUniform || OutfitRecord(a_ltDresses, a_nOutfit);
}

std::string WornOutfitName(const RecordList<ItemShopItem>& a_ltDresses, int a_nWornItem,
                           std::string_view a_strUniform) {
    if (a_nWornItem != ItemNo::kNone)
        for (auto each = a_ltDresses.rbegin(); each != a_ltDresses.rend(); ++each)
            if ((*each)->nResNo == a_nWornItem) return (*each)->strName;
    return std::string(a_strUniform);
}

Strip StripFor(int a_nOutfit, const ItemShopItem* a_pRecord, bool a_bOwned) {
    if (a_nOutfit == kUniform) return {.offer = Strip::Offer::Wear};
    // Without a record there is no name or price to sell by, so the default strip, which offers
    // nothing, is returned.
    if (!a_pRecord) return {};
    if (a_bOwned) return {.strName = a_pRecord->strName, .offer = Strip::Offer::Wear};
    return {.strName = a_pRecord->strName, .offer = Strip::Offer::Buy, .nPrice = a_pRecord->nPrice};
}

int CentredCell(int a_nIndex) {
    // The remainder of a negative number is negative in C++, hence the second fold: -1 gives -1,
    // then 4, then cell 5.
    return (a_nIndex % kOutfitCount + kOutfitCount) % kOutfitCount + 1;
}

int IndexAt(float a_fContentX) {
    // Halfway to the next cell counts as reaching it, on either side.
    const float snapped = a_fContentX > 0 ? a_fContentX + kCellSpacing / 2 : a_fContentX - kCellSpacing / 2;
    // The content moves left as the index grows, so the sign is turned. At x = -120, adding half a
    // cell gives -230, which truncates to -1 cell and so to index 1; at x = -100 it is still 0.
    return -int(std::trunc(snapped / kCellSpacing));
}

int CellSlot(int a_nCell, int a_nIndex) {
    // Folds the distance into 0 to 4, then shifts it to -2 to 2 around the index. Cell 5 at index
    // 0 gives 6, folded to 1, so slot -1, just left of the centre; cell 1 at index 3 gives slot 5,
    // two to its right.
    const int fromCentre = a_nCell - 1 - a_nIndex + kCellsBesideCentre;
    return a_nIndex + (fromCentre % kOutfitCount + kOutfitCount) % kOutfitCount - kCellsBesideCentre;
}

std::optional<int> TryOnBodyNo(int a_nOutfit) {
    if (!IsOutfit(a_nOutfit)) return std::nullopt;
    return PlayerBodyNo(ItemNo::HeroineOutfit(a_nOutfit));
}

bool OffersRestart(const SaveDataItem& a_slot, const RecordList<HeroInfoItem>& a_ltHeroes) {
    // Heroes count from 1 here but from 0 in both lists, hence the hero - 1 below.
    const int hero = a_slot.nHeroIndex;
    if (hero < 1 || hero > kHeroCount) return false;
    const auto record = RecordAt(a_ltHeroes, hero - 1);
    const int lastScene = record ? record->nLastScene : HeroInfoItem().nLastScene;
    return a_slot.HeroInfos[hero - 1].nScene > lastScene;
}

std::string BubbleMessage(const std::vector<std::string>& a_ltMessages, int a_nDraw) {
    if (a_nDraw < 0 || a_nDraw >= std::ssize(a_ltMessages)) return "";
    return a_ltMessages[a_nDraw];
}

}  // namespace seoga::LobbyRules
