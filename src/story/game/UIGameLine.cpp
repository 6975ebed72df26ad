// The per-line steps of the story screen, the advance request and the dialog's typing.

#include "app/AppManager.h"
#include "core/HProcManager.h"
#include "core/HString.h"
#include "data/AppData.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "data/sound/SoundManager.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/PreviewActor.h"
#include "story/StoryScreens.h"
#include "story/game/UIGame.h"
#include "story/scene/StoryManager.h"
#include "story/scene/StoryResources.h"
#include "ui/animation/HAlphaAnimation.h"
#include "ui/animation/HScaleAnimation.h"
#include "ui/animation/HTranslateAnimation.h"

namespace seoga {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kNextBlinkSeconds = 0.3f;
/// Backgrounds 161 to 175 are also illustrations of the album, numbered from 11017.
constexpr int kFirstIllustBackground = 161;
constexpr int kLastIllustBackground = 175;
constexpr int kIllustBackgroundToResNo = 10856;
/// The prologue's lens flare goes when its sixth line shows.
constexpr int kLensFlareLastLine = 6;
/// After a voice ends, auto play waits so long before it goes on.
constexpr float kVoiceEndDelaySeconds = 1;

}  // namespace

// ---- Playing lines

void UIGame::ShowDialog(int a_index) {
    ShowDialog(m_curScene ? m_curScene->Get(a_index) : nullptr);
}

void UIGame::ShowDialog(StorydataItem* a_storyItem) {
    // Asked while a line plays (a replay's choice goes straight on to its first answer): that line's steps stop, and
    // the loop below goes on with this one, in the same chain.
    if (m_bPlayingLines) {
        m_jumpTo = a_storyItem;
        return;
    }
    m_passOver.Begin();
    PlayFrom(a_storyItem);
}

// A line with nothing to show goes on at once; played in a loop, a long run of such lines needs no stack.
void UIGame::PlayFrom(StorydataItem* a_pLine) {
    struct Playing {
        bool& bPlaying;
        const bool bOuter = !std::exchange(bPlaying, true);
        ~Playing() {
            if (bOuter) bPlaying = false;
        }
    } playing{m_bPlayingLines};
    while (!m_bSceneEnded) {
        if (a_pLine && !m_passOver.Pass(*a_pLine)) {
            Log::Warning("Line {} of the scene comes round again without waiting; the scene ends", a_pLine->nLineNum);
            a_pLine = nullptr;
        }
        const LineEnd end = PlayLine(a_pLine);
        if (m_jumpTo) {
            a_pLine = *std::exchange(m_jumpTo, std::nullopt);
            continue;
        }
        if (end == LineEnd::Wait) break;
        const std::optional<StorydataItem*> next = Advance();
        if (!next) break;
        a_pLine = *next;
    }
}

UIGame::LineEnd UIGame::PlayLine(StorydataItem* a_pLine) {
    if (!ResetForLine(a_pLine)) return LineEnd::Wait;
    StorydataItem& line = *a_pLine;
    SaveProgress(line);
    ResetView();
    ShowText(line);
    if (line.IsChoice() && ShowChoice(line)) {
        // The answers' lines, while the player reads the question.
        m_preloader->PreLoadNext(line.nLineNum);
        DecodeNextScreenAhead(line);
        return LineEnd::Wait;
    }
    ShowBackground(line);
    PlayMusic(line);
    PlaySound(line);
    PlayVoice(line);
    ShowPortraits(line);
    ShowNameBox(line);
    ShowIllustration(line);
    if (RunCommands(line)) return LineEnd::PassOver;
    if (m_jumpTo || m_bSceneEnded) return LineEnd::Wait;  // A command played another line.
    if (HasNothingToShow(line, bDevActionProcessed)) return LineEnd::PassOver;
    // Once for each line shown, however it was reached: a tap, auto play or a skip.
    CallCheck();
    ScheduleAutoPlay();
    m_preloader->PreLoadResource(line.nLineNum);
    DecodeNextScreenAhead(line);
    return LineEnd::Wait;
}

bool UIGame::ResetForLine(StorydataItem* a_pLine) {
    m_dicAutoPlayFlag.Clear();
    if (SoundManager::current) SoundManager::current->StopVoice();
    RemoveEffect();
    if (m_bgTypingRoutine != RoutineId{}) StopRoutine(std::exchange(m_bgTypingRoutine, {}));
    StopExtraTyping();
    m_previousLine = m_curLineItem;
    m_curLineItem = a_pLine;
    if (!a_pLine) {
        EndScene();
        return false;
    }
    m_command = StoryCommand::Parse(a_pLine->strDevComment);
    if (m_command.textStep != TextStep::Scrap && m_scrapBoard) {
        m_scrapBoard->Destroy();
        m_scrapBoard = {};
    }
    return true;
}

