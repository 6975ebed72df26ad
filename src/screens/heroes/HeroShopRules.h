#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/records/ResItem.h"

namespace seoga {

struct HeroProfile;
class SaveDataItem;
class UserData;
struct HeroInfo;
struct ItemShopItem;
struct SubStoryInfoItem;

/// Rules of the hero, date and side-story screens. Heroes count from 0 here.

/// The last record of that number, in catalogue order; null when the catalogue has none.
std::shared_ptr<const ItemShopItem> LastDressOf(const RecordList<ItemShopItem>& a_ltItems, int a_nResNo);
std::shared_ptr<const SubStoryInfoItem> LastSideStoryOf(const RecordList<SubStoryInfoItem>& a_ltItems, int a_nResNo);

/// The sprite that previews the hero's object k. His fifth object 2 changes with his first outfit and his couple look.
std::string PreviewObjectName(int a_nHero, int a_nObject, const HeroInfo& a_hero);
/// Whether the hero's date (0 to 2) may be replayed. The couple look also opens the third.
bool IsDateOpen(const UserData& a_user, int a_nHero, int a_nDate);

/// The side-story screen's buttons: 0 is the heroine's, i hero i's (heroes counted from 1).
namespace SideStoryButton {
/// The heroine's opens with the last dates of the heroes of every other button.
bool IsOpen(const UserData& a_user, int a_nButton, int a_nButtonCount);
int RecordNo(int a_nButton);
/// Asks whether to use the keepsake that opens the story.
std::string PanelText(int a_nButton, const std::string& a_strPlayerName);
/// A hero's, from his profile.
std::string PanelText(const HeroProfile& a_profile);
}  // namespace SideStoryButton

/// Puts on or takes off the hero's outfit of that slot (0 or 1).
void WearHeroOutfit(SaveDataItem& a_slot, int a_nHero, int a_nSlot, bool a_bWear);
/// The couple look dresses the hero and the heroine; taken off, she is back in her uniform.
void WearCoupleLook(SaveDataItem& a_slot, int a_nHero, bool a_bWear);

}  // namespace seoga
