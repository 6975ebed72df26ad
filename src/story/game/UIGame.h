#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/content/PicturesAhead.h"
#include "engine/Routine.h"
#include "engine/draw/Sprite.h"
#include "engine/templates/Template.h"
#include "story/preload/StoryPreloader.h"
#include "story/rules/Endings.h"
#include "story/rules/Goto.h"
#include "story/rules/LineRules.h"
#include "story/rules/Staging.h"
#include "story/rules/StoryCommand.h"
#include "story/rules/StoryPlay.h"
#include "story/rules/Walks.h"
#include "ui/HView.h"

namespace seoga {

class AppData;
struct ScenePromotionItem;
class Animator;
class HAlphaAnimation;
class HUAlphaAnimation;
class HScaleAnimation;
class HTranslateAnimation;
class Image;
class InputField;
class PreviewActor;
class SceneInfoManager;
class Slider;
class SpriteRenderer;
class Text;
class TopViewManager;
struct IllustItem;
struct InGameCallItem;
struct IlluAnswer;

/// The staging effects among the screen's templates, by what the commands play.
namespace EffectSlot {
/// The lens flare of the prologue's opening.
inline constexpr int kLensFlare = 0;
inline constexpr int kLost = 2;
inline constexpr int kWon = 3;
inline constexpr int kRain = 4;
/// The title animation, which holds the advance until its end.
inline constexpr int kTitle = 5;
inline constexpr int kProfileCard = 6;
inline constexpr int kScrapBoard = 7;
inline constexpr int kFocusLines = 8;
inline constexpr int kAlarmClock = 9;
inline constexpr int kCount = 10;
}  // namespace EffectSlot

/// The promotion checks of a visit.
namespace ScenePromotionCheck {
inline constexpr int kStart = 1;
inline constexpr int kEnd = 2;
}  // namespace ScenePromotionCheck

/// The story game's screen: plays one scene of a hero, or a side story, line by line, and pops itself at the end.
/// Its concerns have files of their own: the lines (UIGameLine.cpp), their pictures (UIGameStage.cpp), the commands and
/// staging (UIGameCommands.cpp), the choices (UIGameChoices.cpp), the scene's end (UIGameSceneEnd.cpp) and auto play
/// and skip (UIGameAutoPlay.cpp). Made by the navigation root's PushGameView. Main thread only.
class UIGame : public HView {
public:
    static inline Current<UIGame> current;

    /// Set by the factory before the first frame: null for the main slot, or a slot whose side story plays.
    std::shared_ptr<SaveDataItem> gameData;
    /// May be set by the factory before the first frame: the title card's pictures, decoded while the screen was on its
    /// way (TitleCardPictures). Held until the card has loaded them.
    PicturesAhead titleCardAhead;

    /// The pictures of the title card that a visit of these slots will show, chosen as the set-up chooses them,
    /// without changing the slots. The side story's slot may be null.
    static std::vector<std::string> TitleCardPictures(const SaveDataItem& a_mainSlot,
                                                      const SaveDataItem* a_pSideStorySlot);

    /// Plays the line of that number; a missing one ends the scene.
    void ShowDialog(int a_index);
    /// Plays one line by the per-line steps; null ends the scene.
    void ShowDialog(StorydataItem* a_storyItem);
    /// The advance request: finishes the typing, or goes on by the line's goto.
    void ShowNext();
    /// The next-line buttons: auto play and skip stop, then the advance.
    void OnNextBtn();
    /// The end of the title animation, which unlocks the advance.
    void OnAnimationEnd();
    /// The name popup's OK button.
    void SetName();
    /// The back key asks OnBackBtn, unless the title card shows; the root never pops this screen itself.
    bool OnBtnEscape() override;
    /// The back button: asks whether to leave for the lobby.
    void OnBackBtn();

