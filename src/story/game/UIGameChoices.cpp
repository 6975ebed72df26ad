// The choices of a story line: the answer buttons, the answer picked, the love points it earns and the paid answer.
// Hints are in UIGameHints.cpp, the rival contest in UIGameRival.cpp.

#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "app/TopViewManager.h"
#include "data/AppData.h"
#include "data/DataManager.h"
#include "data/ResultCode.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "data/sound/SoundManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "story/game/UIGame.h"
#include "story/rules/Choices.h"
#include "story/rules/Contest.h"
#include "story/rules/Walks.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

/// The love-point effect starts small and grows to its own size.
constexpr float kPointEffectScale = 0.2f;

// Puts a slash between records and none at the ends: "a" and "b" give "a/b", and an empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& a_ltRecords) {
    std::string joined;
    for (const std::string& record : a_ltRecords) joined += (joined.empty() ? "" : "/") + record;
    return joined;
}

}  // namespace

// Returns true when the story has already moved on by itself, and false when it has to wait for
// the player. The rival test comes first, so a contest line goes to ShowRival in a replay too.
bool UIGame::ShowChoice(StorydataItem& a_line) {
    SetAutoPlayFlag(AutoPlayFlags::kAnswer, true);
    if (RivalContest::IsRivalLine(a_line)) {
        ShowRival(a_line);
        return false;
    }
    // A replay asks nothing: it follows the goto of the first answer, with no buttons, points or
    // record.
    if (m_play.gameData->isReplay) {
        ShowDialog(a_line.nSelectGotoLine[0]);
        return true;
    }
    // The order matters. ShowAnswers gives each filled button its plain handler and clears the old
    // hint marks, then OfferPaidAnswer replaces the first button's handler. The other way round,
    // the paid answer would be picked like a free one.
    ShowAnswers(a_line);
    OfferPaidAnswer();
    OfferHints(a_line);
    return false;
}

void UIGame::ShowAnswers(const StorydataItem& a_line) {
    MakeAnswerPool();
    SelectObj->SetActive(true);
    SkipBtn->SetInteractable(false);
    // The marks of an earlier choice's hints do not stay on this one's answers.
    MarkHints(false);
    // Runs over the buttons that were really made, which can be fewer than MAX_ANSWER_COUNT. The
    // index k also picks the text, points and goto of the answer in the line's arrays.
    for (int k = 0; k < std::ssize(m_ltAllocSelectItems); ++k) {
        Button& button = *m_ltAllocSelectItems[k];
        const std::string& answer = a_line.strSelect[k];
        button.GetNode().SetActive(!answer.empty());
        if (answer.empty()) continue;
        // The answer stands as the sheet writes it: no player's name is put into it.
        if (const Ref<Text> text = button.GetNode().Find<Text>("Text")) text->SetText(answer);
        button.SetInteractable(true);
        // The buttons are reused from choice to choice, so the handler is replaced, not added;
        // otherwise one press would run SelectAnswer once for each choice shown so far.
        SetOnlyHandler(m_ltAllocSelectItems[k], "SelectAnswer", Guard(this, [this, k] { SelectAnswer(k); }));
    }
}

// Built once, at the first choice, and kept. An item that can't be made ends the building, so the
// pool then holds just the buttons made before it.
void UIGame::MakeAnswerPool() {
    if (!m_ltAllocSelectItems.empty()) return;
    for (int k = 0; k < StorydataItem::MAX_ANSWER_COUNT; ++k) {
        const Ref<Node> item = SelectItem.Instantiate(SelectObj.Get());
        const Ref<Button> button = item ? item->GetComponent<Button>() : nullptr;
        if (!button) return;
        item->SetName("Answer" + std::to_string(k));
        m_ltAllocSelectItems.push_back(button);
    }
    // The mark hangs on the first button because that is the one OfferPaidAnswer sells. It starts
    // hidden and is shown there when the answer isn't owned yet.
    if (IllustObj) m_objSelectIllustItems = IllustObj.Instantiate(&m_ltAllocSelectItems.front()->GetNode());
    if (m_objSelectIllustItems) m_objSelectIllustItems->SetActive(false);
}

bool UIGame::IsChoiceShown() const {
    return SelectObj->IsActive() || m_bContest;
}

// Applies a free answer: points, effect, record, then the jump. A press is ignored when no line is
// current, the buttons are hidden or the index is out of range.
void UIGame::SelectAnswer(int a_i) {
    if (!m_curLineItem || !SelectObj->IsActive() || a_i < 0 || a_i >= StorydataItem::MAX_ANSWER_COUNT) return;
    const StorydataItem& line = *m_curLineItem;
    const bool replay = m_appData->game.isReplay;
    const int points = line.nSelectPoint[a_i];
    // A replay adds neither points nor a record, but still shows the effect for a well-paid
    // answer.
    if (!replay) m_nTmpAddLovePoint.Add(m_appData->game.nHeroIndex, points);
    if (points > LineRules::kHintedPoints) ShowPointEffect();
    if (!replay) isSelestNums.push_back(PickedAnswer{line.nLineNum, line.nSelectGotoLine[a_i]}.ToString());
    // Stores the whole list, not just the new pick, under a key made from the hero and the scene.
    DataManager::SetString(Choices::PickedAnswersKey(m_appData->game.nHeroIndex, heroInfo->nScene),
                           Joined(isSelestNums));

    SetAutoPlayFlag(AutoPlayFlags::kAnswer, false);
    isTyping = 0;
    if (isSkip) isSkip = false;
    ShowDialog(line.nSelectGotoLine[a_i]);
}

