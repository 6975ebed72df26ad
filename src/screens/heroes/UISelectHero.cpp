/*
 * Lets the player pick a hero and start his current scene. SelectHero stores the number and a
 * pointer to that hero's entry in the main save slot, which the start button reads later.
 * OnStartBtn then asks StartPanelFor whether to open one of three panels or go straight to
 * StarGame, which writes the choice to the slot, saves it, pushes the game view and removes this
 * screen.
 */
#include "screens/heroes/UISelectHero.h"

#include <fmt/core.h>

#include "core/HProcManager.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "data/sound/SoundManager.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Navigator.h"
#include "screens/heroes/HeroRules.h"
#include "story/PreviewActor.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

constexpr Color kUnselected{0.5f, 0.5f, 0.5f, 1};
// Counted from 1 here, so his button is element 4.
constexpr int kHiddenHero = 5;
constexpr int kBackgroundUseLine = 1;
// GoLobby finds the story screen by this node name.
constexpr std::string_view kStoryScreen = "UIGame(Clone)";

/// A panel's parts by name, at any depth, so that the layout may wrap them.
template <class T>
Ref<T> FindBelow(const Node& a_panel, std::string_view a_strName) {
    // Inactive nodes are included, so parts that are switched off are found too. The first match
    // wins.
    for (const Ref<T>& each : a_panel.GetComponentsInChildren<T>(Include::Inactive))
        if (each->GetNode().Name() == a_strName) return each;
    return nullptr;
}

void SetText(const Ref<Node>& a_panel, std::string_view a_strName, std::string a_strText) {
    // A panel without a text of that name is left as it is.
    if (const Ref<Text> text = FindBelow<Text>(*a_panel, a_strName)) text->SetText(std::move(a_strText));
}

}  // namespace

DESCRIBE(UISelectHero, HView) {
    FIELD(Btns);
    FIELD(TitleTxt);
    FIELD(EndingPopup);
    FIELD(DatePopup);
    FIELD(EventPopup);
    FIELD(HiddenSprites);
    FIELD(BG);
    HANDLER(SelectHero);
    HANDLER(OnStartBtn);
    HANDLER(StarGame);
    HANDLER(UseCoupleItem);
    HANDLER(OnPlusBtn);
    HANDLER(OnBackBtn);
}

void UISelectHero::OnViewCreate() {
    m_appData = &GetAppData();
    // Sets heroInfo, which OnStartBtn dereferences, so there has to be a selection from the
    // beginning.
    SelectHero(0);
    BG->SetSprite(ResManager::shared().LoadSprite(kBackground, kBackgroundUseLine)->sprite);
}

void UISelectHero::SelectHero(int a_num) {
    if (a_num < 0 || a_num >= kHeroCount) return;
    n_selectNum = a_num;
    // Points into the slot instead of copying, so a scene number that changes later is seen when
    // the start button is pressed.
    heroInfo = &m_appData->game.HeroInfos[a_num];
    SetHeroInfo();
}

void UISelectHero::SetHeroInfo() {
    for (int i = 0; i < std::ssize(Btns); ++i) Btns[i]->SetColor(i == n_selectNum ? kWhite : kUnselected);

    const RecordList<EpisodeTextItem>& texts = ResManager::shared().EpisodeTextItems();
    if (auto title = EpisodeTitle(texts, n_selectNum + 1, heroInfo->nScene)) TitleTxt->SetText(std::move(*title));
    // Runs after the lookup, so in scene 1 the first text of the catalogue replaces whatever title
    // was found.
    if (heroInfo->nScene == 1 && !texts.empty()) TitleTxt->SetText(texts.front()->strText);

    if (std::ssize(Btns) >= kHiddenHero) {
        // The same flag that UIHero uses to lock the fifth hero's button. Sprite 1 is for a known
        // hero, 0 for one still hidden.
        const bool known = DataManager::GetBool(PrefKey::SkipScene(kHiddenHero, 5));
        Btns[kHiddenHero - 1]->SetSprite(HiddenSprites[known ? 1 : 0]);
    }
}

