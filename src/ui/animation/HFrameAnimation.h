#pragma once

#include "engine/draw/Graphic.h"

namespace seoga {

/// Plays a list of sprites on its node's sprite renderer or image, at most one step a frame. A play shows its first
/// sprite only from the second loop on: until the first step the target keeps what it shows.
class HFrameAnimation : public Component {
public:
    using CallbackFunc = std::function<void()>;
    using CallbackFuncArgInt = std::function<void(int)>;

    /// A loop count of 0 or less is endless. The short forms keep the callbacks.
    void Play(int a_nLoopCount) { Begin(a_nLoopCount, false); }
    void Play(CallbackFunc a_cbStart, CallbackFunc a_cbComplete, int a_nLoopCount);
    void PlayReverse(int a_nLoopCount) { Begin(a_nLoopCount, true); }
    void PlayReverse(CallbackFunc a_cbStart, CallbackFunc a_cbComplete, int a_nLoopCount);
    void Stop();

    /// Ignored unless above 0.
    void SetFramePerSecond(float a_fFramePerSecond);
    void SetSprite(std::vector<SpritePtr> a_ltSprites) { SpriteImages = std::move(a_ltSprites); }
    void SetCallbackFrameChanged(CallbackFuncArgInt a_cb) { m_cbOnAnimationFrame = std::move(a_cb); }
    void SetCallbackAnimationStart(CallbackFunc a_cb) { m_cbOnAnimationStart = std::move(a_cb); }
    void SetCallbackAnimationComplete(CallbackFunc a_cb) { m_cbOnAnimationComplete = std::move(a_cb); }

    int GetFrameIndex() const { return m_nCurFrameIndex; }
    void SetFrameIndex(int a_nIndex);

    std::vector<SpritePtr> SpriteImages;
    float FramePerSecond = 1;
    int LoopCount = -1;
    bool AutoStart = false;
    int nCurrentLoopCount = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Begin(int a_nLoopCount, bool a_bReverse);
    void Step();

    Ref<SpriteGraphic> m_target;
    CallbackFunc m_cbOnAnimationStart;
    CallbackFunc m_cbOnAnimationComplete;
    CallbackFuncArgInt m_cbOnAnimationFrame;
    float m_fFramePeriod = 1;
    float m_fAnimationDeltaTime = 0;
    int m_nLoopCount = 1;
    int m_nCurFrameIndex = 0;
    bool m_bAnimating = false;
    bool m_bFirstFrame = false;
    bool m_bPlayReverse = false;
};

/// Turns its node while bRotate is set.
class HRotateAnimation : public Component {
public:
    bool bRotate = false;
    /// Degrees a second, anticlockwise.
    float fRotateSpeed = 180;

private:
    void OnUpdate() override;

    float m_fDegreeCur = 0;
};

}  // namespace seoga
