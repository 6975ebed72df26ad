#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/HDecTree.h"
#include "data/ItemNo.h"

namespace seoga {

/// As the game server numbers them.
enum class Currency { Pirra = 0, Gold = 2 };

/// One day's reward for attendance.
struct AttendanceItem {
    int Day = 0;
    std::string ItemType;
    std::string Amount;
    std::string Extra;
};

/// The signed-in user. The device stores who that is; what the user owns comes with the server's answers, so before
/// the first of a run the user owns nothing. Main thread only.
class UserData {
public:
    static constexpr int ACCOUNT_TYPE_GUEST = 0;
    static constexpr int ACCOUNT_TYPE_GOOGLE = 1;
    static constexpr int ACCOUNT_TYPE_FACEBOOK = 2;

    void LoadData();
    void SaveData() const;
    /// Sets saveVersion and stores it at once.
    void SetSaveVersion(int a_nVersion);
    /// Forgets the user, the missions' counters and the heroes' progress, on the device only.
    /// HasItem and HasEvent answer as before until the next user block.
    void ResetData();

    /// Applies the answer's <usdt> block, if it has one, and tells the controller.
    void FromUserDataString(std::string_view a_strAnswer);
    /// Each rebuilds a lookup from its text.
    void UpdateUserItems();
    void UpdateUserEvents();
    void UpdateUserApps();

    bool HasItem(int a_nItemNo) const { return m_treeItems.GetOr(a_nItemNo); }
    /// The server lists an event once the user has reached its limit. For an event whose limit is daily that list
    /// holds only on the day it came, so from the next day on the event is open again.
    bool HasEvent(int a_nEventNo) const;
    bool HasApp(std::string_view a_strPackageName) const;
    /// Voices are sold in packs, never by the line.
    bool HasVoice(int /*a_nLine*/) const { return false; }
    /// Whether the user may read that episode of the novel. False for all until a live launch answer has come.
    bool HasScene(int a_nEpisode) const;

    /// The mission's progress: a number of owned items, or a counter on the device.
    int GetMissionCount(int a_nMissionNo) const;
    /// Gives the new count.
    int PlusMissionCount(int a_nMissionNo);
    void ResetMissionCount(int a_nMissionNo);

    // Stored on the device
    /// 0 while nobody is logged in.
    int nUserNo = 0;
    int nUserMSGNo = 0;
    std::string strUserAcntID;
    int nUserAcntType = ACCOUNT_TYPE_GUEST;
    /// A credential: kept with the secrets, and never logged.
    std::string strUserLoginKey;
    /// Of the save slot last uploaded or downloaded.
    int saveVersion = 0;
    /// From 0.
    int nLastSelectHero = 1;

    // From the login answer
    bool bLogin = false;
    std::string strUserGiftItems;
    /// Each day of the cycle, then today once more.
    std::vector<AttendanceItem> Attlist;

    // From the user block. The texts are backtick-separated lists.
    int nUserGold = 0;
    int nUserPirra = 0;
    int nUserCur2 = 0;
    int nUserGiftCount = 0;
    bool bBannerOff = false;
    std::string strUserItems;
    std::string strUserEvents;
    std::string strUserApps;

private:
    int CountOwned(NumberRange a_items, int a_nStep = 1) const;

    HDecTree<bool> m_treeItems;
    HDecTree<bool> m_treeEvents;
    /// The day ("yyyyMMdd") on which the events' list came.
    std::string m_strEventsDay;
    std::vector<std::string> m_ltApps;
};

}  // namespace seoga
