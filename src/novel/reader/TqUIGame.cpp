/*
 * Runs the reading of one episode. Set-up binds the buttons, lifts the layout above the banner,
 * prepares the game state and shows the first line. A line goes through SetStoryItem, which looks
 * it up, and OnProcessStoryItem, which hands it to the stage, the texts, the sound and last the
 * command tags. A tap on the next button or an answer reaches OnNextStep, which works out the next
 * number and either shows that line or ends the scene. Commands can call SetStoryItem again from
 * inside a line, so the code after them reads m_curStoryItem afresh.
 */
#include "novel/reader/TqUIGame.h"

#include <set>

#include "data/DataManager.h"
#include "data/TagText.h"
#include "data/content/ResManager.h"
#include "engine/Time.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "novel/NovelRules.h"
#include "novel/TqLanguage.h"
#include "novel/reader/TqPictures.h"
#include "novel/reader/TqStage.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

constexpr float kBGFadeSeconds = 0.5f;
/// For so many seconds an illustration cannot be tapped away.
constexpr float BG_DELAY_AMOUNT = 1.5f;
/// In canvas units.
constexpr float kSkinOutline = 2;

}  // namespace

DESCRIBE(TqUIGame, HView) {
    FIELD(novelStartLine);
    FIELD(TransBannerShift);
    FIELD(m_objStage);
    FIELD(m_objMessageBar);
    FIELD(m_imgSpeechBox);
    FIELD(m_textMessageBarName);
    FIELD(m_textMessageBarMessage);
    FIELD(m_btnMessageBarNext);
    FIELD(m_btnShowMessageBar);
    FIELD(m_btnCaptureBG);
    FIELD(m_btnLeave);
    OPTIONAL_FIELD(m_btnBack);
    FIELD(m_objSelectBar);
    FIELD(m_objSelectBarItems);
    FIELD(m_btnSelectBar);
    FIELD(m_textSelectBarMessage);
}

// ---- Set-up

void TqUIGame::OnInit() {
    BindButtons();
    ShiftAboveBanner();
    OnInitGame();
}

// Bound here, after the click sound and not in the template before it, so that the click cannot cut a line's sound off.
void TqUIGame::BindButtons() {
    m_btnMessageBarNext->onClick.AddListener(Guard(this, &TqUIGame::OnBtnMessageBarNext), "OnBtnMessageBarNext");
    m_btnShowMessageBar->onClick.AddListener(Guard(this, &TqUIGame::OnBtnShowMessageBar), "OnBtnShowMessageBar");
    m_btnCaptureBG->onClick.AddListener(Guard(this, &TqUIGame::OnBtnCaptureBG), "OnBtnCaptureBG");
    for (Button* button : {m_btnLeave, m_btnBack})
        if (button) button->onClick.AddListener(Guard(this, &TqUIGame::OnBtnBack), "OnBtnBack");
    for (int i = 0; i < StoryItem::MAX_ANSWER_COUNT; ++i)
        m_btnSelectBar[i]->onClick.AddListener(Guard(this, [this, i] { OnBtnSelectBar(i); }), "OnBtnSelectBar");
}

// Adds the height to the present position, so a second call would lift the layout twice. OnInit
// calls it for that reason, and not OnInitGame, which InitGame can run again.
void TqUIGame::ShiftAboveBanner() {
    if (GetAppData().user.bBannerOff) return;
    const float height = HString::ToAtof(GetAppData().appValue.strAdmobBannerHeight);
    TransBannerShift->SetLocalPosition(TransBannerShift->LocalPosition() + Vec2(0, height));
}

void TqUIGame::OnInitGame() {
    GetAppData().game.nSceneNo = novelSerialItem->nSerialSeqNo;
    GetAppData().game.SaveData(false);

    m_playingStoryData = novelSerialItem->storyData;
    // On a restart with the same data the first line may be the one processed last, and
    // OnProcessStoryItem would skip it.
    m_lastProcessedItem = nullptr;
    m_objStage->Init(m_playingStoryData);
    ApplySkin();

    const std::string& nickname = m_playingStoryData->GAME_DEFAULT_NICKNAME;
    m_game.Init(m_playingStoryData->EndingCount());
    m_game.strGameNickname = nickname.empty() ? TqLanguage::GetString(TqLanguage::kDefaultNickname) : nickname;
    // Comes last, since showing the line already needs the stage, the skin and the nickname.
    SetStoryItem(FirstLine());
}

