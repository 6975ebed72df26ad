/*
 * Steps through a list of sprites by elapsed time, and turns a node at a steady rate. Begin resets
 * a play; the first update after it only reports the start, and later ones add up time until a
 * step is due. The frame index counts steps from the start of the loop in both directions, and is
 * mirrored only when the sprite is picked.
 */
#include "ui/animation/HFrameAnimation.h"

#include "engine/Time.h"
#include "engine/templates/Describe.h"
#include "ui/Notify.h"

namespace seoga {

DESCRIBE(HFrameAnimation, Component) {
    FIELD(SpriteImages);
    FIELD(FramePerSecond);
    FIELD(LoopCount);
    FIELD(AutoStart);
}

DESCRIBE(HRotateAnimation, Component) {
    FIELD(bRotate);
    FIELD(fRotateSpeed);
}

void HFrameAnimation::OnCreate() {
    SetFramePerSecond(FramePerSecond);
    if (AutoStart) Play(nullptr, nullptr, LoopCount);
}

void HFrameAnimation::Play(CallbackFunc a_cbStart, CallbackFunc a_cbComplete, int a_nLoopCount) {
    m_cbOnAnimationStart = std::move(a_cbStart);
    m_cbOnAnimationComplete = std::move(a_cbComplete);
    Play(a_nLoopCount);
}

void HFrameAnimation::PlayReverse(CallbackFunc a_cbStart, CallbackFunc a_cbComplete, int a_nLoopCount) {
    Play(std::move(a_cbStart), std::move(a_cbComplete), a_nLoopCount);
    // Set last, because Play ends in Begin, which clears it.
    m_bPlayReverse = true;
}

void HFrameAnimation::Begin(int a_nLoopCount, bool a_bReverse) {
    if (!m_target) m_target = GetComponent<SpriteGraphic>();
    m_nLoopCount = a_nLoopCount;
    nCurrentLoopCount = m_nCurFrameIndex = 0;
    m_bAnimating = m_bFirstFrame = true;
    m_bPlayReverse = a_bReverse;
}

void HFrameAnimation::Stop() {
    m_fAnimationDeltaTime = 0;
    m_bAnimating = false;
}

void HFrameAnimation::SetFramePerSecond(float a_fFramePerSecond) {
    if (a_fFramePerSecond > 0) m_fFramePeriod = 1 / a_fFramePerSecond;
}

void HFrameAnimation::SetFrameIndex(int a_nIndex) {
    if (!m_target || a_nIndex < 0 || a_nIndex >= std::ssize(SpriteImages)) return;
    m_nCurFrameIndex = a_nIndex;
    m_fAnimationDeltaTime = 0;
    m_target->SetSprite(SpriteImages[a_nIndex]);
}

void HFrameAnimation::OnUpdate() {
    if (!m_bAnimating || !m_target || SpriteImages.empty()) return;
    if (std::exchange(m_bFirstFrame, false)) {
        m_nCurFrameIndex = 0;
        m_fAnimationDeltaTime = 0;
        Notify(m_cbOnAnimationStart);
    } else if ((m_fAnimationDeltaTime += Time::Delta()) >= m_fFramePeriod) {
        // Time beyond the period is dropped, not carried over: with a period of 0.1 s and frames
        // of 0.06 s, a step comes every 0.12 s.
        m_fAnimationDeltaTime = 0;
        Step();
    }
}

void HFrameAnimation::Step() {
    const int last = int(SpriteImages.size()) - 1;
    if (++m_nCurFrameIndex > last) {
        // Endless plays count their loops too, but never end here.
        if (++nCurrentLoopCount >= m_nLoopCount && m_nLoopCount > 0) {
            m_nCurFrameIndex = m_bPlayReverse ? 0 : last;
            // Cleared before the callback, so that the callback can start a new play without
            // having it switched off afterwards.
            m_bAnimating = false;
            return Notify(m_cbOnAnimationComplete);
        }
        m_nCurFrameIndex = 0;
    }
    // With three sprites a forward play shows 1, 2, then 0 in the next loop; a reversed one shows
    // 1, 0, then 2.
    m_target->SetSprite(SpriteImages[m_bPlayReverse ? last - m_nCurFrameIndex : m_nCurFrameIndex]);
    Notify(m_cbOnAnimationFrame, m_nCurFrameIndex);
}

void HRotateAnimation::OnUpdate() {
    // The angle builds up from 0, so the first turn replaces whatever rotation the node had.
    if (bRotate) GetNode().SetRotation(m_fDegreeCur += Time::Delta() * fRotateSpeed);
}

}  // namespace seoga
