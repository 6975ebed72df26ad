#pragma once

#include "screens/start/StartView.h"

namespace seoga {

class HUAlphaAnimation;

/// The first screen. It starts the content catalogue, and moves on after its sound without waiting for that.
class UILogo : public StartView {
public:
    static inline Current<UILogo> current;

private:
    friend Description<UILogo>;

    void OnStart() override;
    /// A muted sound never reports its end.
    Routine MoveOnAtTheLatest();
    void OnLogoSoundEnd();
    void OnNext();
    static void StartCatalogue();

    Ref<HUAlphaAnimation> m_aniAlpha;
    float m_fNextTimerDelay = 7;
};

}  // namespace seoga
