/*
 * Picks the slot and hero record that a visit plays, and tallies its love points by hero number.
 * Choose first settles the main slot's hero, since that number finds the record in whichever slot
 * is played. Both parts share one range check on hero numbers.
 */
#include "story/rules/StoryPlay.h"

#include "data/records/HeroRecords.h"
#include "platform/Log.h"

namespace seoga {
namespace {

bool IsHero(int a_nHeroNo) {
    return 1 <= a_nHeroNo && a_nHeroNo <= kHeroCount;
}

}  // namespace

StoryPlay StoryPlay::Choose(SaveDataItem& a_mainSlot, SaveDataItem* a_pSideStorySlot) {
    if (!IsHero(a_mainSlot.nHeroIndex)) a_mainSlot.nHeroIndex = 1;
    const int hero = a_mainSlot.nHeroIndex;
    StoryPlay play{&a_mainSlot, a_pSideStorySlot ? a_pSideStorySlot : &a_mainSlot};
    SaveDataItem& slot = *play.gameData;
    play.heroInfo = &slot.HeroInfos[hero - 1];
    if (&slot != &a_mainSlot) {
        *play.heroInfo = a_mainSlot.HeroInfos[hero - 1];
        play.heroInfo->nLine = 1;
    }
    // Comes after the copy, which would overwrite the number with the one in the main slot's
    // record.
    play.heroInfo->nHeroNo = hero;

    if (const std::shared_ptr<const SubStoryInfoItem>& story = slot.subStoryItem) {
        if (story->nResNo == kHeroineSideStory) play.heroInfo->nScene = 1;
        // heroInfo was chosen by the main slot's hero and stays on that record, even where this
        // number differs.
        slot.nHeroIndex = story->nHeroNo;
        slot.nPlayerItem = a_mainSlot.nPlayerItem;
        slot.strPlayerName = a_mainSlot.strPlayerName;
    }
    return play;
}

void PendingLovePoints::Add(int a_nHeroNo, int a_nPoints) {
    if (IsHero(a_nHeroNo))
        m_points[a_nHeroNo - 1] += a_nPoints;
    else if (a_nPoints != 0)
        Log::Info("No hero {} to give {} love points", a_nHeroNo, a_nPoints);
}

int PendingLovePoints::Of(int a_nHeroNo) const {
    return IsHero(a_nHeroNo) ? m_points[a_nHeroNo - 1] : 0;
}

}  // namespace seoga
