/*
 * Turns the player's progress into one tagged text, keeps it under the save slot's preference and
 * has it uploaded on request. Loading reads that text back and replaces the fields in place. A
 * separate flag remembers progress that is meant for the server: SaveData sets it before it stores
 * the slot, and ResetGameData clears it once the empty slot is stored.
 */
#include "data/user/SaveDataItem.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/TagText.h"
#include "platform/Log.h"

namespace seoga {
namespace {

constexpr std::string_view kUnsentKey = "SAVE_GAME_DATA_UNSENT";
// For the love point methods, which count heroes from 0, while nHeroIndex counts from 1.
constexpr NumberRange kHeroIndexes{0, kHeroCount - 1};

std::string PlayerItemTag(std::size_t a_nIndex) {
    return fmt::format("pitm{}", a_nIndex);
}

}  // namespace

std::string SaveDataItem::ToDataString() const {
    std::string text = HString::ToXmlString("idx", nItemIndex) + HString::ToXmlString("pnm", strPlayerName) +
                       HString::ToXmlString("hidx", nHeroIndex) + HString::ToXmlString("scidx", nSceneNo) +
                       HString::ToXmlString("apt", nAttractionPoint) +
                       HString::ToXmlString("macc", nMovieAdsSceneCountCur) + HString::ToXmlString("date", strDate);
    for (std::size_t i = 0; i < nPlayerItem.size(); ++i) text += HString::ToXmlString(PlayerItemTag(i), nPlayerItem[i]);

    std::string heroes;
    for (const HeroInfo& hero : HeroInfos) heroes += HString::ToXmlString("heroitem", hero.ToDataString());
    return text + HString::ToXmlString("heroitems", heroes);
}

void SaveDataItem::FromDataString(std::string_view a_strData) {
    nItemIndex = TagText::Int(a_strData, "idx");
    strPlayerName = TagText::Text(a_strData, "pnm");
    // A missing index reads as 0 and becomes 1, and one past the end becomes the last hero,
    // because CurrentHero subtracts 1 and throws when the result lies outside the array.
    nHeroIndex = std::clamp(TagText::Int(a_strData, "hidx"), 1, kHeroCount);
    nSceneNo = TagText::Int(a_strData, "scidx", 1);
    nAttractionPoint = TagText::Int(a_strData, "apt");
    nMovieAdsSceneCountCur = TagText::Int(a_strData, "macc");
    strDate = TagText::Text(a_strData, "date");
    for (std::size_t i = 0; i < nPlayerItem.size(); ++i) nPlayerItem[i] = TagText::Int(a_strData, PlayerItemTag(i));

    const auto heroes = HString::ParsingXmlAllNodes(TagText::Text(a_strData, "heroitems"), "heroitem");
    HeroInfos.fill(HeroInfo());
    // Heroes are matched by position, not by nHeroNo. With 3 entries for 5 heroes, the last two
    // stay as the fill left them; surplus entries are dropped.
    for (std::size_t i = 0; i < std::min(heroes.size(), HeroInfos.size()); ++i) HeroInfos[i].FromDataString(heroes[i]);
}

bool SaveDataItem::SaveData(bool a_bServer) {
    if (subStoryItem) return false;

    // Marked first, so that a kill between the two writes cannot leave new progress unprotected.
    if (a_bServer) SetUnsent(true);
    // Must come before ToDataString, which writes the date into the text.
    strDate = Clock::Now().Format("yyyy.MM.dd");
    const std::string text = ToDataString();
    DataManager::SetString(PrefKey::kSaveSlot, text);
    if (DEBUG_MODE) Log::Info("SaveSlot => {}", text);

    if (a_bServer) GetAppData().server.ReportGameData(GetAppData().user.nUserNo);
    return true;
}

bool SaveDataItem::LoadData() {
    const std::string text = DataManager::GetString(PrefKey::kSaveSlot);
    if (subStoryItem || text.empty()) return false;

    FromDataString(text);
    if (DEBUG_MODE) Log::Info("LoadData => {}", text);
    return true;
}

void SaveDataItem::ResetGameData() {
    for (HeroInfo& hero : HeroInfos) hero.Reset();
    nPlayerItem[0] = ItemNo::kNone;
    // For a side story's slot nothing is stored, so the mark stays with the progress that still
    // lies on the device.
    if (SaveData(false)) SetUnsent(false);
}

bool SaveDataItem::IsUnsent() {
    return DataManager::GetBool(kUnsentKey);
}

void SaveDataItem::SetUnsent(bool a_bUnsent) {
    DataManager::SetBool(kUnsentKey, a_bUnsent);
}

int SaveDataItem::GetLovePoint(int a_nHeroIndex) const {
    return kHeroIndexes.Contains(a_nHeroIndex) ? HeroInfos[a_nHeroIndex].nLovePoint : 0;
}

void SaveDataItem::AddLovePoint(int a_nHeroIndex, int a_nPoints) {
    SetLovePoint(a_nHeroIndex, GetLovePoint(a_nHeroIndex) + a_nPoints);
}

void SaveDataItem::SetLovePoint(int a_nHeroIndex, int a_nPoints) {
    if (kHeroIndexes.Contains(a_nHeroIndex)) HeroInfos[a_nHeroIndex].nLovePoint = a_nPoints;
}

}  // namespace seoga