// GAME_UI is either empty or has all its slots, so the lookups below need no range test. A slot
// without a row holds null and leaves the template's picture. Without any picture row the colours
// are not applied either.
void TqUIGame::ApplySkin() {
    const TqStoryData& skin = *m_playingStoryData;
    if (!skin.GAME_UI_USE || skin.GAME_UI.empty()) return;

    const auto paint = [&](Text& a_text, TqStoryData::SkinText a_slot) {
        a_text.SetColor(skin.GAME_UI_TEXT_COLOR[a_slot]);
        const Color outline = skin.GAME_UI_TEXT_COLOR_OUTLINE[a_slot];
        a_text.SetOutline(outline.a > 0 ? kSkinOutline : 0, outline);
    };
    const auto dress = [&](const Component& a_part, TqStoryData::SkinPicture a_slot) {
        const TqPreDataItemPtr& element = skin.GAME_UI[a_slot];
        if (!element || !element->spriteData) return;
        a_part.GetComponent<Image>()->SetSprite(element->spriteData);
        if (a_slot != TqStoryData::kCaptureButton) a_part.GetNode().SetLocalPosition(element->Position());
    };

    paint(*m_textMessageBarName, TqStoryData::kNameText);
    paint(*m_textMessageBarMessage, TqStoryData::kTalkText);
    for (const Ref<Text>& text : m_textSelectBarMessage) paint(*text, TqStoryData::kAnswerText);
    dress(*m_imgSpeechBox, TqStoryData::kSpeechBox);
    for (const Ref<Button>& button : m_btnSelectBar) dress(*button, TqStoryData::kAnswerButton);
    dress(*m_btnMessageBarNext, TqStoryData::kNextButton);
    dress(*m_btnShowMessageBar, TqStoryData::kNextButton);
    dress(*m_btnCaptureBG, TqStoryData::kCaptureButton);
    dress(*m_btnLeave, TqStoryData::kLeaveButton);
}

// A start line that the table lacks falls back to the first row in table order, which need not
// have the lowest number.
int TqUIGame::FirstLine() const {
    const TqStoryData::StoryGroup& lines = m_playingStoryData->storyItem();
    return novelStartLine > 0 && lines.GetLineItem(novelStartLine) ? novelStartLine : lines.StoryItems.front().nLine;
}

// ---- One line

void TqUIGame::SetStoryItem(int a_nLine) {
    m_game.nStoryStep = a_nLine;
    m_curStoryItem = m_playingStoryData->storyItem().GetLineItem(a_nLine);
    OnProcessStoryItem();
}

// Calling this again for the line processed last does nothing, so UpdateView does not replay its
// sounds or commands.
void TqUIGame::OnProcessStoryItem() {
    if (!m_curStoryItem || m_curStoryItem == m_lastProcessedItem || m_bEnding) return;
    const StoryItem& line = *m_curStoryItem;
    m_nCurScene = line.nScene;

    m_objStage->ShowActors(line);
    ShowAnswers(line);
    // After ShowActors, because a new illustration clears the figures that ShowActors has just
    // placed.
    ChangeBG(line.nBG, kBGFadeSeconds);
    m_textMessageBarName->SetText(WithNickname(line.strName));
    m_textMessageBarMessage->SetText(WithNickname(line.strTalk));
    PlayBGM(line.nBGM);
    PlayEffectSound(line.nEffectSound);
    // Last of the line's visible steps: a jump shows its target from inside this call, and steps
    // that came later would paint this line over it.
    ProcessDevAction(line.strExtra);

    // A command may have jumped to another line or to none, or ended the episode.
    m_lastProcessedItem = m_curStoryItem;
    if (!m_curStoryItem || IsDestroyed()) return;
    TqGameData::SaveLine(novelSerialItem->nNovelNo, novelSerialItem->nSerialSeqNo, m_curStoryItem->nLine);
    ResManager::shared().ClearUsedCache(m_curStoryItem->nLine);
    PrepareNextLines(*m_curStoryItem);
}

