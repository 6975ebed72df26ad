#include "ui/animation/HScaleAnimation.h"

#include <glm/common.hpp>

#include "engine/templates/Describe.h"

namespace seoga {

DESCRIBE(HScaleAnimation, Tween) {
    FIELD(FromScale);
    FIELD(ToScale);
}

void HScaleAnimation::ScaleAnimation(Vec2 a_vtStart, Vec2 a_vtFrom, Vec2 a_vtTo, float a_fDuration, float a_fOffset,
                                     CallbackFunc a_cb) {
    ClearAnimation();
    GetNode().SetLocalScale(a_vtStart);
    AddScaleAnimation(a_vtStart, a_vtFrom, a_vtTo, a_fDuration, a_fOffset, std::move(a_cb));
}

void HScaleAnimation::AddScaleAnimation(Vec2 a_vtStart, Vec2 a_vtFrom, Vec2 a_vtTo, float a_fDuration, float a_fOffset,
                                        CallbackFunc a_cb) {
    if (a_fDuration < 0) return;
    const bool moves = a_vtFrom.x != a_vtTo.x;
    const auto pose = [=, this](float a_fShare) {
        if (moves) GetNode().SetLocalScale(a_fShare >= 1 ? a_vtTo : glm::mix(a_vtFrom, a_vtTo, a_fShare));
    };
    const auto begin = [=, this] {
        GetNode().SetLocalScale(a_vtStart);
        return Motion{pose, moves};
    };
    Enqueue({begin, a_fDuration, a_fOffset, std::move(a_cb)});
}

}  // namespace seoga
