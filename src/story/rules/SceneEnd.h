#pragma once

#include <string>

#include "story/rules/StoryPlay.h"

namespace seoga {

/// What the end of a scene does to the slot it played. The screen runs the end-of-scene promotion check before,
/// when ChecksEndPromotion says so, and then plays the effects, opens the screens, saves and pops itself.
struct SceneEnd {
    /// A route ends when its scene passes this, and starts again at kRestartScene without love points.
    static constexpr int kLastScene = 20;
    static constexpr int kRestartScene = 2;
    /// The love points that earn the ending reward.
    static constexpr int kRewardLovePoint = 170;
    /// Pending points above this play the love-point effect.
    static constexpr int kEffectPoints = 10;

    /// The preference that says the hero's scene has been seen to its end, so that fast skip may pass it.
    static std::string SeenKey(int a_nHeroNo, int a_nScene);
    /// Whether the scene's end looks for a promotion: not after a replay, a side story or the prologue.
    static bool ChecksEndPromotion(const StoryPlay& a_play);

    /// Marks the scene as seen (not a side story's), adds the pending points to the played slot and moves the hero on:
    /// after the prologue every hero still before it to scene 2, else to the next scene, past the last one back to
    /// scene 2. A replay or a side story moves nothing, and the replay ends.
    static SceneEnd Apply(StoryPlay& a_play, const PendingLovePoints& a_pending);

    /// The preference to set true; none after a side story, which marks no scene of the main route.
    std::string strSeenKey;
    /// How many heroes earned enough to play the love-point effect.
    int nPointEffects = 0;
    /// After the prologue, the lobby comes next.
    bool bPushLobby = false;
    bool bEndingReward = false;
    /// Store and report the slot, which a side story's end does not.
    bool bSave = false;
};

}  // namespace seoga
