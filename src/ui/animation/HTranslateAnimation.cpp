#include "ui/animation/HTranslateAnimation.h"

#include "engine/templates/Describe.h"

namespace seoga {

DESCRIBE(HTranslateAnimation, Tween) {
    FIELD(TargetPosX);
    FIELD(TargetPosY);
    FIELD(IsLocalPos);
}

void HTranslateAnimation::AddGotoAnimation(float a_fX, float a_fY, float a_fDuration, bool a_bLocalPos,
                                           float a_fStartDelay, float a_fAfterDelay, CallbackFunc a_cb) {
    const auto begin = [=, this] { return MoveTo({a_fX, a_fY}, a_bLocalPos); };
    Enqueue({begin, a_fDuration, a_fStartDelay, std::move(a_cb), a_fAfterDelay});
}

void HTranslateAnimation::AddTranslateAnimation(float a_fDeltaX, float a_fDeltaY, float a_fDuration, bool a_bLocalPos,
                                                float a_fStartDelay, float a_fAfterDelay, CallbackFunc a_cb) {
    const auto begin = [=, this] { return MoveTo(Position(a_bLocalPos) + Vec2(a_fDeltaX, a_fDeltaY), a_bLocalPos); };
    Enqueue({begin, a_fDuration, a_fStartDelay, std::move(a_cb), a_fAfterDelay});
}

Tween::Motion HTranslateAnimation::MoveTo(Vec2 a_vtTarget, bool a_bLocal) {
    const Vec2 way = a_vtTarget - Position(a_bLocal);
    // By steps, so that something else may move the node meanwhile.
    const auto pose = [=, this, done = 0.0f](float a_fShare) mutable {
        SetPosition(a_fShare >= 1 ? a_vtTarget : Position(a_bLocal) + way * (a_fShare - done), a_bLocal);
        done = a_fShare;
    };
    return {pose, way != Vec2(0)};
}

Vec2 HTranslateAnimation::Position(bool a_bLocal) const {
    return a_bLocal ? GetNode().LocalPosition() : GetNode().WorldPosition();
}

void HTranslateAnimation::SetPosition(Vec2 a_vtPosition, bool a_bLocal) {
    a_bLocal ? GetNode().SetLocalPosition(a_vtPosition) : GetNode().SetWorldPosition(a_vtPosition);
}

}  // namespace seoga
