/*
 * Fades the logo in and out around its sound, then opens the login screen. OnStart sets three
 * things going at once: the fade-in, whose end starts the content catalogue; the sound, whose end
 * queues the fade-out; and a timer that moves on if the sound never reports its end.
 */
#include "screens/start/UILogo.h"

#include "app/CommonYeltManager.h"
#include "data/ResultCode.h"
#include "data/content/ResManager.h"
#include "data/sound/SoundManager.h"
#include "engine/templates/Describe.h"
#include "ui/animation/HAlphaAnimation.h"

namespace seoga {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

DESCRIBE(UILogo, HView) {
    FIELD(m_aniAlpha);
    FIELD(m_fNextTimerDelay);
}

void UILogo::OnStart() {
    m_aniAlpha->AlphaAnimation(0, 0, 1, kFadeSeconds, 0, StartCatalogue);
    SoundManager::current->PlayLogoSound(Guard(this, &UILogo::OnLogoSoundEnd));
    StartRoutine(MoveOnAtTheLatest());
}

Routine UILogo::MoveOnAtTheLatest() {
    co_await Seconds(m_fNextTimerDelay);
    OnNext();
}

void UILogo::OnLogoSoundEnd() {
    // Queued, not started: after a stall the sound may end before the fade-in, whose end starts the catalogue.
    m_aniAlpha->AddAlphaAnimation(1, 1, 0, kFadeSeconds, 0, Guard(this, &UILogo::OnNext));
}

// Both the end of the fade-out and the timer lead here.
void UILogo::OnNext() {
    CommonYeltManager::current->GetStartFad();
    CommonYeltManager::current->GetQADData(nullptr);
    MoveOn(&Navigator::PushLoginView);
}

void UILogo::StartCatalogue() {
    ResManager::shared().Init([](int a_nResult) {
        using namespace ResultCode::Content;
        // Only kReady lets the app go on. Two failures have a text of their own, and any other
        // result shares the last one.
        if (a_nResult == kReady) return;
        AlertAndQuit(a_nResult == kDownloadFailed ? "INIT_RES_ERROR_1"
                     : a_nResult == kNoPositions  ? "INIT_RES_ERROR_2"
                                                  : "INIT_RESOURCE_FAILED");
    });
}

}  // namespace seoga
