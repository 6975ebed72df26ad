// The choices of a story line: the answers, the answer picked and, until its screen is built, the rival contest
// decided at once. Paid answers and hints are not offered yet.

#include "core/HString.h"
#include "data/AppData.h"
#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "story/game/UIGame.h"
#include "story/rules/Choices.h"
#include "story/rules/Contest.h"
#include "story/rules/Walks.h"
#include "story/scene/StoryManager.h"

namespace seoga {

bool UIGame::ShowChoice(StorydataItem& a_line) {
    SetAutoPlayFlag(AutoPlayFlags::kAnswer, true);
    if (RivalContest::IsRivalLine(a_line)) {
        StartRoutine(EffectRivel(&a_line));
        return false;
    }
    if (m_play.gameData->isReplay) {
        ShowDialog(a_line.nSelectGotoLine[0]);
        return true;
    }
    SelectObj->SetActive(true);
    SkipBtn->SetInteractable(false);
    for (int k = 0; k < StorydataItem::MAX_ANSWER_COUNT && k < std::ssize(m_ltAllocSelectItems); ++k) {
        Button& button = *m_ltAllocSelectItems[k];
        const std::string& answer = a_line.strSelect[k];
        button.GetNode().SetActive(!answer.empty());
        if (answer.empty()) continue;
        button.SetInteractable(true);
        if (const Ref<Text> text = button.GetNode().Find<Text>("Text")) text->SetText(answer);
    }
    return false;
}

bool UIGame::IsChoiceShown() const {
    return SelectObj->IsActive() || m_bContest;
}

void UIGame::SelectAnswer(int a_i) {
    if (!m_curLineItem || !IsChoiceShown() || a_i < 0 || a_i >= StorydataItem::MAX_ANSWER_COUNT) return;
    const StorydataItem& line = *m_curLineItem;
    const bool replay = m_appData->game.isReplay;
    if (!replay) m_nTmpAddLovePoint.Add(m_appData->game.nHeroIndex, line.nSelectPoint[a_i]);
    if (!replay) isSelestNums.push_back(PickedAnswer{line.nLineNum, line.nSelectGotoLine[a_i]}.ToString());
    std::string records;
    for (const std::string& record : isSelestNums) records += (records.empty() ? "" : "/") + record;
    DataManager::SetString(Choices::PickedAnswersKey(m_appData->game.nHeroIndex, heroInfo->nScene), records);

    SetAutoPlayFlag(AutoPlayFlags::kAnswer, false);
    isTyping = 0;
    if (isSkip) isSkip = false;
    SelectObj->SetActive(false);
    ShowDialog(line.nSelectGotoLine[a_i]);
}

// Until the rival's screen is built, the contest is decided as soon as its line shows, and its effect plays.
Routine UIGame::EffectRivel(StorydataItem* a_pLine) {
    m_bContest = true;
    const RivalContest::Outcome outcome =
        RivalContest::Decide(*a_pLine, m_appData->game.nAttractionPoint, m_appData->game.isReplay);
    PlayEffect(Effects[outcome.nEffectSlot], 1, {});
    co_await Seconds(RivalContest::kEffectSeconds);
    m_bContest = false;
    if (outcome.bWritesRivalKey) DataManager::SetBool(Choices::RivalWonKey(heroInfo->nScene), true);
    SetAutoPlayFlag(AutoPlayFlags::kAnswer, false);
    isTyping = 0;
    ShowDialog(outcome.nShowLine);
    if (StorydataItem* barred = m_curScene->Get(outcome.nBarredLine)) barred->nNextDialog = RivalContest::kBarrier;
}

}  // namespace seoga