// The sound doesn't depend on the picture: it plays even when no PlusEffect is set.
void UIGame::ShowPointEffect() {
    if (SoundManager::current) SoundManager::current->PlayLovePoint10Effect();
    if (!PlusEffect) return;
    if (const Ref<Node> hearts = PlusEffect.Instantiate(m_tranOverlays.Get())) {
        hearts->SetLocalPosition({});
        hearts->SetLocalScale({kPointEffectScale, kPointEffectScale});
    }
}

// Without a callback the button ends up with no listener at all, which makes this a way to silence
// it too.
void UIGame::SetOnlyHandler(const Ref<Button>& a_button, std::string a_strName, std::function<void()> a_callback) {
    if (!a_button) return;
    a_button->onClick.RemoveAllListeners();
    if (a_callback) a_button->onClick.AddListener(std::move(a_callback), std::move(a_strName));
}

// ---- The paid answer

// Every choice of a scene with a paid answer sells its first button, whatever line the record names.
void UIGame::OfferPaidAnswer() {
    // Hidden before the search, since an earlier choice may have left the mark on the shared first
    // button and a scene without a paid answer returns early.
    if (m_objSelectIllustItems) m_objSelectIllustItems->SetActive(false);
    const std::shared_ptr<IlluAnswer> paid =
        Choices::PaidAnswerOf(ResManager::shared().IllustAnswerItems(), heroInfo->nHeroNo, heroInfo->nScene);
    if (!paid || m_ltAllocSelectItems.empty()) return;
    // Kept in a member because the purchase ends later: BuyGoldIilust and SeletGoldSelect both
    // read it from there.
    illu = paid;
    const bool owned = m_appData->user.HasItem(paid->nResNo);
    if (m_objSelectIllustItems) m_objSelectIllustItems->SetActive(!owned);

    Button& first = *m_ltAllocSelectItems.front();
    // Drops the SelectAnswer handler set by ShowAnswers; with both in place one press would pick
    // twice.
    first.onClick.RemoveAllListeners();
    if (owned) {
        first.onClick.AddListener(Guard(this, [this] { SeletGoldSelect(ResultCode::kSuccess); }), "SeletGoldSelect");
        return;
    }
    // A press leads through the question to BuyGoldIilust, from there to BuyItem, and its result
    // code to SeletGoldSelect. The line doesn't move before that last step.
    first.onClick.AddListener(
        Guard(this,
              [this] {
                  HSuperView::shared().PushPopupAlert(
                      Language::GetString("BUY_CONFIRM_MESSAGE"),
                      Guard(this, [this](int a_nButton, const std::any&) { BuyGoldIilust(a_nButton); }),
                      Language::GetString("POPUP_OK"), Language::GetString("POPUP_CANCEL"));
              }),
        "BuyGoldIilust");
}

// Just button 0 goes on to buy; any other one leaves the choice open as it was.
void UIGame::BuyGoldIilust(int a_btnIndex) {
    if (a_btnIndex != 0 || !illu || !AppManager::current) return;
    AppManager::current->BuyItem(illu->nResNo, Currency::Gold,
                                 Guard(this, [this](int a_nRcode, const std::string&) { SeletGoldSelect(a_nRcode); }),
                                 true, false);
}

// The paid answer's record names the choice line, though the line shown next is another.
void UIGame::SeletGoldSelect(int a_nRcode) {
    // The result can arrive well after the press, so the line and the buttons are checked again. A
    // code that doesn't count as owned changes nothing, and the player can still choose.
    if (!ResultCode::Buy::IsOwned(a_nRcode) || !illu || !m_curLineItem || !SelectObj->IsActive()) return;
    const StorydataItem& line = *m_curLineItem;
    // The record decides which answer is taken, not the button pressed: with nAnswerIndex 2 the
    // first button earns nSelectPoint[2] and jumps to nSelectGotoLine[2].
    const int answer = illu->nAnswerIndex;
    if (answer < 0 || answer >= StorydataItem::MAX_ANSWER_COUNT) return;
    const int points = line.nSelectPoint[answer];
    if (!m_appData->game.isReplay) m_nTmpAddLovePoint.Add(heroInfo->nHeroNo, points);
    if (SoundManager::current) SoundManager::current->PlayRecvGoldEffect();
    if (points > LineRules::kHintedPoints) ShowPointEffect();
    SetGold();

    const std::string record = PickedAnswer{line.nLineNum, line.nSelectGotoLine[answer]}.ToString();
    isTyping = 0;
    if (isSkip) isSkip = false;
    ShowDialog(line.nSelectGotoLine[answer]);
    isSelestNums.push_back(record);
}

}  // namespace seoga
