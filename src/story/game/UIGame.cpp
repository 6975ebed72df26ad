/*
 * Sets up one scene of the story behind its title card and then starts it. SetStory chooses the
 * slot and hero into m_play, which the later steps read, fills the card, loads the scene and
 * starts the preloader. The end of the title voice or a timer then calls OnDestroySceneInfo, which
 * waits for the pictures being prepared, shows the first line and takes the card away. SetName
 * finishes the prologue's name popup, which covers that first line.
 */
#include "story/game/UIGame.h"

#include "app/TopViewManager.h"
#include "core/HProcManager.h"
#include "core/HString.h"
#include "data/AppData.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "data/sound/SoundManager.h"
#include "engine/draw/Animator.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "story/PreviewActor.h"
#include "story/cards/SceneInfoManager.h"
#include "story/scene/StoryManager.h"
#include "story/scene/StoryResources.h"
#include "ui/HSuperView.h"
#include "ui/animation/HAlphaAnimation.h"
#include "ui/animation/HScaleAnimation.h"
#include "ui/animation/HTranslateAnimation.h"

namespace seoga {
namespace {

/// The title card stays at least this long, or until this long after the title voice.
constexpr float kSceneInfoSeconds = 2;
constexpr float kAfterTitleVoiceSeconds = 0.5f;
/// While pictures are still being prepared, the card looks again this much later.
constexpr float kPreparingPollSeconds = 0.5f;
constexpr int kDefaultTypingLevel = 2;
/// The catalogue's episode texts of this type are scene titles.
constexpr int kSceneTitleText = 1;
/// The last hero record belongs to no route, so the prologue's card never names it.
constexpr int kHeroesWithoutTheLast = 1;
/// The title card: a number over a name, or one title alone in the middle.
constexpr Vec2 kTitleNumberPlace{0, 44};
constexpr float kTitleNumberSize = 36;
constexpr float kTitleAloneSize = 42;
/// A side story's card looks like that of an ordinary scene.
constexpr int kSideStoryCardScene = 2;

/// What the title card is set for: its hero, scene and whether it is a side story's.
struct TitleCardOf {
    // SetStory and TitleCardPictures both go through this, so the pictures named ahead are those
    // the card will load. A side story gives scene 2 whatever its own scene is.
    explicit TitleCardOf(const StoryPlay& a_play)
        : nHero(a_play.gameData->nHeroIndex),
          nScene(a_play.IsSideStory() ? kSideStoryCardScene : a_play.CurrentScene()),
          bReplay(a_play.IsSideStory()) {}