// Whether an ending wins is not settled until the tap, so both outcomes are worked out. The set
// drops numbers that several answers share, and numbers without a line are passed over.
void TqUIGame::PrepareNextLines(const StoryItem& a_line) const {
    std::set<int> next;
    const auto add = [&](int a_nAnswer) {
        for (const bool endingWins : {false, true}) next.insert(NovelRules::NextLine(a_line, a_nAnswer, endingWins));
    };
    if (!a_line.IsChoice()) add(NovelRules::kNoAnswer);
    for (int i = 0; a_line.IsChoice() && i < StoryItem::MAX_ANSWER_COUNT; ++i)
        if (!a_line.strAnswer[i].empty()) add(i);
    for (const int number : next)
        if (const StoryItem* line = m_playingStoryData->storyItem().GetLineItem(number))
            m_playingStoryData->PrepareLinePictures(*line);
}

// A choice hides the next button, so the reader has to go on through an answer. Other lines have
// empty answers, because MapAnswers runs for choices alone.
void TqUIGame::ShowAnswers(const StoryItem& a_line) {
    m_objSelectBar->SetActive(a_line.IsChoice());
    m_btnMessageBarNext->GetNode().SetActive(!a_line.IsChoice());
    for (int i = 0; i < StoryItem::MAX_ANSWER_COUNT; ++i) {
        m_objSelectBarItems[i]->SetActive(!a_line.strAnswer[i].empty());
        m_textSelectBarMessage[i]->SetText(WithNickname(a_line.strAnswer[i]));
    }
}

// An index without a row, such as -1, keeps the picture. The comparison uses TargetBG, so naming
// the background that a fade is heading for does not start the fade again. The early return also
// leaves the message bar alone: once a tap has brought it back over an illustration, later lines
// on that picture keep it.
void TqUIGame::ChangeBG(int a_nIndex, float a_fDuration) {
    const TqPreDataItemPtr row = m_playingStoryData->FindBG(a_nIndex);
    if (!row || a_nIndex == m_objStage->TargetBG()) return;

    const bool illustration = TagText::Int(row->strData, "ILLU") == 1;
    if (illustration) {
        m_fNextButtonDelay = BG_DELAY_AMOUNT;
        m_objStage->RemoveActors();
    }
    ShowMessageBar(!illustration);
    TagText::Int(row->strData, "NOANI") == 1 ? m_objStage->CutToBG(a_nIndex)
                                             : m_objStage->FadeToBG(a_nIndex, a_fDuration);
}

void TqUIGame::ShowMessageBar(bool a_bShow) {
    m_objMessageBar->SetActive(a_bShow);
    m_btnShowMessageBar->GetNode().SetActive(!a_bShow);
    m_btnCaptureBG->GetNode().SetActive(!a_bShow);
}

std::string TqUIGame::WithNickname(std::string_view a_strText) const {
    return HString::Replace(a_strText, m_playingStoryData->GAME_BEFORE_NICKNAME, m_game.strGameNickname);
}

// Lines inherit their music, so the same index comes in line after line and must not restart the
// track. It is stored before the row is looked up, so a missing row is not searched for again on
// the next line.
void TqUIGame::PlayBGM(int a_nBGMIndex) {
    if (a_nBGMIndex < 0 || a_nBGMIndex == m_nPlayingBGMIndex) return;
    m_nPlayingBGMIndex = a_nBGMIndex;
    const TqPreDataItemPtr row = m_playingStoryData->FindBGM(a_nBGMIndex);
    if (!row) return;
    if (!row->audioClip) {
        ResManager::shared().PlayAudioClipBGM(row->strResName, UseLine::kNow);
    } else if (SoundManager::current) {
        SoundManager::current->StopBGM();
        SoundManager::current->PlayBGM(row->audioClip);
    }
}

