/*
 * Plays the intro as a chain: fade in, intro sound, a wait until no cache is being prepared, fade
 * out, then the main music and the login view. Beside it runs a timer that starts the fade out
 * after m_fNextTimerDelay seconds, even when the sound or the preparation has not finished.
 */
#include "screens/start/UIIntro.h"

#include "app/Dialogs.h"
#include "app/NativeManager.h"
#include "data/content/ResManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "platform/Log.h"
#include "ui/animation/HAlphaAnimation.h"

namespace seoga {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kFadeOutOffset = 1;
constexpr float kPreloadPollSeconds = 0.5f;

}  // namespace

DESCRIBE(UIIntro, HView) {
    FIELD(m_aniAlpha);
    FIELD(m_fNextTimerDelay);
}

void UIIntro::OnStart() {
    m_aniAlpha->AlphaAnimation(0, 0, 1, kFadeSeconds, 0, Guard(this, &UIIntro::OnFadeInEnd));
    StartRoutine(FadeOutAtTheLatest());
}

void UIIntro::OnFadeInEnd() {
    SoundManager::current->PlayIntroSound(Guard(this, [this] { StartRoutine(OnIntroVoiceEnd()); }));
}

Routine UIIntro::OnIntroVoiceEnd() {
    // The pause comes before the first check, so the fade out starts at least half a second after
    // the voice ends, even with nothing left to prepare.
    do {
        co_await RealSeconds(kPreloadPollSeconds);
    } while (ResManager::shared().GetPreparingCacheCount() > 0);
    Dialogs::HideLoading();
    FadeOut();
}

Routine UIIntro::FadeOutAtTheLatest() {
    // Zero or a negative delay turns the timer off, and the chain after the voice alone ends the
    // intro.
    if (m_fNextTimerDelay <= 0) co_return;
    co_await Seconds(m_fNextTimerDelay);
    m_fNextTimerDelay = 0;
    FadeOut();
}

void UIIntro::FadeOut() {
    m_aniAlpha->AlphaAnimation(1, 1, 0, kFadeSeconds, kFadeOutOffset, Guard(this, &UIIntro::OnNextView));
}

void UIIntro::OnNextView() {
    Log::Info("Sprite Cache Size = {}", ResManager::shared().GetSpriteCacheSize());
    Scene::SendMessage("YeltsManager", "GetStartFad");
    Scene::SendMessage("YeltsManager", "GetStartQad");
    SoundManager::current->PlayMainBGM();
    MoveOn(&Navigator::PushLoginView);
}

void UIIntro::OnInitFailedPopupResponse(int, const std::any&) {
    NativeManager::CallBackButtonInMain();
}

}  // namespace seoga
