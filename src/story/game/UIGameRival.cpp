// The rival contest: a choice line whose first answer names the rival opens her screen, where the heroine's
// attraction is set against the rival's; the outcome picks the branch that follows.

#include "data/AppData.h"
#include "data/DataManager.h"
#include "data/sound/SoundManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "story/PreviewActor.h"
#include "story/game/UIGame.h"
#include "story/rules/Choices.h"
#include "story/rules/Contest.h"

namespace seoga {
namespace {

/// Over the view, where the stage shows through, and under the cards and popups.
constexpr int kRivalSiblingIndex = 1;

void SetText(const Ref<Node>& a_root, std::string_view a_strPath, const std::string& a_strText) {
    if (const Ref<Text> text = a_root->Find<Text>(a_strPath)) text->SetText(a_strText);
}

}  // namespace

void UIGame::ShowRival(StorydataItem& a_line) {
    Dialog->SetActive(false);
    HintBtn->SetActive(false);
    if (SoundManager::current) SoundManager::current->PlayRivalEffect();
    if (rivalObj) rivalObj->Destroy();
    rivalObj = RivalObj.Instantiate(&GetNode());
    if (!rivalObj) return;
    m_bContest = true;
    rivalObj->SetSiblingIndex(kRivalSiblingIndex);
    rivalObj->SetLocalScale(1);
    rivalObj->SetLocalPosition({});
    PlayerStanding->Clear();

    // The line itself names who stands: the heroine and the rival.
    const int rival = RivalContest::RivalActor(a_line.strDevComment);
    a_line.nActor = {ActorNo::kHeroine, rival};
    a_line.nFace = {0, 0};
    if (const Ref<PreviewActor> heroine = rivalObj->Find<PreviewActor>("Heroine/Actor")) heroine->SetAvatar(0);
    if (const Ref<PreviewActor> other = rivalObj->Find<PreviewActor>("Rival/Actor")) other->SetAvatar(rival);

    SetOnlyHandler(rivalObj->Find<Button>("Buttons/StartBtn"), "CheckPoint", Guard(this, &UIGame::CheckPoint));
    SetOnlyHandler(rivalObj->Find<Button>("Buttons/CheckBtn"), "GoShop", Guard(this, &UIGame::GoShop));
    SetText(rivalObj, "StatusBar/Player", "내 매력지수: " + std::to_string(m_appData->game.nAttractionPoint) + " %");
    SetText(rivalObj, "StatusBar/Rivel", " 매력지수: " + std::to_string(RivalContest::Threshold(a_line)) + " %");
}

void UIGame::CheckPoint() {
    if (m_curLineItem && rivalObj) StartRoutine(EffectRivel(m_curLineItem));
}

// The contest runs once: its buttons go, its effect plays, and the branch of the outcome follows.
Routine UIGame::EffectRivel(StorydataItem* a_pLine) {
    SetOnlyHandler(rivalObj->Find<Button>("Buttons/StartBtn"), "", nullptr);
    SetOnlyHandler(rivalObj->Find<Button>("Buttons/CheckBtn"), "", nullptr);
    if (const Ref<Node> buttons = rivalObj->Find("Buttons")) buttons->SetActive(false);

    const RivalContest::Outcome outcome =
        RivalContest::Decide(*a_pLine, m_appData->game.nAttractionPoint, m_appData->game.isReplay);
    if (const Ref<Node> shown = PlayEffect(Effects[outcome.nEffectSlot], 1, {}))
        if (const Ref<Node> place = rivalObj->Find("Effect")) shown->SetParent(place.Get());
    if (const Ref<Node> verdict = rivalObj->Find(outcome.bWon ? "Won" : "Lost")) verdict->SetActive(true);
    co_await Seconds(RivalContest::kEffectSeconds);

    if (rivalObj) rivalObj->Destroy();
    rivalObj = {};
    m_bContest = false;
    if (StorydataItem* barred = m_curScene->Get(outcome.nBarredLine)) barred->nNextDialog = RivalContest::kBarrier;
    if (outcome.bWritesRivalKey) DataManager::SetBool(Choices::RivalWonKey(heroInfo->nScene), true);
    isTyping = 0;
    ShowDialog(outcome.nShowLine);
}

void UIGame::GoShop() {
    if (!m_curLineItem) return;
    heroInfo->nLine = m_curLineItem->nLineNum;
    m_appData->SaveData();
    OnBackBtn();
}

}  // namespace seoga
