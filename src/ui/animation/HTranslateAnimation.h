#pragma once

#include "ui/animation/Tween.h"

namespace seoga {

/// Moves its node, in its parent's coordinates or the world's. Neither operation drops the queue. The callback comes
/// after the move and the wait that follows it.
class HTranslateAnimation : public Tween {
public:
    /// From wherever the node stands when this item's turn comes.
    void AddGotoAnimation(float a_fX, float a_fY, float a_fDuration, bool a_bLocalPos, float a_fStartDelay = 0,
                          float a_fAfterDelay = 0, CallbackFunc a_cb = nullptr);
    void AddTranslateAnimation(float a_fDeltaX, float a_fDeltaY, float a_fDuration, bool a_bLocalPos,
                               float a_fStartDelay = 0, float a_fAfterDelay = 0, CallbackFunc a_cb = nullptr);

    float TargetPosX = 0;
    float TargetPosY = 0;
    bool IsLocalPos = false;

private:
    void StartByItself() override { AddGotoAnimation(TargetPosX, TargetPosY, Duration, IsLocalPos, Offset); }
    Motion MoveTo(Vec2 a_vtTarget, bool a_bLocal);
    Vec2 Position(bool a_bLocal) const;
    void SetPosition(Vec2 a_vtPosition, bool a_bLocal);
};

}  // namespace seoga
