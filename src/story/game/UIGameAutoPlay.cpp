// Auto play and the interlock of busy flags that it waits on, fast skip, the jump skip and the other buttons of the
// screen's menu: the full-screen view and the gold.

#include <fmt/core.h>

#include "app/TopViewManager.h"
#include "core/HProcManager.h"
#include "core/HString.h"
#include "data/AppData.h"
#include "data/DataManager.h"
#include "engine/draw/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "story/PreviewActor.h"
#include "story/StoryScreens.h"
#include "story/game/UIGame.h"
#include "story/rules/SceneEnd.h"
#include "story/scene/StoryManager.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

/// Fast skip plays a line this often.
constexpr float kSkipSeconds = 0.1f;
constexpr std::string_view kShowMenu = "InGameBtnAnim";
constexpr std::string_view kHideMenu = "InGameBtnAnimBack";

template <class T>
const SpritePtr* SpriteAt(const std::vector<SpritePtr>& a_ltSprites, T a_index) {
    return 0 <= a_index && a_index < std::ssize(a_ltSprites) ? &a_ltSprites[a_index] : nullptr;
}

}  // namespace

// ---- Auto play

void UIGame::SetAutoPlay(bool a_bOn) {
    m_bAutoPlay = a_bOn;
    UpdateView();
    HProcManager::ClearProc(kAutoPlayTag);
    if (a_bOn)
        HProcManager::RunOnMainThread(Guard(this, &UIGame::OnAutoPlayNextLine), AutoPlaySeconds(), 0, kAutoPlayTag);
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

void UIGame::OnBtnAutoPlay() {
    if (isSkip) SetSkip();
    SetAutoPlay(!m_bAutoPlay);
}

// A job already waiting keeps the delay it was posted with.
void UIGame::OnBtnAutoPlayTime() {
    m_nAutoPlayTimeModeIndex = AutoPlayDelay::Next(m_nAutoPlayTimeModeIndex);
    UpdateView();
}

void UIGame::UpdateView() {
    if (AutoPlayBtn)
        if (const SpritePtr* sprite = SpriteAt(AutoPlaySprites, m_bAutoPlay ? 0 : 1)) AutoPlayBtn->SetSprite(*sprite);
    if (AutoPlayTimeBtn) AutoPlayTimeBtn->SetActive(m_bAutoPlay);
    if (m_autoPlayTimeText) m_autoPlayTimeText->SetText(fmt::format("{:g}초", AutoPlaySeconds()));
    if (m_skipIcon)
        if (const SpritePtr* sprite = SpriteAt(SkipSprites, isSkip ? 1 : 0)) m_skipIcon->SetSprite(*sprite);
    SetGold();
}

void UIGame::SetGold() {
    if (m_topView) m_topView->RepreshGold();
}

void UIGame::StopAutoSkip() {
    if (isSkip) SetSkip();
    SetAutoPlay(false);
}

bool UIGame::IsSkipScene() const {
    return heroInfo && DataManager::GetBool(SceneEnd::SeenKey(m_play.gameData->nHeroIndex, heroInfo->nScene));
}

// ---- Fast skip

void UIGame::SetSkip() {
    SetAutoPlay(false);
    if (m_skipRoutine != RoutineId{}) StopRoutine(m_skipRoutine);
    m_skipRoutine = {};
    isSkip = !isSkip;
    if (isSkip) m_skipRoutine = StartRoutine(OnSkip());
    UpdateView();
}

// An answer or the scene's end may clear the flag from outside; the button then shows it off again. While another
// screen or a popup covers the story (the hero selection that a line opens), the skip waits for it, as it waits for
// the answers.
Routine UIGame::OnSkip() {
    while (isSkip) {
        co_await Seconds(kSkipSeconds);
        if (!isSkip || m_bSceneEnded) break;
        if (IsOnTop()) ShowNext();
    }
    isSkip = false;
    m_skipRoutine = {};
    UpdateView();
}

bool UIGame::IsOnTop() {
    HSuperView* stacks = HSuperView::Find();
    if (!stacks) return true;
    const std::vector<Ref<HView>>& views = stacks->Views();
    return stacks->Popups().empty() && !views.empty() && views.front().Get() == this;
}

// ---- The jump skip

// While answers or the rival screen wait for the player, there is nothing to jump over: the decision is here.
void UIGame::OnSkipBtn() {
    SetAutoPlay(false);
    // The title animation holds the jump as it holds every advance: its end goes on from the line shown.
    if (m_bSceneEnded || !m_curLineItem || !m_curScene || IsChoiceShown() || m_bLockNext) return;
    StorydataItem* target = JumpSkip(*m_curScene, *m_curLineItem, m_ltSkipNextLine, Endings(), heroInfo->nScene);
    if (target) Log::Info("Jump skip from line {} to line {}", m_curLineItem->nLineNum, target->nLineNum);
    isTyping = 0;
    ShowDialog(target);
}

// ---- The menu, the full-screen view and the gold

void UIGame::ShowBtns() {
    StopAutoSkip();
    if (!Btns) return;
    isShowBtns = !isShowBtns;
    if (isShowBtns) Btns->SetActive(true);
    if (!m_btnsAnimator) return Btns->SetActive(isShowBtns);
    m_btnsAnimator->SetEnabled(true);
    m_btnsAnimator->Play(isShowBtns ? kShowMenu : kHideMenu);
}

void UIGame::ShowFullScreen() {
    StopAutoSkip();
    if (IsChoiceShown()) return;
    isFullScreen = true;
    for (Node* part : {&PlayerStanding->GetNode(), Dialog.Get(), Topbar.Get(), Btns.Get(), m_corner.Get()})
        if (part) part->SetActive(false);
    if (FullBtn) FullBtn->SetActive(true);
}

void UIGame::UnShowFullScreen() {
    isFullScreen = false;
    if (FullBtn) FullBtn->SetActive(false);
    for (Node* part : {&PlayerStanding->GetNode(), Dialog.Get(), Topbar.Get(), m_corner.Get()})
        if (part) part->SetActive(true);
    if (Btns) Btns->SetActive(isShowBtns);
}

void UIGame::OnPlusBtn() {
    StopAutoSkip();
    if (StoryScreens* screens = StoryScreens::Find()) screens->PushBuyGoldPopup();
}

}  // namespace seoga