HeroInfoItem UISelectHero::HeroRecord(int a_nHero) const {
    // Without a record the caller gets a default HeroInfoItem and can read its fields without a
    // null test.
    const auto record = RecordAt(ResManager::shared().HeroInfoItems(), a_nHero);
    return record ? *record : HeroInfoItem();
}

int UISelectHero::lovePercent(int n_hero) const {
    // For instance, 45 points out of 60 give 75.
    return LovePercent(m_appData->game.GetLovePoint(n_hero), HeroRecord(n_hero).nHappyEndPoint);
}

void UISelectHero::OnStartBtn() {
    const int scene = heroInfo->nScene;
    switch (StartPanelFor(scene, HeroRecord(n_selectNum).nLastScene)) {
        case StartPanel::Ending: return ShowEndingPopup();
        case StartPanel::Date: return ShowDatePopup(scene);
        case StartPanel::CoupleLook: return ShowEventPopup();
        case StartPanel::None: return StarGame();
    }
}

void UISelectHero::ShowEndingPopup() {
    EndingPopup->SetActive(true);
    const int percent = lovePercent(n_selectNum);
    // The fill runs from 0 to 1, so 75 percent becomes 0.75; LovePercent already caps the value at
    // 100.
    if (const Ref<Image> heart = FindBelow<Image>(*EndingPopup, "heart")) heart->SetFill(percent / 100.0f);
    SetText(EndingPopup, "LovePoint", fmt::format("호감도 {}%", percent));
}

void UISelectHero::ShowDatePopup(int a_nScene) {
    DatePopup->SetActive(true);
    SetText(DatePopup, "Okay", fmt::format("필요 마력 : {}%", DateAttractionNeed(a_nScene)));
    // The needed and the present value are only displayed side by side; this method does not
    // compare them.
    SetText(DatePopup, "Now", fmt::format("현재 마력 : {}%", m_appData->game.nAttractionPoint));
    // The heroine as she is dressed now, blinking.
    if (const Ref<PreviewActor> heroine = DatePopup->GetComponentInChildren<PreviewActor>())
        heroine->SetAvatar(0, kNeutralFace);
}

void UISelectHero::ShowEventPopup() {
    EventPopup->SetActive(true);
    SetText(EventPopup, "Text",
            Language::GetString(fmt::format("HERO_{}_NAME", n_selectNum + 1)) +
                "와 커플룩을 입고\n이야기를 진행하시겠습니까?");
}

void UISelectHero::StarGame() {
    SaveDataItem& game = m_appData->game;
    // UIDate sets this flag in the same slot for a replay. Left set, it would still mark the scene
    // started here as a replay.
    game.isReplay = false;
    game.nHeroIndex = n_selectNum + 1;
    // Saved before the game view is pushed, so the stored slot already has the chosen hero.
    game.SaveData(false);
    Navigator::shared().PushGameView(nullptr);
    HSuperView::shared().PopView(this, true);
}

void UISelectHero::UseCoupleItem() {
    // Replaces this screen with the date screen, where the couple look is bought and put on.
    Navigator::shared().PushDateView();
    HSuperView::shared().PopView(this, true);
}

void UISelectHero::GoLobby(int a_btnIndex, const std::any&) {
    // Only the button with index 0 leaves; other answers change nothing.
    if (a_btnIndex != 0) return;
    SoundManager::current->StopEffect();
    SoundManager::current->StopVoice();
    HSuperView& stacks = HSuperView::shared();
    for (const Ref<HView>& view : stacks.Views())
        if (view && view->GetNode().Name() == kStoryScreen) {
            stacks.PopView(view.Get(), true);
            // Stops at once, because popping may change the list that this loop is walking
            // through.
            break;
        }
    // This pop names no view and waits for the next frame, so that it does not run together with
    // the removal of the story screen above.
    HProcManager::RunNextFrameOnMainThread(Guard(this, [] { HSuperView::shared().PopView(true); }));
}

void UISelectHero::OnPlusBtn() {
    Navigator::shared().PushBuyGoldPopup();
}

void UISelectHero::OnBackBtn() {
    HSuperView::shared().PopView(true);
}

bool UISelectHero::OnBtnEscape() {
    // Unlike on the hero and date screens, the back key closes this one, by the same path as the
    // back button.
    OnBackBtn();
    return false;
}

}  // namespace seoga
