// How a visit of the story screen ends: the scene's end, the promotions it shows, and leaving early.

#include <algorithm>

#include "core/HProcManager.h"
#include "core/HString.h"
#include "data/AppData.h"
#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "data/sound/SoundManager.h"
#include "engine/scene/Scene.h"
#include "story/StoryScreens.h"
#include "story/game/UIGame.h"
#include "story/rules/SceneEnd.h"
#include "story/scene/StoryManager.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

constexpr std::string_view kLobbyName = "UILobby(Clone)";

/// Whether a lobby lies under the story, covered by it.
bool IsOverALobby() {
    HSuperView* stacks = HSuperView::Find();
    return stacks && std::ranges::any_of(stacks->Views(), [](const Ref<HView>& a_view) {
               return a_view && a_view->GetNode().Name() == kLobbyName;
           });
}

}  // namespace

// A scene ends once: a tap, auto play or skip between the end and the pop neither adds the points again nor moves
// the hero on.
void UIGame::EndScene() {
    if (std::exchange(m_bSceneEnded, true)) return;
    StoryPreloader::Cancel();
    SetAutoPlay(false);
    isSkip = false;
    if (SceneEnd::ChecksEndPromotion(m_play)) CheckScenePromotionItem(ScenePromotionCheck::kEnd);
    // The packages, if the promotion opened them, have loaded their pictures as they were made.
    m_endPromotionAhead = {};
    const SceneEnd end = SceneEnd::Apply(m_play, m_nTmpAddLovePoint);
    if (!end.strSeenKey.empty()) DataManager::SetBool(end.strSeenKey, true);
    for (int i = 0; i < end.nPointEffects; ++i) ShowPointEffect();

    StoryScreens* screens = StoryScreens::Find();
    // A route restarted from the lobby plays the prologue over that lobby, which shows again when the story pops.
    if (end.bPushLobby && screens && !IsOverALobby()) screens->PushLobbyView();
    if (end.bEndingReward && screens) screens->PushEndingrewardPopup();
    if (end.bSave) {
        m_play.gameData->SaveData(true);
        m_appData->user.nLastSelectHero = m_play.gameData->nHeroIndex - 1;
        m_appData->user.SaveData();
    }
    LeaveStory();
}

std::shared_ptr<const ScenePromotionItem> UIGame::PendingScenePromotion(int a_nCheckType) const {
    const int index = a_nCheckType - 1;
    if (index < 0 || index >= std::ssize(m_bScenePromotionChecked) || m_bScenePromotionChecked[index]) return nullptr;
    const int scene = m_appData->game.isReplay ? m_appData->game.nReplay : heroInfo->nScene;
    return ResManager::shared().GetScenePromotionItem(m_play.gameData->nHeroIndex, scene,
                                                      a_nCheckType == ScenePromotionCheck::kStart);
}

bool UIGame::EndOpensVoicePacks() const {
    if (!SceneEnd::ChecksEndPromotion(m_play)) return false;
    const std::shared_ptr<const ScenePromotionItem> promotion = PendingScenePromotion(ScenePromotionCheck::kEnd);
    return promotion && promotion->action == ScenePromotionItemAction::PACKAGE_VOICE_VIEW &&
           !m_appData->user.HasItem(promotion->nSubIndex);
}

void UIGame::CheckScenePromotionItem(int a_nCheckType) {
    const std::shared_ptr<const ScenePromotionItem> promotion = PendingScenePromotion(a_nCheckType);
    if (!promotion) return;
    m_bScenePromotionChecked[a_nCheckType - 1] = true;
    StoryScreens* screens = StoryScreens::Find();
    if (!screens) return;
    switch (promotion->action) {
        case ScenePromotionItemAction::REVIEW_POPUP: return screens->PushReviewView();
        case ScenePromotionItemAction::LOVEPOINT_VIEW: return screens->PushLovePointView();
        case ScenePromotionItemAction::PACKAGE_VOICE_VIEW:
            if (!m_appData->user.HasItem(promotion->nSubIndex)) screens->PushPackagePopup(StoryScreens::kVoiceTab);
            return;
        case ScenePromotionItemAction::SIDE_STORY_POPUP_VIEW: return screens->PushHeroView(m_play.gameData->nHeroIndex);
        case ScenePromotionItemAction::NONE:
        case ScenePromotionItemAction::PROMOTION_POPUP: return;
    }
}

// ---- Leaving early

bool UIGame::OnBtnEscape() {
    // The backlog and the options close first; the next back key asks to leave.
    if (IsBacklogShown()) {
        UnShowBacklog();
        return false;
    }
    if (OptionPopup && OptionPopup->IsActive()) {
        UnShowOptionPopup();
        return false;
    }
    if (!SceneInfo->IsActive()) OnBackBtn();
    return false;
}

void UIGame::OnBackBtn() {
    if (m_bSceneEnded) return;
    StopAutoSkip();
    // While the rival contest plays, leaving gives the contest up.
    const char* question = m_bContest ? "BACK_CONFIRM_MESSAGE_UIGAME_RIVAL" : "BACK_CONFIRM_MESSAGE";
    HSuperView::shared().PushPopupAlert(Language::GetString(question),
                                        Guard(this, [this](int a_nButton, const std::any&) { GoLobby(a_nButton); }),
                                        Language::GetString("POPUP_OK"), Language::GetString("POPUP_CANCEL"));
}

// Leaving early adds no points, marks nothing as seen and keeps the hero at this scene, from its first line.
void UIGame::GoLobby(int a_btnIndex) {
    if (a_btnIndex != 0 || std::exchange(m_bSceneEnded, true)) return;
    if (!m_play.IsReplay() && !m_play.IsSideStory()) {
        m_play.gameData->SaveData(true);
        m_appData->user.nLastSelectHero = m_play.gameData->nHeroIndex - 1;
        m_appData->user.SaveData();
    }
    StoryPreloader::Cancel();
    LeaveStory();
}

void UIGame::LeaveStory() {
    HProcManager::ClearProc(kAutoPlayTag);
    if (SoundManager* sound = SoundManager::current) {
        sound->StopVoice();
        sound->StopEffect();
        sound->PlayMainBGM();
    }
    ResManager::shared().ClearCache(false);
    HProcManager::RunNextFrameOnMainThread(Guard(this, &UIGame::OnPopView));
}

void UIGame::OnPopView() {
    HSuperView::shared().PopView(this, true);
}

}  // namespace seoga