    // Auto play and skip (UIGameAutoPlay.cpp)
    void SetAutoPlayFlag(std::string_view a_strName, bool a_bOn) { m_dicAutoPlayFlag.Set(a_strName, a_bOn); }
    void SetAutoPlay(bool a_bOn);
    void StopAutoSkip();
    /// Fast skip on or off: while on, a line every 0.1 s, without voices, standing still at choices.
    void SetSkip();
    /// Whether the scene has been seen to its end, so that fast skip may pass it.
    bool IsSkipScene() const;
    void OnVoiceEnd() { SetAutoPlayFlag(AutoPlayFlags::kVoice, false); }

    /// Types the line's text into the extra dialog of that index, as the background typing does, with the size and
    /// colour of the line's command, and then advances. No command of the sheets starts it. The next line stops it.
    void ExtreTyping(StorydataItem* a_str, int a_num);

    /// The line on screen; null before the first.
    const StorydataItem* CurrentLine() const { return m_curLineItem; }
    bool IsSceneEnded() const { return m_bSceneEnded; }

    /// The tag of auto play's waiting job.
    static constexpr std::string_view kAutoPlayTag = "AUTO_PLAY";

    // Auto play, skip, backlog and in-game options: their buttons (UIGameAutoPlay.cpp, UIGameBacklog.cpp,
    // UIGameOptions.cpp)
    /// Shows auto play's and fast skip's state and the gold.
    void UpdateView();
    void SetGold();
    bool IsAutoPlay() const { return m_bAutoPlay; }
    bool IsSkip() const { return isSkip; }
    /// The delay that auto play waits after a line, in seconds.
    float AutoPlaySeconds() const { return AutoPlayDelay::kSeconds[m_nAutoPlayTimeModeIndex]; }

private:
    friend Description<UIGame>;

    /// What playing a line asks of the caller: wait for the player, or go on at once.
    enum class LineEnd { Wait, PassOver };

    // Set-up (UIGame.cpp)
    void OnViewCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnInit();
    void SetStory();
    void SetTitleTexts();
    void SetTitleLayout(bool a_bTwoLines);
    EndingRule Endings() const;
    void SetSideStoryTitle();
    void PlayTitleVoice(const std::string& a_strVoice);
    bool LoadScene();
    void OnPlayTitleVoiceEnd();
    void OnDestroySceneInfo();
    void SetLocalrize();

    // One line (UIGameLine.cpp)
    void PlayFrom(StorydataItem* a_pLine);
    LineEnd PlayLine(StorydataItem* a_pLine);
    bool ResetForLine(StorydataItem* a_pLine);
    void SaveProgress(StorydataItem& a_line);
    void ResetView();
    void ShowText(const StorydataItem& a_line);
    void ShowDialogText(const StorydataItem& a_line);
    void ShowBackground(const StorydataItem& a_line);
    void PlayMusic(const StorydataItem& a_line);
    void PlaySound(const StorydataItem& a_line);
    void PlayVoice(const StorydataItem& a_line);
    void ShowPortraits(const StorydataItem& a_line);
    void EmptyStage();
    void SetStanding(bool a_isActorEqual);
    void SetPlayerStanding(bool a_isEqual);
    void ShowNameBox(const StorydataItem& a_line);
    void ShowIllustration(const StorydataItem& a_line);
    /// At its native size, or at the size that the template gives the picture.
    void ShowMiniIllust(const SpritePtr& a_sprite, Vec2 a_vtPosition, bool a_bNativeSize);
    Ref<Animator> MiniIllustAnimator() const;
    void ScheduleAutoPlay();
    /// The advance's steps; the line to play next, null for the scene's end, or none to stay on this line.
    std::optional<StorydataItem*> Advance();
    Routine DIalogTyping(StorydataItem* a_pLine);
    void StopDialogTyping();
    void BlinkNextButton();
    std::string PlayerName() const;
    std::string WithPlayerName(std::string_view a_strText) const;
    int CurrentScene() const { return m_play.CurrentScene(); }