void TqUIGame::PlayEffectSound(int a_nEffectSoundIndex) {
    const TqPreDataItemPtr row = m_playingStoryData->FindEffectSound(a_nEffectSoundIndex);
    if (!row) return;
    if (!row->audioClip) {
        ResManager::shared().PlayAudioClipEffect(row->strResName, UseLine::kNow);
    } else if (SoundManager::current) {
        SoundManager::current->StopEffect();
        SoundManager::current->PlayEffect(row->audioClip);
    }
}

// Commands count endings from 1 and the code from 0: a happyend of 2 calls OnHappyEnding(1), and 0
// means no command.
void TqUIGame::ProcessDevAction(std::string_view a_strData) {
    if (TagText::Text(TagText::Text(a_strData, "se"), "ef") == "eq") m_objStage->OnAniEarthQuake();
    if (TagText::Int(a_strData, "checkending") > 0) JumpToEndingLine();
    // The jump may have ended the scene and popped the reader. If not, the rest of this line's
    // commands still run, after those of the line it jumped to.
    if (IsDestroyed()) return;
    if (const int ending = TagText::Int(a_strData, "happyendstart"); ending > 0) PrepareEndingIllust(ending - 1);
    if (const int ending = TagText::Int(a_strData, "happyend"); ending > 0) OnHappyEnding(ending - 1);
    if (TagText::Int(a_strData, "sadending") > 0) OnSadEnding();
}

// ---- Taps

void TqUIGame::OnFixedUpdate() {
    if (m_fNextButtonDelay > 0) m_fNextButtonDelay -= Time::kFixedStep;
}

void TqUIGame::OnBtnMessageBarNext() {
    if (m_fNextButtonDelay <= 0) OnNextStep(NovelRules::kNoAnswer);
}

void TqUIGame::OnBtnSelectBar(int a_nAnswer) {
    // Before OnNextStep, which may weigh the points to see whether an ending wins.
    if (m_curStoryItem && !m_bEnding)
        m_game.AddPoint(m_curStoryItem->nAnswerPointType[a_nAnswer], m_curStoryItem->nAnswerPoint[a_nAnswer]);
    OnNextStep(a_nAnswer);
}

void TqUIGame::OnNextStep(int a_nSelectedAnswer) {
    if (m_bEnding) return;
    int step = NovelRules::CappedSum(m_game.nStoryStep, 1);
    if (m_curStoryItem) {
        const bool endingWins = NovelRules::ChecksEnding(*m_curStoryItem, a_nSelectedAnswer) && WinningEnding();
        step = NovelRules::NextLine(*m_curStoryItem, a_nSelectedAnswer, endingWins);
    }
    const StoryItem* next = m_playingStoryData->storyItem().GetLineItem(step);
    // A number without a line, or a line of another scene, ends the episode: from scene 1, a next
    // line in scene 2 is not shown. Jumps to an ending call SetStoryItem directly and may cross
    // scenes.
    next && (next->nScene == m_nCurScene || m_nCurScene < 0) ? SetStoryItem(step) : OnSceneEnd();
}

void TqUIGame::OnBtnShowMessageBar() {
    if (m_fNextButtonDelay <= 0) ShowMessageBar(true);
}

void TqUIGame::OnBtnCaptureBG() {
    TqPictures::Capture(m_objStage->Background(), *novelSerialItem, HString::ToItoa(m_game.nStoryStep));
}

bool TqUIGame::OnBtnEscape() {
    OnBtnBack();
    return false;
}

void TqUIGame::OnBtnBack() {
    using namespace TqLanguage;
    HSuperView::shared().PushPopupAlert(GetString(kAskLeave), Guard(this, &TqUIGame::OnBtnBackResult), GetString(kYes),
                                        GetString(kNo));
}

void TqUIGame::OnBtnBackResult(int a_nResult, const std::any&) {
    if (a_nResult == DialogButton::kOK) OnPopView();
}

void TqUIGame::OnPopView() {
    if (SoundManager::current) SoundManager::current->PlayMainBGM();
    ResManager::shared().ClearCache(true);
    novelSerialItem->DestroyStoryData();
    HSuperView::shared().PopView(this, true);
}

}  // namespace seoga
