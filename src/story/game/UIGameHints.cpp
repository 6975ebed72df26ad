// The hints of a choice: marks on the answers that please the hero most, free or bought with gold, one line's
// alone or the hero's pass for every line of his route.

#include "app/AppManager.h"
#include "data/AppData.h"
#include "data/ItemNo.h"
#include "data/ResultCode.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/game/UIGame.h"
#include "story/rules/Choices.h"

namespace seoga {
namespace {

// Decides whether a choice line's hints are free, sells them if not, and marks the answers.
// OfferHints sets what the hint button does: mark the answers at once, or open the popup. Both
// purchases in the popup go through BuyItem, and their result code comes back to ShowHint(int).
// Free and bought hints end alike in MarkHints, which reads the points from m_curLineItem.
constexpr std::string_view kHintQuestion = "가 원하는 답변이 무엇인지\n바로 알 수 있는 힌트를\n구매 하시겠습니까?";

}  // namespace

// Free hints show at once; the hint button shows them again, or offers to sell them.
void UIGame::OfferHints(const StorydataItem& a_line) {
    // A popup left open from an earlier line must close, since its single-hint button buys for
    // whatever line is current when it is pressed.
    UnShowHintPopup();
    const std::shared_ptr<HintItem> hint =
        ResManager::shared().GetHintItem(m_play.gameData->nHeroIndex, heroInfo->nScene, a_line.nLineNum);
    if (Choices::HintsAreFree(hint.get(), heroInfo->nHeroNo, m_appData->user)) {
        ShowHint(1, {});
        SetOnlyHandler(HintBtn->GetComponent<Button>(), "ShowHint", Guard(this, [this] { ShowHint(1, {}); }));
    } else {
        SetOnlyHandler(HintBtn->GetComponent<Button>(), "ShowHintPopup", Guard(this, &UIGame::ShowHintPopup));
    }
}

void UIGame::ShowHintPopup() {
    if (!HintPopup) return;
    HintPopup->SetActive(true);
    // The question text opens with a Korean subject particle, so the hero's name has to stand
    // directly before it. Hero 3 is looked up as HERO_3_NAME.
    const std::string hero = Language::GetString("HERO_" + std::to_string(m_play.gameData->nHeroIndex) + "_NAME");
    if (const Ref<Text> question = HintPopup->Find<Text>("Panel/Question"))
        question->SetText(hero + std::string(kHintQuestion));
    const int heroNo = heroInfo->nHeroNo;
    // The pass is numbered from 0 and heroes from 1, so hero 1 buys pass 0.
    SetOnlyHandler(HintPopup->Find<Button>("Panel/HintsBtn"), "BuyHintPass", Guard(this, [this, heroNo] {
                       if (!AppManager::current) return;
                       AppManager::current->BuyItem(
                           ItemNo::HintPass(heroNo - 1), Currency::Gold,
                           Guard(this, [this](int a_nRcode, const std::string&) { ShowHint(a_nRcode); }));
                   }));
    SetOnlyHandler(HintPopup->Find<Button>("Panel/HintBtn"), "BuyHint", Guard(this, [this] { ShowHint(0, {}); }));
    for (const std::string_view close : {"Dim", "Panel/Close"})
        SetOnlyHandler(HintPopup->Find<Button>(close), "UnShowHintPopup", Guard(this, &UIGame::UnShowHintPopup));
}

void UIGame::UnShowHintPopup() {
    if (HintPopup) HintPopup->SetActive(false);
}

// The number here is a choice, not a result code: 0 buys the current line's hint, anything else
// marks the answers without buying. The overload without std::any takes the purchase's result
// code, so dropping the {} from a call changes its meaning.
void UIGame::ShowHint(int a_btnIndex, const std::any&) {
    if (a_btnIndex != 0) {
        MarkHints(true);
        UnShowHintPopup();
        return;
    }
    if (!m_curLineItem || !AppManager::current) return;
    const int scene = m_appData->game.isReplay ? m_appData->game.nReplay : heroInfo->nScene;
    const std::shared_ptr<HintItem> hint =
        ResManager::shared().GetHintItem(m_play.gameData->nHeroIndex, scene, m_curLineItem->nLineNum);
    if (!hint) return;
    AppManager::current->BuyItem(hint->nResNo, Currency::Gold,
                                 Guard(this, [this](int a_nRcode, const std::string&) { ShowHint(a_nRcode); }));
}

// Not enough gold, or no network, leaves the popup open: the controller has said why.
void UIGame::ShowHint(int a_nRcode) {
    if (!ResultCode::Buy::IsOwned(a_nRcode)) return;
    MarkHints(true);
    SetGold();
    UnShowHintPopup();
}

// Every answer is repainted, so a call with false, or while no choice is shown, takes old marks
// away. The comparison is strict: an answer worth exactly kHintedPoints stays plain.
void UIGame::MarkHints(bool a_bOn) {
    for (int k = 0; k < std::ssize(m_ltAllocSelectItems); ++k) {
        Node& answer = m_ltAllocSelectItems[k]->GetNode();
        const bool marked = a_bOn && m_curLineItem && SelectObj->IsActive() &&
                            m_curLineItem->nSelectPoint[k] > LineRules::kHintedPoints;
        if (const Ref<Image> image = answer.GetComponent<Image>()) {
            image->SetSprite(marked ? HintSprite : UnSelesctSprite);
            image->SetColor({1, 1, 1, 1});
        }
        if (const Ref<Node> heart = answer.Find("Hint")) heart->SetActive(marked);
    }
}

}  // namespace seoga