    int nHero;
    int nScene;
    bool bReplay;
};

/// A hero who has begun no scene begins with the prologue.
void StartWithThePrologue(HeroInfo& a_hero) {
    // Only 0 and below are raised; a hero in scene 5 stays there.
    if (a_hero.nScene <= 0) a_hero.nScene = StoryManager::kPrologue;
}

}  // namespace

DESCRIBE(UIGame, HView) {
    FIELD(View);
    FIELD(m_viewMove);
    FIELD(Dialog);
    FIELD(DialogText);
    FIELD(NameText);
    FIELD(NameBoxImg);
    FIELD(NameBoxImgs);
    FIELD(NextBtn);
    FIELD(ShowNextButtons);
    FIELD(UpDialog);
    FIELD(ExtraDialog);
    FIELD(BG);
    FIELD(m_bgFade);
    FIELD(PastBG);
    FIELD(BGText);
    FIELD(StadingObj);
    FIELD(m_standingSlots);
    FIELD(m_standingFade);
    FIELD(m_standingZoom);
    FIELD(PlayerStanding);
    FIELD(m_playerFade);
    FIELD(PlayerBox);
    FIELD(Iillust);
    FIELD(m_illustFade);
    FIELD(MiniIllu);
    FIELD(Effects);
    FIELD(Flashback);
    FIELD(m_tranEffects);
    FIELD(m_tranOverlays);
    FIELD(m_callAnimator);
    FIELD(MsgImages);
    FIELD(NamePopup);
    FIELD(NameBox);
    FIELD(SceneInfo);
    FIELD(m_sceneInfo);
    FIELD(SceneNameText);
    FIELD(SceneNumText);
    FIELD(Calleffect);
    FIELD(CallImage);
    FIELD(CallImages);
    FIELD(Calleffects);
    FIELD(SelectObj);
    FIELD(HintBtn);
    FIELD(SkipBtn);
    // Choices, paid answers, hints and the rival contest
    FIELD(SelectItem);
    FIELD(IllustObj);
    FIELD(PlusEffect);
    FIELD(RivalObj);
    FIELD(HintPopup);
    FIELD(HintSprite);
    FIELD(UnSelesctSprite);
    HANDLER(OnNextBtn);
    // The prologue's hero card sends this by name to the node "UIGame(Clone)", and the scene-title
    // animation sends OnAnimationEnd the same way. Renaming either method needs the sender's
    // string changed too.
    HANDLER(ShowNext);
    HANDLER(OnAnimationEnd);
    HANDLER(SetName);
    HANDLER(OnBackBtn);
    HANDLER(SelectAnswer);
    HANDLER(CallCheck);
    // Auto play, skip, backlog and in-game options
    FIELD(m_skipIcon);
    FIELD(SkipSprites);
    FIELD(AutoPlayBtn);
    FIELD(AutoPlaySprites);
    FIELD(AutoPlayTimeBtn);
    FIELD(m_autoPlayTimeText);
    FIELD(Btns);
    FIELD(m_btnsAnimator);
    FIELD(Topbar);
    FIELD(m_topView);
    FIELD(m_corner);
    FIELD(FullBtn);
    FIELD(BackLogPopup);
    FIELD(BackLogItem);
    FIELD(BackLogSelectItem);
    FIELD(OptionPopup);
    FIELD(TypingLevelBtns);
    FIELD(SpeedSprites);
    FIELD(TestText);
    FIELD(BGMBar);
    FIELD(VoiceBar);
    FIELD(FXBar);
    HANDLER(OnBtnAutoPlay);
    HANDLER(OnBtnAutoPlayTime);
    HANDLER(SetSkip);
    HANDLER(OnSkipBtn);
    HANDLER(ShowBacklog);
    HANDLER(ShowOptionPopup);
    HANDLER(UnShowOptionPopup);
    HANDLER(SetTypingLevel);
    HANDLER(SetBGMVolume);
    HANDLER(SetVoiceVolume);
    HANDLER(SetFXVolume);
    HANDLER(OnVoiceSample);
    HANDLER(ShowBtns);
    HANDLER(ShowFullScreen);
    HANDLER(UnShowFullScreen);
    HANDLER(OnPlusBtn);
}

// ---- Creation

void UIGame::OnViewCreate() {
    // Set on creation because the set-up on the first frame already reads it.
    m_appData = &GetAppData();
    m_EmptySprite = ResManager::shared().EmptySprite();
    typingSpeedlevel = DataManager::GetInt(PrefKey::kTypingSpeed, kDefaultTypingLevel);
    if (HSuperView* stacks = HSuperView::Find(); stacks && stacks->GetPopupCount() > 0) stacks->PopPopup(true);
    // A tap that advances the story plays no button sound: it could cut the line's own sound off.
    for (const Ref<Button>& button : ShowNextButtons) button->onClick.RemoveAllListeners();
}

void UIGame::OnDestroy() {
    // Cancel is static and not tied to this screen's preloader, so it is called only if this
    // screen has made one. A scene that failed to load has none.
    if (m_preloader) StoryPreloader::Cancel();
    HProcManager::ClearProc(kAutoPlayTag);
}

// ---- Set-up, on the first frame

void UIGame::OnStart() {
    // OnInit clears the picture cache, so it has to run before SetStory, which begins to fill it
    // for the new scene.
    OnInit();
    SetStory();
}

void UIGame::OnInit() {
    SceneInfo->SetActive(true);
    m_nTmpAddLovePoint.Clear();
    m_bScenePromotionChecked = {};
    ResManager::shared().ClearCache(true);
}

void UIGame::SetStory() {
    if (!gameData) Log::Info("gameData = null");
    // Without gameData a null pointer goes in, and the choice rests on the main slot. Everything
    // below works on the slot and hero record found here.
    m_play = StoryPlay::Choose(m_appData->game, gameData.get());
    heroInfo = m_play.heroInfo;

    if (m_play.IsSideStory()) {
        SetSideStoryTitle();
    } else {
        // Has to come before the titles and the card, which both go by the current scene: a hero
        // at scene 0 would otherwise be looked up under 0 and not under the prologue.
        StartWithThePrologue(*heroInfo);
        SetTitleTexts();
    }
    const TitleCardOf card(m_play);
    m_sceneInfo->SetSceneInfo(card.nHero, card.nScene, card.bReplay);
    // The card's images hold its pictures now.
    titleCardAhead = {};
    SetLocalrize();
    SetAutoPlay(false);
    // Only the prologue asks for a name. In other scenes the popup goes now, which is why it is
    // tested before later use.
    if (heroInfo->nScene != StoryManager::kPrologue && NamePopup) NamePopup->Destroy();

    if (!LoadScene()) {
        // Queued, so that the screen is not closed from inside its own first-frame set-up. Nothing
        // below runs, since it all needs a loaded scene.
        HProcManager::RunOnMainThread(Guard(this, &UIGame::OnBackBtn));
        return;
    }
    // Made only once m_curScene is there, and with the clothes of the main slot, also for a side
    // story.
    m_preloader.emplace(*m_curScene, Wardrobe::Of(m_appData->game), m_appData->appValue.nPreloadLineCount());
    m_preloader->PreLoadEntire();
    m_ltSkipNextLine = SkipTargetLines(*m_curScene, Endings());
    // A title voice that has started takes the card away when it ends. Running the timer as well
    // would call OnDestroySceneInfo twice and show the first line twice.
    if (!m_bTitleVoiceStarted)
        HProcManager::RunOnMainThread(Guard(this, &UIGame::OnDestroySceneInfo), kSceneInfoSeconds);
}

std::vector<std::string> UIGame::TitleCardPictures(const SaveDataItem& a_mainSlot,
                                                   const SaveDataItem* a_pSideStorySlot) {
    // Works on copies, because StartWithThePrologue writes to the hero's record and asking for
    // picture names must not change a save slot.
    SaveDataItem mainSlot = a_mainSlot;
    std::optional<SaveDataItem> sideStorySlot;
    if (a_pSideStorySlot) sideStorySlot = *a_pSideStorySlot;
    const StoryPlay play = StoryPlay::Choose(mainSlot, sideStorySlot ? &*sideStorySlot : nullptr);
    if (!play.IsSideStory()) StartWithThePrologue(*play.heroInfo);
    const TitleCardOf card(play);
    return TitleCardLookFor(card.nHero, card.nScene, card.bReplay).Pictures();
}

void UIGame::SetSideStoryTitle() {
    const SubStoryInfoItem& story = *m_play.gameData->subStoryItem;
    // This story has one title and no hero's name to go with it, so the number's text carries the
    // title alone in the middle.
    if (story.nResNo == StoryPlay::kHeroineSideStory) {
        SceneNameText->SetText("");
        SceneNumText->SetText(story.strName);
        SetTitleLayout(false);
        return;
    }
    SceneNameText->SetText(story.strName);
    const std::string profile = Language::GetString("HERO" + std::to_string(story.nHeroNo) + "_PROFILE");
    // Takes the part before the first slash: "A/B/C" gives "A". Without a slash, find returns npos
    // and the whole text is kept.
    SceneNumText->SetText(profile.substr(0, profile.find('/')));
    SetTitleLayout(true);
}

void UIGame::SetTitleTexts() {
    const Catalogue& catalogue = ResManager::shared();
    const int heroCount = int(catalogue.HeroInfoItems().size()) - kHeroesWithoutTheLast;
    // The prologue draws a hero at random for its title. With six records heroCount is 5, and the
    // upper end 6 is not drawn itself, so the result is 1 to 5. Other scenes, or a catalogue too
    // small to draw from, use the slot's hero.
    const int hero = CurrentScene() == StoryManager::kPrologue && heroCount >= 1 ? Random::Int(1, heroCount + 1)
                                                                                 : m_play.gameData->nHeroIndex;
    const std::shared_ptr<EpisodeTextItem> text =
        FindRecord(catalogue.EpisodeTextItems(), [&](const EpisodeTextItem& a_text) {
            return a_text.nHeroNo == hero && a_text.nEpisodeTextItemNo == CurrentScene();
        });
    // Leaves the card's texts and layout as the template has them. No voice starts either, so the
    // timer in SetStory removes the card.
    if (!text || text->nType != kSceneTitleText) return;

    const LineRules::SceneTitle title = LineRules::TitleOf(text->strText);
    SceneNumText->SetText(title.strNum);
    SceneNameText->SetText(title.strName);
    SetTitleLayout(title.bTwoLines);
    // With the voice volume at 0 none is started, and the card keeps its fixed time.
    if (!text->strVoiceResName.empty() && m_appData->option.VoiceVolume > 0) PlayTitleVoice(text->strVoiceResName);
}

void UIGame::SetTitleLayout(bool a_bTwoLines) {
    // With two lines the number moves up to 44 and shrinks to 36 to make room for the name; alone
    // it sits at the origin in size 42.
    SceneNumText->GetNode().SetLocalPosition(a_bTwoLines ? kTitleNumberPlace : Vec2());
    SceneNumText->SetFontSize(a_bTwoLines ? kTitleNumberSize : kTitleAloneSize);
}

EndingRule UIGame::Endings() const {
    const Catalogue& catalogue = ResManager::shared();
    const int hero = m_play.gameData->nHeroIndex;
    // Heroes count from 1 and records from 0: hero 3 is at index 2. The record may be missing, so
    // it is passed as a pointer.
    const std::shared_ptr<HeroInfoItem> record = RecordAt(catalogue.HeroInfoItems(), hero - 1);
    return EndingRule(catalogue.CheckEndingItems(), record.get(), hero, heroInfo->nLovePoint);
}

void UIGame::PlayTitleVoice(const std::string& a_strVoice) {
    // The answer tells SetStory whether the callback will come. If it is false, the timer has to
    // remove the card instead.
    m_bTitleVoiceStarted = ResManager::shared().PlayAudioClipVoice(
        a_strVoice, UseLine::kNow, Guard(this, [this](const std::any&) { OnPlayTitleVoiceEnd(); }),
        kAfterTitleVoiceSeconds);
}

void UIGame::OnPlayTitleVoiceEnd() {
    OnDestroySceneInfo();
}

bool UIGame::LoadScene() {
    SaveDataItem& slot = *m_play.gameData;
    // Side stories numbered from 1 are loaded by their own name. Any other goes on below and is
    // found by scene and hero like the main story.
    if (m_play.IsSideStory() && slot.subStoryItem->nResNo >= 1) {
        m_curScene = StoryManager::LoadStory(StoryManager::SideStoryName(slot.subStoryItem->nResNo), CurrentScene());
        return m_curScene != nullptr;
    }
    const std::shared_ptr<HeroInfoItem> hero = RecordAt(ResManager::shared().HeroInfoItems(), slot.nHeroIndex - 1);
    // A hero past his last scene starts over: with 20 as the last, 21 resets the slot and 20 does
    // not. No hero, or one without a record, is never reset.
    if (slot.nHeroIndex != 0 && hero && CurrentScene() > hero->nLastScene) {
        // Kept across the reset and put back, so that the record still belongs to the same hero.
        const int heroNo = heroInfo->nHeroNo;
        slot.ResetGameData();
        heroInfo->nHeroNo = heroNo;
    }
    // Asks for the current scene again, as the reset above may have changed it.
    m_curScene = StoryManager::LoadStory(CurrentScene(), slot.nHeroIndex);
    return m_curScene != nullptr;
}

void UIGame::OnDestroySceneInfo() {
    const int preparing = ResManager::shared().GetPreparingCacheCount();
    Log::Info("Preparing Cache Count = {}", preparing);
    // Calls itself again every half second until nothing is being prepared, so the card may stay
    // longer than its set time. The steps below run only on the last call.
    if (preparing > 0) {
        HProcManager::RunOnMainThread(Guard(this, &UIGame::OnDestroySceneInfo), kPreparingPollSeconds);
        return;
    }
    // Side stories and replays are left out, so only the main story's own progress is checked.
    if (!m_play.IsSideStory() && !m_play.IsReplay()) CheckScenePromotionItem(ScenePromotionCheck::kStart);
    // The first line is set up while the card still covers the screen, so it is not seen being
    // built. It can also end the scene, hence the test of m_bSceneEnded before the name popup
    // opens.
    ShowDialog(1);
    if (heroInfo->nScene == StoryManager::kPrologue && !m_play.IsSideStory() && NamePopup && !m_bSceneEnded) {
        NamePopup->SetActive(true);
        // The line stays loaded but hidden until SetName brings the dialogue and the portrait
        // back.
        Dialog->SetActive(false);
        PlayerStanding->GetNode().SetActive(false);
    }
    SceneInfo->SetActive(false);
    if (m_sceneInfo) m_sceneInfo->ReleasePictures();
    // The card's pictures hold half the sprite budget until the cache lets them go, and the first line's are shown by
    // now: the lines ahead get the whole budget at once, not a line later.
    ResManager::shared().ClearUsedCache(SceneInfoManager::kPictureUseLine + 1);
}

void UIGame::SetLocalrize() {
    SkipBtn->SetInteractable(IsSkipScene());
}

// ---- The name popup

void UIGame::SetName() {
    // An empty box is filled with the default name, which then passes through the same check as a
    // typed one.
    if (NameBox->GetText().empty()) NameBox->SetText(Language::GetString("HEROIN_DEFAULT_NAME"));
    const std::string name = NameBox->GetText();
    // A refused name changes nothing in the slot, and the popup stays open for another try.
    if (!HString::IsNameString(name)) {
        HSuperView::shared().PushPopupAlert(Language::GetString("NAME_POPUP_INVALID_MESSAGE"));
        return;
    }
    m_play.gameData->strPlayerName = name;
    NamePopup->Destroy();
    // Undoes the hiding done when the popup opened.
    Dialog->SetActive(true);
    PlayerStanding->GetNode().SetActive(true);
    // With no line on show there is no portrait or name to refresh.
    if (!m_curLineItem) return;
    // The portrait comes back with its frame, and the box shows the name that the line was typed with, now the
    // player's own.
    SetPlayerStanding(true);
    NameText->SetText(StoryResources::SpeakerName(m_curLineItem->strName, PlayerName()));
}

}  // namespace seoga
