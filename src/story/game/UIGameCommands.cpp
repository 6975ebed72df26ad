// The command column of a story line: the exact commands, the staging, the branches, the news scraps, the
// silhouette, the background typing and the phone call.

#include <algorithm>

#include "core/HString.h"
#include "data/AppData.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "data/sound/SoundManager.h"
#include "engine/draw/Animator.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "platform/Phone.h"
#include "story/PreviewActor.h"
#include "story/StoryScreens.h"
#include "story/cards/PrologProfileManager.h"
#include "story/game/UIGame.h"
#include "story/rules/Choices.h"
#include "story/scene/StoryManager.h"
#include "story/scene/StoryResources.h"
#include "ui/animation/HScaleAnimation.h"
#include "ui/animation/HTranslateAnimation.h"

namespace seoga {
namespace {

/// Where the rain falls from.
constexpr Vec2 kRainPlace{0, 7};
// Shared by the earthquake command and the scrap board when it fills up.
constexpr int kShakesOfCommand = 3;
constexpr float kZoomScale = 1.5f;
constexpr float kZoomSeconds = 0.5f;
constexpr Vec2 kZoomPlace{0, -1};
// A text of 20 characters takes 2 seconds to type and is held for another half second, so TypeOnto
// is busy for 2.5 seconds.
constexpr float kTypingCharacterSeconds = 0.1f;
constexpr float kTypingHoldSeconds = 0.5f;
/// The hero whose news board has a look of its own.
constexpr int kHeroOfOwnBoard = 1;

// White with no alpha hides an image while its node stays active; ShowSilhouette uses it for the
// places that are not speaking.
constexpr Color kClear{1, 1, 1, 0};
constexpr Color kOpaque{1, 1, 1, 1};

}  // namespace

// ---- The command column

bool UIGame::RunCommands(StorydataItem& a_line) {
    // Starts afresh with each line. An exact command raises it below, and ShowEnding raises it
    // after its jump.
    bDevActionProcessed = false;
    if (!m_command.IsEmpty()) {
        bDevActionProcessed = m_command.exact.has_value();
        // The main screen ends the line here: no board, silhouette, staging or branch follows. It
        // is the one case that returns true.
        if (m_command.exact == ExactCommand::MainScreen) return true;
        if (m_command.exact)
            RunExactCommand(*m_command.exact, a_line);
        else
            Log::Info("Command: {}", m_command.strText);
    } else if (std::ssize(scraps) == StoryCommand::kScrapsPerBoard) {
        RemoveEffect();
        // Emptied so that the next clipping counts as number one; AnimateScrapBoard does nothing
        // once the count is past kScrapsPerBoard.
        scraps.clear();
    }
    if (m_command.textStep == TextStep::Scrap) ShowScrapBoard();
    if (m_command.bSilhouette && m_command.nSilhouetteSlot) ShowSilhouette(a_line, *m_command.nSilhouetteSlot);
    // A flashback lasts while the lines carry commands of some kind and ends at the first line
    // without one.
    if (!m_command.IsEmpty())
        CheckEffect(a_line);
    else
        ShowFlashback(false);
    return false;
}

// Runs a command that makes up a whole entry of the column. The first three cases have nothing to
// do here; MainScreen has already been handled by RunCommands.
void UIGame::RunExactCommand(ExactCommand a_command, StorydataItem& a_line) {
    switch (a_command) {
        case ExactCommand::MainScreen:
        case ExactCommand::Marker:
        case ExactCommand::MessagesEnd: return;
        case ExactCommand::Rain: PlayEffect(Effects[EffectSlot::kRain], 1, kRainPlace); return;
        case ExactCommand::ProfileCard:
            if (const Ref<Animator> animator = MiniIllustAnimator()) animator->SetEnabled(false);
            MiniIllu->SetActive(false);
            ShowProfileCard();
            return SetAutoPlayFlag(AutoPlayFlags::kDefault, true);
        case ExactCommand::RainStops: return RemoveEffect();
        case ExactCommand::FocusLines: PlayEffect(Effects[EffectSlot::kFocusLines], 1, {}); return;
        case ExactCommand::SelectHero:
            if (StoryScreens* screens = StoryScreens::Find()) screens->PushSelectHeroView();
            // The screen has loaded its pictures as it was made.
            m_selectHeroAhead = {};
            return SetAutoPlayFlag(AutoPlayFlags::kDefault, true);
        // Nothing jumps yet: the goto of the line itself is overwritten, for the advance that
        // follows.
        case ExactCommand::ReplayIllustration: a_line.nNextDialog = StoryCommand::kReplayGoto; return;
        case ExactCommand::SceneTitle: return PlayTitleAnimation();
        case ExactCommand::Earthquake: return OnEarthquake(kShakesOfCommand);
        case ExactCommand::StopMusic:
            if (SoundManager::current) SoundManager::current->StopBGM();
            return;
        case ExactCommand::NamePlayer:
            // The name is asked for in the prologue alone, and while the popup still lives. The
            // dialog and the player's figure make room for it. The flag below is raised in either
            // case.
            if (NamePopup.GetIfAlive() && heroInfo->nScene == StoryManager::kPrologue) {
                NamePopup->SetActive(true);
                Dialog->SetActive(false);
                PlayerBox->SetActive(false);
                PlayerStanding->GetNode().SetActive(false);
            }
            return SetAutoPlayFlag(AutoPlayFlags::kDefault, true);
    }
}

// Prepares the pictures of a screen that the next advance may open. It looks at each line that
// advance can reach, so a screen behind one of several answers counts too.
void UIGame::DecodeNextScreenAhead(const StorydataItem& a_line) {
    StoryScreens* screens = StoryScreens::Find();
    if (!screens || !m_curScene) return;
    const bool selectsHero =
        std::ranges::any_of(LinesOfNextAdvance(*m_curScene, a_line.nLineNum), [](const StorydataItem* a_pLine) {
            return StoryCommand::ExactOf(a_pLine->strDevComment) == ExactCommand::SelectHero;
        });
    // Assigning an empty value lets the pictures go once the screen is out of reach, and the
    // IsHeld test keeps a second call from decoding what is already held.
    if (!selectsHero)
        m_selectHeroAhead = {};
    else if (!m_selectHeroAhead.IsHeld())
        m_selectHeroAhead = screens->DecodeSelectHeroViewAhead();

    // Two conditions must both hold for the voice packs: the next advance can end the scene, and
    // that end opens them.
    if (!NextAdvanceCanEndScene(*m_curScene, a_line.nLineNum) || !EndOpensVoicePacks())
        m_endPromotionAhead = {};
    else if (!m_endPromotionAhead.IsHeld())
        m_endPromotionAhead = screens->DecodePackagePopupAhead(StoryScreens::kVoiceTab);
}

// Staging comes before the branch, as both may write nNextDialog. When a love popup and a branch
// meet on one line, the goto of the branch is the one that stays.
void UIGame::CheckEffect(StorydataItem& a_line) {
    RunStaging(m_command.staging, a_line);
    RunBranch(a_line);
}

void UIGame::RunStaging(const Staging& a_staging, StorydataItem& a_line) {
    switch (a_staging.kind) {
        case Staging::Kind::None: return;
        case Staging::Kind::Effect:
            // Also the title's door: as the line's effect it goes with the line and holds no advance back.
            PlayEffect(Effects[a_staging.nEffectSlot], 1, {});
            return;
        case Staging::Kind::Shake: return OnEarthquake(a_staging.nShakes);
        case Staging::Kind::Flashback: return ShowFlashback(true);
        case Staging::Kind::LovePopup:
            // The points are tied to one scene and to a first play, while the goto below is set in
            // every case.
            if (heroInfo->nScene == Staging::kLovePopupScene && !m_play.IsReplay())
                m_nTmpAddLovePoint.Add(heroInfo->nHeroNo, Staging::kLovePopupPoints);
            a_line.nNextDialog = StoryCommand::kReplayGoto;
            return;
    }
}

void UIGame::RunBranch(StorydataItem& a_line) {
    // Hero numbers start at 1 and the couple looks at 0, so hero 1 is checked against
    // CoupleLook(0).
    const bool ownsLook = m_appData->user.HasItem(ItemNo::CoupleLook(heroInfo->nHeroNo - 1));
    const std::optional<BranchResult> result =
        DecideBranch(m_command.branch, ownsLook, m_play.gameData->nAttractionPoint, heroInfo->nLovePoint);
    // Without a result the line keeps its own goto.
    if (!result) return;
    isTyping = 0;
    a_line.nNextDialog = result->nGoto;
    m_nTmpAddLovePoint.Add(m_play.mainSlot->nHeroIndex, result->nLovePoint);
}

// ---- Effects

Ref<Node> UIGame::PlayEffect(const Template& a_effect, float a_scale, Vec2 a_position) {
    // Leaves before RemoveEffect, so an empty slot doesn't take away the effect now on screen.
    if (!a_effect) return {};  // A slot whose effect is not drawn yet.
    // The card and the board are known by their address in Effects, not by their content. Pass the
    // array's element itself: a copy would be placed among the plain effects and get no avatar or
    // board picture.
    const bool profileCard = &a_effect == &Effects[EffectSlot::kProfileCard];
    const bool scrapBoard = &a_effect == &Effects[EffectSlot::kScrapBoard];
    RemoveEffect();
    effect = a_effect.Instantiate(profileCard || scrapBoard ? m_tranOverlays.Get() : m_tranEffects.Get());
    if (!effect) return {};
    if (scrapBoard && !MsgImages.empty()) {
        // Hero 1 takes picture 1 if there are at least two; everyone else, or hero 1 with a single
        // picture, takes picture 0.
        if (const Ref<Image> image = effect->Find<Image>("Image"))
            image->SetSprite(MsgImages[heroInfo->nHeroNo == kHeroOfOwnBoard && MsgImages.size() > 1 ? 1 : 0]);
    } else if (profileCard) {
        if (const Ref<PrologProfileManager> card = effect->GetComponent<PrologProfileManager>())
            card->SetAvatar(m_command.nProfileHero.value_or(0));
    } else if (m_command.bLensFlare) {
        // The opening types the first lines itself, so it outlasts its line: it goes at line 6 or when it is done.
        clock = effect;
        // RemoveEffect destroys just what effect holds, so emptying it here is what lets the flare
        // live on past its line.
        effect = {};
    }
    // One of the two is set at this point: effect was checked after it was made, and is empty now
    // only if it moved to clock.
    Ref<Node> instance = effect ? effect : clock;
    instance->SetLocalPosition(a_position);
    instance->SetLocalScale(a_scale);
    return instance;
}

// The staging effect of the line before goes when a line starts. The lens flare, kept in clock, too.
void UIGame::RemoveEffect() {
    // The node may have been destroyed elsewhere in the meantime, hence the test before Destroy.
    // The reference is dropped either way.
    if (Node* shown = effect.GetIfAlive()) shown->Destroy();
    effect = {};
}

void UIGame::ShowProfileCard() {
    PlayEffect(Effects[EffectSlot::kProfileCard], 1, {});
}

void UIGame::PlayTitleAnimation() {
    const Template& title = Effects[EffectSlot::kTitle];
    if (!title) return;
    // Locked after the check, so a missing title can't hold the story for an animation that
    // doesn't exist. The title bypasses PlayEffect and is therefore not removed with the line's
    // effect.
    m_bLockNext = true;
    const Ref<Node> animation = title.Instantiate(m_tranOverlays.Get());
    animation->SetLocalPosition({});
    animation->SetLocalScale(1);
}

void UIGame::OnEarthquake(int a_Num) {
    Phone::Vibrate();
    // A shake may interrupt another one halfway. Dropping its remaining moves and putting the view
    // back at its origin keeps the offset from adding up.
    m_viewMove->ClearAnimation();
    View->SetLocalPosition({});
    for (const Vec2 move : ShakeMoves(a_Num)) m_viewMove->AddGotoAnimation(move.x, move.y, kShakeMoveSeconds, false);
}

void UIGame::ShowFlashback(bool a_bShow) {
    // The size is set before the picture is switched on, and read anew each time because it comes
    // from the app's current values.
    if (a_bShow) PastBG->SetLocalScale(m_appData->appValue.fSprRenScaleBG());
    Flashback->SetActive(a_bShow);
}

void UIGame::ZoomStanding() {
    m_standingSlots[0]->GetNode().SetLocalPosition(kZoomPlace);
    // Grows from 1 to 1.5 in half a second. A figure that is already zoomed, or on its way, has
    // another scale and is left alone, so repeated calls don't start the zoom again.
    if (StadingObj->LocalScale().x == 1) m_standingZoom->ScaleAnimation(1, 1, kZoomScale, kZoomSeconds);
    PlayEffect(Effects[EffectSlot::kFocusLines], 1, {});
}

// ---- News scraps

void UIGame::AddScrap(const StoryCommand& a_command) {
    // Only collects the text, with the player's name already put in; ShowScrapBoard puts it on
    // screen. A command without a scrap adds nothing.
    if (a_command.strScrap) scraps.push_back(WithPlayerName(*a_command.strScrap));
}

// The board stays across consecutive scrap lines: each adds its clipping to the board already shown.
void UIGame::ShowScrapBoard() {
    if (scraps.empty()) return;
    // The first clipping makes the board, later ones reuse it. The quake comes when the last place
    // is filled on a board that was already standing.
    if (!m_scrapBoard.GetIfAlive()) {
        m_scrapBoard = PlayEffect(Effects[EffectSlot::kScrapBoard], 1, {});
        effect = {};  // The board is no line's effect: it stays while scrap lines follow each other.
        if (m_scrapBoard) m_scrapBoard->SetSiblingIndex(0);
    } else if (std::ssize(scraps) == StoryCommand::kScrapsPerBoard) {
        OnEarthquake(kShakesOfCommand);
    }
    AnimateScrapBoard();
}

// The number of scraps picks both the animation and the place: with two collected, "ScrapAnim2"
// plays and the newest text goes into "Image2/Image". At least one scrap is required, since back()
// must not be called on an empty list; ShowScrapBoard sees to that.
void UIGame::AnimateScrapBoard() {
    Node* board = m_scrapBoard.GetIfAlive();
    const std::ptrdiff_t count = std::ssize(scraps);
    if (!board || count > StoryCommand::kScrapsPerBoard) return;
    if (const Ref<Animator> animator = board->GetComponent<Animator>())
        animator->Play("ScrapAnim" + std::to_string(count));
    if (const Ref<Text> text = board->Find<Text>("Image" + std::to_string(count) + "/Image"))
        text->SetText(scraps.back());
}

// ---- The silhouette

void UIGame::ShowSilhouette(const StorydataItem& a_line, int a_nSlot) {
    Dialog->SetActive(false);
    UpDialog->SetActive(true);
    // Slots count from 1 and children from 0: slot 2 lights up child 1 and gives it the line's
    // text, while the other places turn clear. UpDialog needs a child for each of the
    // kSilhouetteSlots places.
    for (int place = 0; place < StoryCommand::kSilhouetteSlots; ++place) {
        const Ref<Node> child = UpDialog->Child(place);
        if (const Ref<Image> image = child->GetComponent<Image>())
            image->SetColor(place == a_nSlot - 1 ? kOpaque : kClear);
        if (place == a_nSlot - 1)
            if (const Ref<Text> text = child->Find<Text>("Text")) text->SetText(a_line.strDialog);
    }
}

// ---- Typing on the background

Routine UIGame::Typing(StorydataItem* a_pLine) {
    co_await TypeOnto(*BGText, a_pLine, {m_command.nTypingFontSize, m_command.typingColor}, AutoPlayFlags::kTyping);
    // Cleared before ShowNext, because the next line may start a typing of its own and clearing
    // afterwards would wipe its id.
    m_bgTypingRoutine = {};
    // The story may have moved to another line during the typing; advancing then would skip that
    // one.
    if (m_curLineItem == a_pLine) ShowNext();
}

void UIGame::ExtreTyping(StorydataItem* a_str, int a_num) {
    if (!a_str || a_num < 0 || a_num >= std::ssize(ExtraDialog) || !ExtraDialog[a_num]) {
        Log::Warning("There is no extra dialog {} to type into", a_num);
        return;
    }
    // One routine and one text are remembered, so an earlier typing has to end before they are
    // overwritten.
    StopExtraTyping();
    m_extraTypingText = ExtraDialog[a_num];
    m_extraTypingRoutine = StartRoutine(ExtraTyping(a_str, *m_extraTypingText));
}

Routine UIGame::ExtraTyping(StorydataItem* a_pLine, Text& a_text) {
    // Read from the typed line's own comment, not from m_command, so the look belongs to that
    // line.
    StoryCommand::TypingLook look = StoryCommand::TypingLookOf(a_pLine->strDevComment);
    // An extra dialog takes both or neither: with one of them missing it keeps the look it has.
    if (!look.nFontSize || !look.color) {
        Log::Warning("The extra typing \"{}\" wants a font size and a colour after \"/\"", a_pLine->strDevComment);
        look = {};
    }
    a_text.GetNode().SetActive(true);
    co_await TypeOnto(a_text, a_pLine, look, AutoPlayFlags::kExtraTyping);
    // Both are released before the advance, for the same reason as in Typing; a later
    // StopExtraTyping then finds nothing to stop or blank.
    m_extraTypingRoutine = {};
    m_extraTypingText = {};
    if (m_curLineItem == a_pLine) ShowNext();
}

// Safe to call when nothing is typing. A routine cut short doesn't reach its own cleanup, so the
// half-typed text is blanked here.
void UIGame::StopExtraTyping() {
    if (m_extraTypingRoutine != RoutineId{}) StopRoutine(std::exchange(m_extraTypingRoutine, {}));
    if (const Ref<Text> text = std::exchange(m_extraTypingText, {})) text->SetText("");
}

// Shared by both typings; the caller names the auto-play flag that stays up from the first
// character until the text is gone. A size or colour missing from the look leaves that of the text
// unchanged.
Routine UIGame::TypeOnto(Text& a_text, StorydataItem* a_pLine, StoryCommand::TypingLook a_look,
                         std::string_view a_strFlag) {
    SetAutoPlayFlag(a_strFlag, true);
    if (a_look.nFontSize) a_text.SetFontSize(float(*a_look.nFontSize));
    if (a_look.color) {
        const auto [r, g, b] = *a_look.color;
        a_text.SetColor({r, g, b, 1});
    }
    // The whole text is set first so that its characters can be counted. No wait lies between this
    // and the first Reveal, so the full text doesn't flash up. An empty text skips the loop but
    // still waits out the hold.
    a_text.SetText(a_pLine->strDialog);
    const int count = a_text.CharacterCount();
    for (int shown = 1; shown <= count; ++shown) {
        a_text.Reveal(shown);
        co_await Seconds(kTypingCharacterSeconds);
    }
    co_await Seconds(kTypingHoldSeconds);
    a_text.SetText("");
    SetAutoPlayFlag(a_strFlag, false);
}

// ---- Jumps

void UIGame::ShowEnding(int a_endingType) {
    // Ending types start at 1, records and love points at 0: type 1 reads record 0 and love point
    // 0.
    const std::shared_ptr<CheckEndingItem> check = RecordAt(ResManager::shared().CheckEndingItems(), a_endingType - 1);
    if (!check) {
        Log::Warning("There is no ending of type {} to jump to", a_endingType);
        return;
    }
    ShowDialog(EndingJumpLine(*check, a_endingType, m_play.gameData->GetLovePoint(a_endingType - 1)));
    // Raised after the jump, since RunCommands lowers it at the start of a line and could undo a
    // value set earlier.
    bDevActionProcessed = true;
}

// ---- The phone call

void UIGame::CallCheck() {
    // Called line by line, with curCallItem as the state: while it is set a call is running,
    // otherwise this looks for one that starts here.
    if (!m_curLineItem) return;
    const StorydataItem& line = *m_curLineItem;
    const auto emptyPortrait = [this] {
        for (const Ref<SpriteRenderer>& layer : PlayerStanding->GetNode().GetComponentsInChildren<SpriteRenderer>())
            layer->SetSprite(m_EmptySprite);
    };
    if (curCallItem) {
        // The end line no longer belongs to the call: with nEndLine 40 it hangs up at 40, and also
        // at 45 if a jump passes over 40.
        if (line.nLineNum >= curCallItem->nEndLine) {
            m_callAnimator->Play("UnAppear");
            curCallItem = nullptr;
            return;
        }
        const int speaker = PhoneCall::Speaker(line.strName, Language::GetString("ACTOR_NAMES"), line.FirstActor());
        SetCallImage(*curCallItem, speaker);
        // A line without a mood, or with one beyond the pictures, clears the effect, so the mood
        // of the line before doesn't linger.
        const std::optional<int> mood = CallMoodSprite(m_command.callMood);
        Calleffect->SetSprite(mood && *mood < std::ssize(Calleffects) ? Calleffects[*mood] : m_EmptySprite);
        emptyPortrait();
        return;
    }
    // A negative hero index is searched as 0 and a scene below 1 as 1.
    const int hero = std::max(0, m_play.gameData->nHeroIndex);
    const int scene = std::max(1, CurrentScene());
    // A call starts on its exact start line, so a jump past that line misses it. The loop runs to
    // the end, and of several matches the last one counts.
    for (const std::shared_ptr<InGameCallItem>& call : ResManager::shared().InGameCallItems())
        if (call->nHeroNo == hero && call->nScene == scene && call->nStartLine == line.nLineNum) curCallItem = call;
    if (!curCallItem) return;
    emptyPortrait();
    EmptyStage();
    // The opening line takes its first actor as the speaker; the lines after it go through
    // PhoneCall::Speaker, which also weighs the name.
    SetCallImage(*curCallItem, line.FirstActor());
    m_callAnimator->Play("Appear");
}

void UIGame::SetCallImage(const InGameCallItem& a_call, int a_nSpeaker) {
    const int image =
        PhoneCall::ImageOf(PhoneCall::Caller(a_call), a_nSpeaker, m_play.gameData->nHeroIndex, CurrentScene());
    // An index outside the list leaves the picture that is already shown.
    if (0 <= image && image < std::ssize(CallImages)) CallImage->SetSprite(CallImages[image]);
}

}  // namespace seoga