void UIGame::SaveProgress(StorydataItem& a_line) {
    a_line.strDialog =
        HString::Replace(a_line.strDialog, StoryResources::kPlayerNameSpaced, StoryResources::kPlayerName);
    heroInfo->nLine = a_line.nLineNum;
    if (a_line.nBG > 0) heroInfo->nBG = a_line.nBG;
    if (a_line.nBgmNum > 0) heroInfo->nBGM = a_line.nBgmNum;
    m_play.gameData->SaveData(false);
    m_appData->user.nLastSelectHero = m_play.gameData->nHeroIndex - 1;
    m_appData->user.SaveData();
}

void UIGame::ResetView() {
    if (Node* flare = clock.GetIfAlive();
        flare && heroInfo->nLine == kLensFlareLastLine && heroInfo->nScene == StoryManager::kPrologue)
        flare->Destroy();
    SelectObj->SetActive(false);
    SkipBtn->SetInteractable(IsSkipScene());
    m_viewMove->ClearAnimation();
    View->SetLocalPosition({});
    HintBtn->SetActive(m_curLineItem->IsChoice());
    BGText->SetText("");
    BGText->GetNode().SetActive(false);
    // A silhouette speaks on its own line only; left up, its words would hang over every line after it.
    UpDialog->SetActive(false);
}

void UIGame::ShowText(const StorydataItem& a_line) {
    switch (m_command.textStep) {
        // A scrap or the alarm leaves the dialog box as it is, unless the line has a text of its own to show.
        case TextStep::Scrap:
            AddScrap(m_command);
            if (!a_line.strDialog.empty()) ShowDialogText(a_line);
            return;
        case TextStep::BackgroundTyping:
            StopDialogTyping();
            Dialog->SetActive(false);
            BGText->GetNode().SetActive(true);
            m_bgTypingRoutine = StartRoutine(Typing(m_curLineItem));
            return;
        case TextStep::AlarmClock:
            PlayEffect(Effects[EffectSlot::kAlarmClock], 1, {});
            if (!a_line.strDialog.empty()) ShowDialogText(a_line);
            return;
        case TextStep::Dialog: ShowDialogText(a_line); return;
    }
}

// A line with a text always types its own, however it was reached; one without keeps the text shown, whole.
void UIGame::ShowDialogText(const StorydataItem& a_line) {
    Dialog->SetActive(!NamePopup.GetIfAlive() || !NamePopup->IsActive());
    BGText->GetNode().SetActive(false);
    NameText->SetText(StoryResources::SpeakerName(a_line.strName, PlayerName()));
    StopDialogTyping();
    if (a_line.strDialog.empty()) {
        DialogText->RevealAll();
        return;
    }
    isTyping = 0;
    DialogText->SetText(WithPlayerName(a_line.strDialog));
    DialogText->Reveal(0);
    m_typingRoutine = StartRoutine(DIalogTyping(m_curLineItem));
}

void UIGame::ShowBackground(const StorydataItem& a_line) {
    const StorydataItem* previous = m_previousLine;
    if ((previous && previous->nBG == a_line.nBG) || a_line.nBG < 0) return;
    BG->SetSprite(ResManager::shared().LoadSprite(StoryResources::Background(a_line.nBG), UseLine::kNow)->sprite);
    BG->GetNode().SetLocalScale(m_appData->appValue.fSprRenScaleBG());
    m_bgFade->ClearAnimation();
    m_bgFade->AlphaAnimation(0, 0, 1, kFadeSeconds);
    if (kFirstIllustBackground <= a_line.nBG && a_line.nBG <= kLastIllustBackground && AppManager::current)
        AppManager::current->AddIllust(a_line.nBG + kIllustBackgroundToResNo);
}

void UIGame::PlayMusic(const StorydataItem& a_line) {
    const StorydataItem* previous = m_previousLine;
    if ((previous && previous->nBgmNum == a_line.nBgmNum) || a_line.nBgmNum < 0) return;
    ResManager::shared().PlayAudioClipBGM(StoryResources::Music(a_line.nBgmNum), UseLine::kNow);
}