    // Commands and staging (UIGameCommands.cpp)
    /// The command column of the line; true when the line is passed over at once.
    bool RunCommands(StorydataItem& a_line);
    void RunExactCommand(ExactCommand a_command, StorydataItem& a_line);
    /// Has the hero selection's pictures decoded while the next advance may open it, and the packages' while it may
    /// end the scene and the end's promotion opens them, so that they open without a decode; lets go of them otherwise.
    void DecodeNextScreenAhead(const StorydataItem& a_line);
    void CheckEffect(StorydataItem& a_line);
    void RunStaging(const Staging& a_staging, StorydataItem& a_line);
    void RunBranch(StorydataItem& a_line);
    /// Null when the slot has no template.
    Ref<Node> PlayEffect(const Template& a_effect, float a_scale, Vec2 a_position);
    void RemoveEffect();
    void OnEarthquake(int a_Num);
    void AddScrap(const StoryCommand& a_command);
    void ShowScrapBoard();
    void AnimateScrapBoard();
    void ShowSilhouette(const StorydataItem& a_line, int a_nSlot);
    void ShowFlashback(bool a_bShow);
    void ZoomStanding();
    void PlayTitleAnimation();
    void ShowProfileCard();
    Routine Typing(StorydataItem* a_pLine);
    Routine ExtraTyping(StorydataItem* a_pLine, Text& a_text);
    /// Shows the line's text as stored, a character at a time, holds it and clears it. The flag is up meanwhile.
    Routine TypeOnto(Text& a_text, StorydataItem* a_pLine, StoryCommand::TypingLook a_look, std::string_view a_strFlag);
    void StopExtraTyping();
    void CallCheck();
    /// Jumps to the first line of an ending of that type (1 to 5 a hero's happy ending).
    void ShowEnding(int a_endingType);
    void SetCallImage(const InGameCallItem& a_call, int a_nSpeaker);

    // Choices (UIGameChoices.cpp)
    /// True when the line is left at once, as a replay does.
    bool ShowChoice(StorydataItem& a_line);
    void SelectAnswer(int a_i);
    bool IsChoiceShown() const;
    Routine EffectRivel(StorydataItem* a_pLine);

    // ---- Choices, paid answers, hints and the rival contest (UIGameChoices.cpp, UIGameHints.cpp, UIGameRival.cpp)
    void ShowAnswers(const StorydataItem& a_line);
    void MakeAnswerPool();
    void OfferPaidAnswer();
    /// The paid-answer confirmation's answer: 0 buys it.
    void BuyGoldIilust(int a_btnIndex);
    /// The paid answer's purchase result; 1 when it was owned already.
    void SeletGoldSelect(int a_nRcode);
    /// Two hearts rise from the middle, with their sound.
    void ShowPointEffect();
    void OfferHints(const StorydataItem& a_line);
    void ShowHintPopup();
    void UnShowHintPopup();
    /// A hint popup's button: a non-zero index shows the marks and closes the popup, 0 buys the line's own hint.
    void ShowHint(int a_btnIndex, const std::any& a_objArg);
    /// The result of buying a hint or the hero's hint pass: once owned, the marks show.
    void ShowHint(int a_nRcode);
    /// The answers worth more than LineRules::kHintedPoints look hinted; off, every answer looks as usual.
    void MarkHints(bool a_bOn);
    void ShowRival(StorydataItem& a_line);
    /// The rival screen's start button.
    void CheckPoint();
    /// The rival screen's way out: keeps the line and asks to leave for the lobby, to dress up first.
    void GoShop();
    /// Replaces whatever the button did by this one handler, which the driver knows by that name. Null does nothing.
    static void SetOnlyHandler(const Ref<Button>& a_button, std::string a_strName, std::function<void()> a_callback);

    // The scene's end (UIGameSceneEnd.cpp)
    void EndScene();
    void CheckScenePromotionItem(int a_nCheckType);
    /// The promotion of this visit for that check that is still to be shown; null when there is none.
    std::shared_ptr<const ScenePromotionItem> PendingScenePromotion(int a_nCheckType) const;
    /// Whether the scene's end will open the voice packs as its promotion.
    bool EndOpensVoicePacks() const;
    void GoLobby(int a_btnIndex);
    void LeaveStory();
    void OnPopView();

    // Auto play (UIGameAutoPlay.cpp)
    void OnAutoPlayNextLine();

