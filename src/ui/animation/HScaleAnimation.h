#pragma once

#include "ui/animation/Tween.h"

namespace seoga {

/// Animates its node's local scale. An item whose x does not change ends at once and leaves its start scale.
class HScaleAnimation : public Tween {
public:
    /// Drops the queue, sets the start scale at once and queues the item.
    void ScaleAnimation(Vec2 a_vtStart, Vec2 a_vtFrom, Vec2 a_vtTo, float a_fDuration, float a_fOffset = 0,
                        CallbackFunc a_cb = nullptr);
    void ScaleAnimation(float a_fStart, float a_fFrom, float a_fTo, float a_fDuration, float a_fOffset = 0,
                        CallbackFunc a_cb = nullptr) {
        ScaleAnimation(Vec2(a_fStart), Vec2(a_fFrom), Vec2(a_fTo), a_fDuration, a_fOffset, std::move(a_cb));
    }

    /// Ignored for a negative duration.
    void AddScaleAnimation(Vec2 a_vtStart, Vec2 a_vtFrom, Vec2 a_vtTo, float a_fDuration, float a_fOffset = 0,
                           CallbackFunc a_cb = nullptr);
    void AddScaleAnimation(float a_fStart, float a_fFrom, float a_fTo, float a_fDuration, float a_fOffset = 0,
                           CallbackFunc a_cb = nullptr) {
        AddScaleAnimation(Vec2(a_fStart), Vec2(a_fFrom), Vec2(a_fTo), a_fDuration, a_fOffset, std::move(a_cb));
    }

    /// The forms that take a pivot, which has no effect: a node scales about its own.
    void ScaleAnimation(Vec2, float a_fStart, float a_fFrom, float a_fTo, float a_fDuration, float a_fOffset,
                        CallbackFunc a_cb) {
        ScaleAnimation(a_fStart, a_fFrom, a_fTo, a_fDuration, a_fOffset, std::move(a_cb));
    }
    void AddScaleAnimation(Vec2, float a_fStart, float a_fFrom, float a_fTo, float a_fDuration, float a_fOffset,
                           CallbackFunc a_cb) {
        AddScaleAnimation(a_fStart, a_fFrom, a_fTo, a_fDuration, a_fOffset, std::move(a_cb));
    }

    float FromScale = 1;
    float ToScale = 1;

private:
    void StartByItself() override { ScaleAnimation(FromScale, FromScale, ToScale, Duration, Offset); }
};

}  // namespace seoga