void UIGame::PlaySound(const StorydataItem& a_line) {
    if (a_line.nEffectNum >= 0)
        ResManager::shared().PlayAudioClipEffect(StoryResources::Sound(a_line.nEffectNum), UseLine::kNow);
}

void UIGame::PlayVoice(const StorydataItem& a_line) {
    if (!LineRules::PlaysVoice(a_line, isSkip, m_appData->user.HasVoice(a_line.nLineNum), CurrentScene(),
                               m_play.IsSideStory()))
        return;
    SetAutoPlayFlag(AutoPlayFlags::kVoice, true);
    ResManager::shared().PlayAudioClipVoice(
        a_line.nVoiceNum, UseLine::kNow, Guard(this, [this](const std::any&) { OnVoiceEnd(); }), kVoiceEndDelaySeconds);
}

void UIGame::ScheduleAutoPlay() {
    HProcManager::ClearProc(kAutoPlayTag);
    if (m_bAutoPlay)
        HProcManager::RunOnMainThread(Guard(this, &UIGame::OnAutoPlayNextLine),
                                      AutoPlayDelay::kSeconds[m_nAutoPlayTimeModeIndex], 0, kAutoPlayTag);
    else
        SetAutoPlay(false);
}

// ---- The advance

void UIGame::ShowNext() {
    if (m_bSceneEnded || !m_curLineItem) return;
    m_passOver.Begin();
    if (const std::optional<StorydataItem*> next = Advance()) PlayFrom(*next);
}

std::optional<StorydataItem*> UIGame::Advance() {
    if (SoundManager::current) SoundManager::current->StopVoice();
    if (m_command.bPrologue && !effect && Effects[EffectSlot::kProfileCard]) {
        ShowProfileCard();
        return std::nullopt;
    }
    if (m_bLockNext) return std::nullopt;
    if (isTyping == 0 && !m_curLineItem->strDialog.empty()) {
        // Finished by a tap, the text needs no blink to say that it is whole.
        isTyping = 1;
        StopDialogTyping();
        DialogText->RevealAll();
        NextBtn->ClearAnimation();
        return std::nullopt;
    }
    if (IsChoiceShown()) return std::nullopt;

    isTyping = 0;
    const LineStep step = NextStep(*m_curScene, *m_curLineItem);
    if (step.kind == LineStep::Kind::Line) return step.pLine;
    if (step.kind == LineStep::Kind::EndByGoto && illuItem) {
        if (StoryScreens* screens = StoryScreens::Find()) screens->PushEndingPopup(illuItem);
        if (AppManager::current) AppManager::current->AddIllust(illuItem->nResNo);
    }
    return nullptr;
}

void UIGame::OnNextBtn() {
    StopAutoSkip();
    ShowNext();
}

void UIGame::OnAnimationEnd() {
    m_bLockNext = false;
    ShowNext();
}

// ---- Typing

Routine UIGame::DIalogTyping(StorydataItem* a_pLine) {
    SetAutoPlayFlag(AutoPlayFlags::kDialogTyping, true);
    const int count = DialogText->CharacterCount();
    if (typingSpeedlevel > LineRules::kInstantTypingLevel) {
        for (int shown = 1; shown <= count && isTyping == 0 && m_curLineItem == a_pLine; ++shown) {
            DialogText->Reveal(shown);
            co_await Seconds(typingSpeed * typingSpeedlevel);
        }
    }
    DialogText->RevealAll();
    if (isTyping == 0) {
        BlinkNextButton();
        isTyping = 1;
    }
    SetAutoPlayFlag(AutoPlayFlags::kDialogTyping, false);
    m_typingRoutine = {};
}

void UIGame::StopDialogTyping() {
    if (m_typingRoutine == RoutineId{}) return;
    StopRoutine(m_typingRoutine);
    m_typingRoutine = {};
    SetAutoPlayFlag(AutoPlayFlags::kDialogTyping, false);
}

void UIGame::BlinkNextButton() {
    NextBtn->ClearAnimation();
    NextBtn->AlphaAnimation(0, 0, 1, kNextBlinkSeconds);
    NextBtn->AddAlphaAnimation(1, 1, 0, kNextBlinkSeconds);
    NextBtn->AddAlphaAnimation(0, 0, 1, kNextBlinkSeconds);
}

std::string UIGame::PlayerName() const {
    return m_play.gameData->strPlayerName;
}

std::string UIGame::WithPlayerName(std::string_view a_strText) const {
    return StoryResources::WithPlayerName(a_strText, PlayerName());
}

}  // namespace seoga