    // Auto play, skip and the other buttons (UIGameAutoPlay.cpp)
    void OnBtnAutoPlay();
    void OnBtnAutoPlayTime();
    Routine OnSkip();
    /// No other screen or popup covers the story.
    bool IsOnTop();
    /// The jump skip: straight to the next line that asks for a decision, or the scene's end.
    void OnSkipBtn();
    void ShowBtns();
    void ShowFullScreen();
    void UnShowFullScreen();
    void OnPlusBtn();

    // The backlog (UIGameBacklog.cpp)
    void ShowBacklog();
    Routine SetBacklog();
    void AddBacklogAnswer(Node& a_content, const PickedAnswer& a_picked);
    void AddBacklogEntry(Node& a_content, const BacklogEntry& a_entry);
    void UnShowBacklog();
    bool IsBacklogShown() const;
    /// The voice of a line in the backlog, or the alert that asks for its voice pack.
    void ReplayVoice(const StorydataItem& a_line);

    // The in-game options (UIGameOptions.cpp)
    void ShowOptionPopup();
    void UnShowOptionPopup();
    void SetTypingLevel(int a_nLevel);
    void ShowTypingLevel();
    Routine TestingSpedd();
    void SetBGMVolume(float a_fVolume);
    void SetVoiceVolume(float a_fVolume);
    void SetFXVolume(float a_fVolume);
    void OnVoiceSample();

    // Slot and content
    AppData* m_appData = nullptr;
    StoryPlay m_play;
    HeroInfo* heroInfo = nullptr;
    std::shared_ptr<StoryScene> m_curScene;
    StorydataItem* m_curLineItem = nullptr;
    /// The line shown before the current one, for what does not change between them.
    const StorydataItem* m_previousLine = nullptr;
    PendingLovePoints m_nTmpAddLovePoint;
    std::array<bool, 2> m_bScenePromotionChecked{};
    std::shared_ptr<IllustItem> illuItem;
    std::vector<std::string> isSelestNums;
    std::shared_ptr<InGameCallItem> curCallItem;
    std::vector<std::string> scraps;
    std::optional<StoryPreloader> m_preloader;
    PicturesAhead m_selectHeroAhead;
    PicturesAhead m_endPromotionAhead;
    std::vector<int> m_ltSkipNextLine;
    /// The lines that one advance has passed over, so that a loop of gotos ends the scene instead of playing on.
    PassOverChain m_passOver;
    /// While lines play, a line that one of them asks for, played next by the same loop.
    bool m_bPlayingLines = false;
    std::optional<StorydataItem*> m_jumpTo;

    // The line engine
    int isTyping = 0;
    float typingSpeed = LineRules::kTypingSecondsPerLevel;
    int typingSpeedlevel = 2;
    RoutineId m_typingRoutine{};
    RoutineId m_bgTypingRoutine{};
    RoutineId m_extraTypingRoutine{};
    Ref<Text> m_extraTypingText;
    bool m_bLockNext = false;
    bool bDevActionProcessed = false;
    bool m_bSceneEnded = false;
    bool m_bTitleVoiceStarted = false;
    bool isSkip = false;
    /// While the rival screen is up, until its contest has played.
    bool m_bContest = false;
    bool m_bAutoPlay = false;
    int m_nAutoPlayTimeModeIndex = AutoPlayDelay::kFirstIndex;
    AutoPlayFlags m_dicAutoPlayFlag;
    /// The command of the line on screen, read once.
    StoryCommand m_command;

    // Made while playing
    Ref<Node> effect;
    Ref<Node> clock;
    /// The news-scrap board, which stays while scrap lines follow each other.
    Ref<Node> m_scrapBoard;
    SpritePtr m_EmptySprite;

