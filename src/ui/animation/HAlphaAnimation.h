#pragma once

#include "ui/animation/Tween.h"

namespace seoga {

class Graphic;

/// Fades graphics, keeping their colours. The last step may pass the end value by less than a frame's change.
class AlphaTween : public Tween {
public:
    /// Drops the queue, sets the start alpha at once and queues the fade.
    bool AlphaAnimation(float a_fStart, float a_fFrom, float a_fTo, float a_fDuration, float a_fOffset = 0,
                        CallbackFunc a_cb = nullptr);
    /// False for a negative duration. The start alpha is not used.
    bool AddAlphaAnimation(float a_fStart, float a_fFrom, float a_fTo, float a_fDuration, float a_fOffset = 0,
                           CallbackFunc a_cb = nullptr);

    float FromAlpha = 1;
    float ToAlpha = 1;
    bool IncludeChildren = true;

protected:
    using Targets = std::vector<Ref<Graphic>>;
    virtual Targets CollectTargets() const = 0;

private:
    void StartByItself() override { AlphaAnimation(FromAlpha, FromAlpha, ToAlpha, Duration, Offset); }
    void SetAlpha(float a_fAlpha) const;

    Targets m_ltTargets;
};

/// Fades sprite renderers.
class HAlphaAnimation : public AlphaTween {
    Targets CollectTargets() const override;
};

/// Fades UI images, and the texts of the whole branch whatever IncludeChildren says.
class HUAlphaAnimation : public AlphaTween {
    Targets CollectTargets() const override;
};

}  // namespace seoga
