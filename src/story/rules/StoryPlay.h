#pragma once

#include <array>

#include "data/user/SaveDataItem.h"

namespace seoga {

/// What one visit of the story plays: the slot, and the hero record whose scene, line, background and music it moves.
/// A side story plays on a slot of its own and on a copy of the main slot's hero record, so the main slot's progress
/// stays as it was. Points into the slots that it was chosen from.
struct StoryPlay {
    /// The heroine's own side story, which belongs to no hero.
    static constexpr int kHeroineSideStory = SideStoryNo::kHeroine;

    /// Plays the main slot, whose hero becomes 1 unless it is one of 1 to 5; or else the side story of the other
    /// slot, which takes the main slot's name, outfit and current hero record, and the side story's hero (0 for the
    /// heroine). The hero record always carries its hero's number, also after a new game.
    static StoryPlay Choose(SaveDataItem& a_mainSlot, SaveDataItem* a_pSideStorySlot);

    bool IsSideStory() const { return gameData->subStoryItem != nullptr; }
    bool IsReplay() const { return mainSlot->isReplay; }
    /// The replayed scene during a date's replay, else the hero's own.
    int CurrentScene() const { return IsReplay() ? mainSlot->nReplay : heroInfo->nScene; }

    SaveDataItem* mainSlot = nullptr;
    SaveDataItem* gameData = nullptr;
    HeroInfo* heroInfo = nullptr;
};

/// The love points earned in a visit, by hero number from 1, until the scene's end adds them to the slot. A hero
/// outside 1 to 5 earns nothing.
class PendingLovePoints {
public:
    void Add(int a_nHeroNo, int a_nPoints);
    int Of(int a_nHeroNo) const;
    void Clear() { m_points = {}; }

private:
    std::array<int, kHeroCount> m_points{};
};

}  // namespace seoga
