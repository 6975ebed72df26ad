/*
 * Keeps the signed-in user's identity in the preferences and the secrets, and takes what the user
 * owns from the server's answers. FromUserDataString copies the user block into fields and list
 * texts, then rebuilds the lookups. HasItem, HasEvent and HasApp search those lookups, so a change
 * to a list's text has no effect until its Update method runs. Mission progress comes partly from
 * owned items and partly from counters in the preferences.
 */
#include "data/user/UserData.h"

#include <algorithm>

#include "data/AppController.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/TagText.h"
#include "platform/Preferences.h"

namespace seoga {
namespace {

constexpr std::string_view kUserNoKey = "USER_NO";
constexpr std::string_view kMessageNoKey = "USER_MSGNO";
constexpr std::string_view kAccountKey = "USER_ACNT_ID";
constexpr std::string_view kAccountTypeKey = "USER_ACNT_TYPE";
constexpr std::string_view kLoginKeyKey = "USER_LOGIN_KEY";
constexpr std::string_view kSaveVersionKey = "SAVE_VERSION";
constexpr std::string_view kLastHeroKey = "LAST_SELECTHERO";

/// Moves a key that lies in the plain store to the secrets first.
std::string LoadLoginKey() {
    if (const std::string exposed = Preferences::GetString(kLoginKeyKey); !exposed.empty())
        Secrets::Set(kLoginKeyKey, exposed);
    // Comes after the copy, so that a run which ends between the two still finds the key in the
    // plain store and moves it next time.
    Preferences::Remove(kLoginKeyKey);
    return Secrets::Get(kLoginKeyKey);
}

HDecTree<bool> NumberTree(std::string_view a_strList) {
    HDecTree<bool> tree;
    for (const std::string& number : TagText::Split(a_strList)) tree.Set(true, HString::ToAtoi(number));
    return tree;
}

int MissionCounter(int a_nMissionNo) {
    return DataManager::GetInt(PrefKey::MissionCount(a_nMissionNo));
}

}  // namespace

void UserData::LoadData() {
    nUserNo = DataManager::GetInt(kUserNoKey);
    nUserMSGNo = DataManager::GetInt(kMessageNoKey);
    strUserAcntID = DataManager::GetString(kAccountKey);
    nUserAcntType = DataManager::GetInt(kAccountTypeKey);
    strUserLoginKey = LoadLoginKey();
    saveVersion = DataManager::GetInt(kSaveVersionKey);
    nLastSelectHero = DataManager::GetInt(kLastHeroKey, 1);
    UpdateUserItems();
}

void UserData::SaveData() const {
    DataManager::SetInt(kUserNoKey, nUserNo);
    DataManager::SetInt(kMessageNoKey, nUserMSGNo);
    DataManager::SetString(kAccountKey, strUserAcntID);
    DataManager::SetInt(kAccountTypeKey, nUserAcntType);
    Secrets::Set(kLoginKeyKey, strUserLoginKey);
    DataManager::SetInt(kSaveVersionKey, saveVersion);
    DataManager::SetInt(kLastHeroKey, nLastSelectHero);
}

void UserData::SetSaveVersion(int a_nVersion) {
    saveVersion = a_nVersion;
    DataManager::SetInt(kSaveVersionKey, saveVersion);
}

void UserData::ResetData() {
    GetAppData().game.ResetGameData();
    for (int mission = MissionNo::kBuiltIn.nFirst; mission <= MissionNo::kBuiltIn.nLast; ++mission)
        ResetMissionCount(mission);

    nUserNo = nUserAcntType = nUserGold = nUserPirra = saveVersion = 0;
    strUserAcntID = strUserLoginKey = strUserItems = strUserEvents = "";
    SaveData();
}

void UserData::FromUserDataString(std::string_view a_strAnswer) {
    const std::string block = TagText::Text(a_strAnswer, "usdt");
    // An answer without the block leaves the last known values standing; inside a block, a missing
    // number reads as 0.
    if (block.empty()) return;

    // The tags count from 1 where Currency counts from 0: ug is Pirra, 0, and ug3 is Gold, 2.
    nUserPirra = TagText::Int(block, "ug");
    nUserCur2 = TagText::Int(block, "ug2");
    nUserGold = TagText::Int(block, "ug3");
    bBannerOff = TagText::Int(block, "bo") == 1;
    nUserGiftCount = TagText::Int(block, "gc");
    strUserItems = TagText::Text(block, "uis");
    strUserEvents = TagText::Text(block, "ues");
    strUserApps = TagText::Text(block, "uaps");
    UpdateUserItems();
    UpdateUserEvents();
    UpdateUserApps();

    // Told last, when the lookups already match the new lists.
    if (AppController::current) AppController::current->UpdateUserInfo();
}

void UserData::UpdateUserItems() {
    m_treeItems = NumberTree(strUserItems);
}

void UserData::UpdateUserEvents() {
    m_treeEvents = NumberTree(strUserEvents);
    m_strEventsDay = TodayKey();
}

void UserData::UpdateUserApps() {
    m_ltApps = TagText::Split(strUserApps);
}

bool UserData::HasEvent(int a_nEventNo) const {
    if (!m_treeEvents.GetOr(a_nEventNo)) return false;
    // A list that came on Monday closes a daily event for the rest of Monday. On Tuesday the day
    // keys differ, so that event is open again, while a listed event without a daily limit stays
    // closed.
    return m_strEventsDay == TodayKey() || !GetAppData().offers.IsDailyEvent(a_nEventNo);
}

bool UserData::HasApp(std::string_view a_strPackageName) const {
    return std::ranges::find(m_ltApps, a_strPackageName) != m_ltApps.end();
}

bool UserData::HasScene(int a_nEpisode) const {
    const auto block = GetAppData().offers.GetEpisodeBlock(a_nEpisode);
    return block && (block->nPrice == 0 || HasItem(block->nShopItemNo));
}

int UserData::GetMissionCount(int a_nMissionNo) const {
    // The first test that matches decides; a number that none of them claims falls through to its
    // own counter.
    if (MissionNo::kIllusts.Contains(a_nMissionNo)) return CountOwned(ItemNo::kMissionIllusts);
    // All missions in this range share one counter, so progress shows only when PlusMissionCount
    // is given MISSION_PAGE_PEICE, not another number of the range.
    if (MissionNo::kPagePieces.Contains(a_nMissionNo)) return MissionCounter(MissionNo::MISSION_PAGE_PEICE);
    if (MissionNo::kWithoutProgress == a_nMissionNo) return 0;
    if (MissionNo::kHeroineOutfits.Contains(a_nMissionNo)) return CountOwned(ItemNo::kHeroineOutfits);
    if (MissionNo::kCoupleLooks.Contains(a_nMissionNo)) return CountOwned(ItemNo::kCoupleLooks);
    if (MissionNo::kLastDates.Contains(a_nMissionNo))
        return CountOwned({ItemNo::LastDate(0), ItemNo::LastDate(kHeroCount - 1)}, ItemNo::kDatesPerHero);
    return MissionCounter(a_nMissionNo);
}

int UserData::PlusMissionCount(int a_nMissionNo) {
    const int count = MissionCounter(a_nMissionNo) + 1;
    DataManager::SetInt(PrefKey::MissionCount(a_nMissionNo), count);
    return count;
}

void UserData::ResetMissionCount(int a_nMissionNo) {
    DataManager::SetInt(PrefKey::MissionCount(a_nMissionNo), 0);
}

int UserData::CountOwned(NumberRange a_items, int a_nStep) const {
    int count = 0;
    // Both ends are included, and an owned item adds 1. For items 10 to 15 with a step of 2, it
    // tests 10, 12 and 14.
    for (int item = a_items.nFirst; item <= a_items.nLast; item += a_nStep) count += HasItem(item);
    return count;
}

}  // namespace seoga
