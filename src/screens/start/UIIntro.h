#pragma once

#include <any>

#include "screens/start/StartView.h"

namespace seoga {

class HUAlphaAnimation;

/// A title screen with a voice, which leads to the login screen. Nothing opens it at present.
class UIIntro : public StartView {
public:
    static inline Current<UIIntro> current;

    void OnInitFailedPopupResponse(int a_nResult, const std::any& a_objArg);

private:
    friend Description<UIIntro>;

    void OnStart() override;
    void OnFadeInEnd();
    Routine OnIntroVoiceEnd();
    Routine FadeOutAtTheLatest();
    void FadeOut();
    void OnNextView();

    Ref<HUAlphaAnimation> m_aniAlpha;
    float m_fNextTimerDelay = 10;
};

}  // namespace seoga
