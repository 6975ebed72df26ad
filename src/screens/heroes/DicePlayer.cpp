/*
 * Plays a hop by queueing two timed halves on each of two animators, one for the piece and one for
 * its shadow.
 */
#include "screens/heroes/DicePlayer.h"

#include "engine/templates/Describe.h"
#include "ui/animation/HScaleAnimation.h"
#include "ui/animation/HTranslateAnimation.h"

namespace seoga {
namespace {

constexpr float kHalfHopSeconds = 0.25f;
constexpr float kHopHeight = 0.5f;
constexpr float kShadowAtTop = 0.8f;

}  // namespace

DESCRIBE(DicePlayer, Component) {
    FIELD(AniTransPlayer);
    FIELD(AniScaleShadow);
    HANDLER(JumpAnimation);
}

void DicePlayer::JumpAnimation() {
    // Both queues use steps of 0.25 s, so the shadow is at its smallest just as the piece reaches
    // the top.
    AniScaleShadow->AddScaleAnimation(1, 1, kShadowAtTop, kHalfHopSeconds);
    AniScaleShadow->AddScaleAnimation(kShadowAtTop, kShadowAtTop, 1, kHalfHopSeconds);
    AniTransPlayer->AddGotoAnimation(0, kHopHeight, kHalfHopSeconds, true);
    AniTransPlayer->AddGotoAnimation(0, 0, kHalfHopSeconds, true);
}

}  // namespace seoga
