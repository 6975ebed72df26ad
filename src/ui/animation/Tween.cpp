#include "ui/animation/Tween.h"

#include "engine/Time.h"
#include "engine/templates/Describe.h"

namespace seoga {

DESCRIBE(Tween, Component) {
    FIELD(AutoStart);
    FIELD(Duration);
    FIELD(Offset);
}

void Tween::ClearAnimation() {
    m_ltAnimationItems.clear();
    m_curAnimationItem.reset();
    m_bAnimating = false;
}

void Tween::OnCreate() {
    if (AutoStart) StartByItself();
}

void Tween::OnUpdate() {
    if (!m_curAnimationItem && !m_ltAnimationItems.empty()) {
        Item& next = m_ltAnimationItems.front();
        Motion motion = next.begin();
        m_curAnimationItem = {std::move(next), std::move(motion)};
        m_ltAnimationItems.pop_front();
        m_bAnimating = true;
    }
    if (!m_curAnimationItem || !Advance(*m_curAnimationItem, Time::Delta())) return;

    const CallbackFunc callback = std::move(m_curAnimationItem->item.callback);
    m_curAnimationItem.reset();
    if (callback) callback();
    m_bAnimating = false;
}

bool Tween::Advance(Playing& a_playing, float a_fSeconds) {
    Item& item = a_playing.item;
    if (!a_playing.motion.bMoves || item.fDuration <= 0) {
        a_playing.motion.pose(1);
        return true;
    }
    if (a_playing.bArrived) return (item.fAfterDelay -= a_fSeconds) < 0;
    if (item.fDelay > 0) {
        item.fDelay -= a_fSeconds;
        return false;
    }

    a_playing.fElapsed += a_fSeconds;
    const float share = a_playing.fElapsed / item.fDuration;
    a_playing.motion.pose(share);
    a_playing.bArrived = share >= 1;
    return a_playing.bArrived && item.fAfterDelay <= 0;
}

}  // namespace seoga
