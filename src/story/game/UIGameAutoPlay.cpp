// Auto play and the interlock of busy flags that it waits on. Fast skip, the jump skip and their buttons build on
// these.

#include "core/HProcManager.h"
#include "core/HString.h"
#include "data/AppData.h"
#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "story/game/UIGame.h"
#include "story/rules/SceneEnd.h"
#include "story/scene/StoryManager.h"

namespace seoga {
namespace {

constexpr float kSkipLineSeconds = 0.1f;

}  // namespace

void UIGame::SetAutoPlay(bool a_bOn) {
    m_bAutoPlay = a_bOn;
    HProcManager::ClearProc(kAutoPlayTag);
    if (a_bOn)
        HProcManager::RunOnMainThread(Guard(this, &UIGame::OnAutoPlayNextLine),
                                      AutoPlayDelay::kSeconds[m_nAutoPlayTimeModeIndex], 0, kAutoPlayTag);
}

void UIGame::OnAutoPlayNextLine() {
    if (!m_bAutoPlay) return;
    if (m_dicAutoPlayFlag.IsBusy()) {
        HProcManager::RunOnMainThread(Guard(this, &UIGame::OnAutoPlayNextLine), AutoPlayDelay::kRetrySeconds, 0,
                                      kAutoPlayTag);
        return;
    }
    ShowNext();
}

void UIGame::StopAutoSkip() {
    if (isSkip) SetSkip();
    SetAutoPlay(false);
}

void UIGame::SetSkip() {
    SetAutoPlay(false);
    isSkip = !isSkip;
    if (isSkip) StartRoutine(OnSkip());
}

// The advance does nothing while answers show, so the skip waits there until the player answers.
Routine UIGame::OnSkip() {
    while (isSkip && !m_bSceneEnded) {
        co_await Seconds(kSkipLineSeconds);
        if (isSkip) ShowNext();
    }
}

bool UIGame::IsSkipScene() const {
    return heroInfo && DataManager::GetBool(SceneEnd::SeenKey(m_play.gameData->nHeroIndex, heroInfo->nScene));
}

}  // namespace seoga