    // The template's parts
    Ref<Node> View;
    Ref<HTranslateAnimation> m_viewMove;
    Ref<Node> Dialog;
    Ref<Text> DialogText;
    Ref<Text> NameText;
    Ref<Image> NameBoxImg;
    std::vector<SpritePtr> NameBoxImgs;
    Ref<HUAlphaAnimation> NextBtn;
    std::vector<Ref<Button>> ShowNextButtons;
    Ref<Node> UpDialog;
    std::vector<Ref<Text>> ExtraDialog;
    Ref<SpriteRenderer> BG;
    Ref<HAlphaAnimation> m_bgFade;
    Ref<Node> PastBG;
    Ref<Text> BGText;
    Ref<Node> StadingObj;
    std::vector<Ref<PreviewActor>> m_standingSlots;
    Ref<HAlphaAnimation> m_standingFade;
    Ref<HScaleAnimation> m_standingZoom;
    Ref<PreviewActor> PlayerStanding;
    Ref<HAlphaAnimation> m_playerFade;
    Ref<Node> PlayerBox;
    Ref<SpriteRenderer> Iillust;
    Ref<HAlphaAnimation> m_illustFade;
    /// The mini illustration's size in the template, before a picture at its native size changed it.
    std::optional<Vec2> m_vtMiniIllustSize;
    Ref<Node> MiniIllu;
    /// The staging effects, by the slots that the commands name: see EffectSlot.
    std::array<Template, EffectSlot::kCount> Effects;
    /// The flashback's overlay, shown by its command and hidden on every line without one.
    Ref<Node> Flashback;
    /// Where the effects go: inside the view, which shakes, and over everything.
    Ref<Node> m_tranEffects;
    Ref<Node> m_tranOverlays;
    std::vector<SpritePtr> MsgImages;
    Ref<Node> NamePopup;
    Ref<InputField> NameBox;
    Ref<Node> SceneInfo;
    Ref<SceneInfoManager> m_sceneInfo;
    Ref<Text> SceneNameText;
    Ref<Text> SceneNumText;
    Ref<Animator> m_callAnimator;
    Ref<SpriteRenderer> Calleffect;
    Ref<SpriteRenderer> CallImage;
    std::vector<SpritePtr> CallImages;
    std::vector<SpritePtr> Calleffects;
    Ref<Node> SelectObj;
    std::vector<Ref<Button>> m_ltAllocSelectItems;
    Ref<Node> HintBtn;
    Ref<Button> SkipBtn;

    // ---- Choices, paid answers, hints and the rival contest
    Template SelectItem;
    Template IllustObj;
    Template PlusEffect;
    Template RivalObj;
    /// The rival screen, from its line until the contest ends.
    Ref<Node> rivalObj;
    /// The paid-answer badge, on the first answer.
    Ref<Node> m_objSelectIllustItems;
    /// The paid answer of the scene, the last one found.
    std::shared_ptr<IlluAnswer> illu;
    Ref<Node> HintPopup;
    SpritePtr HintSprite;
    SpritePtr UnSelesctSprite;
    // Auto play, skip, backlog and in-game options
    RoutineId m_skipRoutine{};
    bool isShowBtns = false;
    bool isFullScreen = false;
    bool isTest = false;
    /// The skip button's icon: off, on.
    Ref<Image> m_skipIcon;
    std::vector<SpritePtr> SkipSprites;
    /// The auto-play button's icon: on, off.
    Ref<Image> AutoPlayBtn;
    std::vector<SpritePtr> AutoPlaySprites;
    Ref<Node> AutoPlayTimeBtn;
    Ref<Text> m_autoPlayTimeText;
    Ref<Node> Btns;
    Ref<Animator> m_btnsAnimator;
    Ref<Node> Topbar;
    Ref<TopViewManager> m_topView;
    Ref<Node> m_corner;
    Ref<Node> FullBtn;
    Template BackLogPopup;
    Template BackLogItem;
    Template BackLogSelectItem;
    Ref<Node> OptionPopup;
    /// Button k stands for typing level k + 1; its look is SpeedSprites[k], or SpeedSprites[k + 5] when chosen.
    std::vector<Ref<Image>> TypingLevelBtns;
    std::vector<SpritePtr> SpeedSprites;
    Ref<Text> TestText;
    Ref<Slider> BGMBar;
    Ref<Slider> VoiceBar;
    Ref<Slider> FXBar;
};

}  // namespace seoga
