#include "story/rules/SceneEnd.h"

#include "data/PrefKeys.h"
#include "story/scene/StoryManager.h"

namespace seoga {
namespace {

/// After the route's last scene: the reward when the love points reached it, and the route from its start again.
bool CheckEnding(HeroInfo& a_hero) {
    if (a_hero.nScene <= SceneEnd::kLastScene) return false;
    const bool reward = a_hero.nLovePoint >= SceneEnd::kRewardLovePoint;
    a_hero.nLovePoint = 0;
    a_hero.nScene = SceneEnd::kRestartScene;
    return reward;
}

}  // namespace

std::string SceneEnd::SeenKey(int a_nHeroNo, int a_nScene) {
    return a_nScene <= StoryManager::kPrologue ? PrefKey::SkipPrologueScene(a_nScene)
                                               : PrefKey::SkipScene(a_nHeroNo, a_nScene);
}

bool SceneEnd::ChecksEndPromotion(const StoryPlay& a_play) {
    return !a_play.IsReplay() && !a_play.IsSideStory() && a_play.heroInfo->nScene != StoryManager::kPrologue;
}

SceneEnd SceneEnd::Apply(StoryPlay& a_play, const PendingLovePoints& a_pending) {
    SaveDataItem& slot = *a_play.gameData;
    HeroInfo& hero = *a_play.heroInfo;
    SceneEnd end;
    // A side story plays on a copy of the main route's hero record, whose scene it has not played.
    if (!a_play.IsSideStory()) end.strSeenKey = SeenKey(slot.nHeroIndex, hero.nScene);

    for (int heroNo = 1; heroNo <= kHeroCount; ++heroNo) {
        const int points = a_pending.Of(heroNo);
        if (points <= 0) continue;
        end.nPointEffects += points > kEffectPoints;
        slot.AddLovePoint(heroNo - 1, points);
    }

    if (a_play.IsReplay() || a_play.IsSideStory()) {
        a_play.mainSlot->isReplay = false;
        end.bSave = !a_play.IsSideStory();
        return end;
    }
    if (hero.nScene == StoryManager::kPrologue) {
        // A route restarted from the lobby plays the prologue again; the heroes already on their routes keep them.
        for (HeroInfo& each : slot.HeroInfos) {
            if (each.nScene >= kRestartScene) continue;
            each.nScene = kRestartScene;
            each.nLine = 1;
        }
        end.bPushLobby = true;
    } else {
        ++hero.nScene;
        end.bEndingReward = CheckEnding(hero);
    }
    hero.nLine = 1;
    end.bSave = true;
    return end;
}

}  // namespace seoga
