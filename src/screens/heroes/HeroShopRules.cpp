/*
 * Decides what the hero, date and side-story screens may offer, and changes the clothes worn in a
 * save slot. Ownership is read from UserData, while what is worn is kept in the SaveDataItem. The
 * functions keep no state, and the two Wear functions change the slot in memory only, so their
 * callers have to save it.
 */
#include "screens/heroes/HeroShopRules.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "data/ItemNo.h"
#include "data/ResultCode.h"
#include "data/records/HeroRecords.h"
#include "data/user/SaveDataItem.h"
#include "data/user/UserData.h"
#include "screens/HeroProfile.h"

namespace seoga {
namespace {

constexpr int kHiddenHero = 4;
constexpr int kChangingObject = 2;

template <class T>
std::shared_ptr<const T> LastOf(const RecordList<T>& a_ltItems, int a_nResNo) {
    // Searching from the back makes the last duplicate win; null records are skipped.
    const auto found = std::ranges::find_if(a_ltItems.rbegin(), a_ltItems.rend(), [&](const auto& a_pItem) {
        return a_pItem && a_pItem->nResNo == a_nResNo;
    });
    return found == a_ltItems.rend() ? nullptr : *found;
}

char HeroLetter(int a_nHero) {
    // Hero 0 gives 'b', hero 4 gives 'f'.
    return char('b' + a_nHero);
}

}  // namespace

std::shared_ptr<const ItemShopItem> LastDressOf(const RecordList<ItemShopItem>& a_ltItems, int a_nResNo) {
    return LastOf(a_ltItems, a_nResNo);
}

std::shared_ptr<const SubStoryInfoItem> LastSideStoryOf(const RecordList<SubStoryInfoItem>& a_ltItems, int a_nResNo) {
    return LastOf(a_ltItems, a_nResNo);
}

std::string PreviewObjectName(int a_nHero, int a_nObject, const HeroInfo& a_hero) {
    if (a_nHero != kHiddenHero || a_nObject != kChangingObject)
        return fmt::format("{}_objet{}", HeroLetter(a_nHero), a_nObject);
    const bool outfit = a_hero.nHeroItem[0] != 0;
    const bool couple = a_hero.nHeroclothe != ItemNo::kNone;
    // The variant runs from 1 to 4: 1 for neither, 2 for the outfit alone, 3 for the couple look
    // alone and 4 for both, which gives "f_objet2_4".
    return fmt::format("{}_objet2_{}", HeroLetter(a_nHero), 1 + (outfit ? 1 : 0) + (couple ? 2 : 0));
}

bool IsDateOpen(const UserData& a_user, int a_nHero, int a_nDate) {
    constexpr int kCoupleDate = 2;
    return a_user.HasItem(ItemNo::Date(a_nHero, a_nDate)) ||
           (a_nDate == kCoupleDate && a_user.HasItem(ItemNo::CoupleLook(a_nHero)));
}

namespace SideStoryButton {

bool IsOpen(const UserData& a_user, int a_nButton, int a_nButtonCount) {
    // Button i stands for hero i - 1, because ItemNo is given heroes counted from 0.
    if (a_nButton > 0) return a_user.HasItem(ItemNo::LastDate(a_nButton - 1));
    // Starts at 1 because button 0 is the one being decided. With a count of 1 there is no date to
    // ask for, and the story is open.
    for (int button = 1; button < a_nButtonCount; ++button)
        if (!a_user.HasItem(ItemNo::LastDate(button - 1))) return false;
    return true;
}

int RecordNo(int a_nButton) {
    return a_nButton == 0 ? SideStoryNo::kHeroine : SideStoryNo::OfHero(a_nButton - 1);
}

std::string PanelText(int a_nButton, const std::string& a_strPlayerName) {
    if (a_nButton == 0) return a_strPlayerName + "의 마법지팡이를\n사용하시겠습니까?";
    return PanelText(HeroProfile::Of(a_nButton));
}

std::string PanelText(const HeroProfile& a_profile) {
    // The same word as the ending reward's for a profile that names no keepsake.
    const std::string& keepsake = a_profile.strKeepsake;
    // The fallback brings its own object particle, while a keepsake from the profile is inserted
    // as written.
    return a_profile.strName + "의 " + (keepsake.empty() ? "선물을" : keepsake) + "\n사용하시겠습니까?";
}

}  // namespace SideStoryButton

void WearHeroOutfit(SaveDataItem& a_slot, int a_nHero, int a_nSlot, bool a_bWear) {
    // An index out of range leaves the slot unchanged.
    if (a_nHero < 0 || a_nHero >= kHeroCount || a_nSlot < 0 || a_nSlot >= ItemNo::kOutfitsPerHero) return;
    a_slot.HeroInfos[a_nHero].nHeroItem[a_nSlot] = a_bWear ? 1 : 0;
}

void WearCoupleLook(SaveDataItem& a_slot, int a_nHero, bool a_bWear) {
    if (a_nHero < 0 || a_nHero >= kHeroCount) return;
    // Hero and heroine get the same value, so one call dresses or undresses both.
    const int look = a_bWear ? ItemNo::CoupleLook(a_nHero) : ItemNo::kNone;
    a_slot.HeroInfos[a_nHero].nHeroclothe = look;
    a_slot.nPlayerItem[0] = look;
}

}  // namespace seoga
