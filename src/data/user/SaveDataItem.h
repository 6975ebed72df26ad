#pragma once

#include <memory>

#include "data/user/HeroInfo.h"

namespace seoga {

struct SubStoryInfoItem;

/// The player's progress, stored on the device and copied to the game server. A side story is played on a slot of its
/// own, which is never stored. Main thread only.
class SaveDataItem {
public:
    std::string ToDataString() const;
    /// Leaves the replay and the side story as they are: they are not part of the text.
    void FromDataString(std::string_view a_strData);

    /// Stamps the date and stores the slot; with the flag, also uploads it. False for a side story's slot.
    bool SaveData(bool a_bServer = false);
    /// False for a side story's slot, and when nothing is stored.
    bool LoadData();
    /// Resets the heroes and the heroine's outfit, and stores the slot on the device.
    void ResetGameData();

    /// Whether the stored slot holds progress that was meant for the server and is not known to have reached it.
    static bool IsUnsent();
    static void SetUnsent(bool a_bUnsent);

    /// The record of nHeroIndex.
    HeroInfo& CurrentHero() { return HeroInfos.at(nHeroIndex - 1); }
    const HeroInfo& CurrentHero() const { return HeroInfos.at(nHeroIndex - 1); }

    /// These three take the hero from 0. One that does not exist has 0 points, and keeps them.
    int GetLovePoint(int a_nHeroIndex) const;
    void AddLovePoint(int a_nHeroIndex, int a_nPoints);
    void SetLovePoint(int a_nHeroIndex, int a_nPoints);

    int GetAtrractionPoint() const { return nAttractionPoint; }
    void SetAtrractionPoint(int a_nPoints) { nAttractionPoint = a_nPoints; }

    bool DEBUG_MODE = false;

    int nItemIndex = 0;
    std::string strPlayerName;
    /// The day of the last save, "yyyy.MM.dd".
    std::string strDate;

    // The story game
    /// The number of the current hero, from 1 to 5.
    int nHeroIndex = 1;
    std::array<HeroInfo, kHeroCount> HeroInfos;
    int nAttractionPoint = 0;
    /// The outfit that the heroine wears.
    std::array<int, 1> nPlayerItem{ItemNo::kNone};

    // The novel
    int nSceneNo = 1;
    /// The episode ends since the last interstitial.
    int nMovieAdsSceneCountCur = 0;

    // Not stored
    /// While set, the scene nReplay is played in place of the hero's own.
    bool isReplay = false;
    int nReplay = 1;
    std::shared_ptr<const SubStoryInfoItem> subStoryItem;
};

}  // namespace seoga
