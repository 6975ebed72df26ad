/*
 * Fades a set of graphics by queueing motions on the Tween base. The derived classes only choose
 * the targets; the alpha steps are shared. The target list belongs to the whole queue, not to one
 * fade, and is gathered again whenever a fade is added.
 */
#include "ui/animation/HAlphaAnimation.h"

#include <cmath>

#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace seoga {
namespace {

template <class T>
void Collect(const Node& a_node, bool a_bWithChildren, std::vector<Ref<Graphic>>& a_ltTargets) {
    for (const Ref<T>& graphic :
         a_bWithChildren ? a_node.GetComponentsInChildren<T>(Include::Inactive) : a_node.GetComponents<T>())
        a_ltTargets.push_back(graphic);
}

}  // namespace

DESCRIBE(AlphaTween, Tween) {
    FIELD(FromAlpha);
    FIELD(ToAlpha);
    FIELD(IncludeChildren);
}

DESCRIBE(HAlphaAnimation, AlphaTween) {}

DESCRIBE(HUAlphaAnimation, AlphaTween) {}

bool AlphaTween::AlphaAnimation(float a_fStart, float a_fFrom, float a_fTo, float a_fDuration, float a_fOffset,
                                CallbackFunc a_cb) {
    ClearAnimation();
    m_ltTargets = CollectTargets();
    // Set before the duration is checked, so a negative duration returns false but has already
    // emptied the queue and changed the alpha.
    SetAlpha(a_fStart);
    return AddAlphaAnimation(a_fStart, a_fFrom, a_fTo, a_fDuration, a_fOffset, std::move(a_cb));
}

bool AlphaTween::AddAlphaAnimation(float, float a_fFrom, float a_fTo, float a_fDuration, float a_fOffset,
                                   CallbackFunc a_cb) {
    if (a_fDuration < 0) return false;
    m_ltTargets = CollectTargets();
    // Both ends are held to 0..1 here, when the fade is queued; the from value is applied when
    // begin runs. From 1 to 0.2, a share of 0.25 gives alpha 0.8.
    const auto begin = [this, from = std::clamp(a_fFrom, 0.0f, 1.0f), to = std::clamp(a_fTo, 0.0f, 1.0f)] {
        SetAlpha(from);
        return Motion{[this, from, to](float a_fShare) { SetAlpha(std::lerp(from, to, a_fShare)); }, from != to};
    };
    Enqueue({begin, a_fDuration, a_fOffset, std::move(a_cb)});
    return true;
}

void AlphaTween::SetAlpha(float a_fAlpha) const {
    // A target may have been destroyed since it was gathered, so each is tested.
    for (const Ref<Graphic>& target : m_ltTargets)
        if (target) target->SetAlpha(a_fAlpha);
}

AlphaTween::Targets HAlphaAnimation::CollectTargets() const {
    Targets targets;
    Collect<SpriteRenderer>(GetNode(), IncludeChildren, targets);
    return targets;
}

AlphaTween::Targets HUAlphaAnimation::CollectTargets() const {
    Targets targets;
    Collect<Image>(GetNode(), IncludeChildren, targets);
    Collect<Text>(GetNode(), true, targets);
    return targets;
}

}  // namespace seoga
