/*
 * Shows one hero with his profile and two outfits, and handles buying, wearing and previewing them
 * and playing their side stories. SetHero does the whole redraw: it stores the selection, fills
 * currentItems and then has ShowOutfit set each slot's buttons from the record, the ownership and
 * the save slot. Actions that change clothes write the slot, save it and call SetHero again. A
 * purchase is answered in the static OnOutfitOwned, which does not need the screen to exist.
 * StoryItem turns press and release on an outfit button into messages to the screen.
 */
#include "screens/heroes/UIHero.h"

#include <fmt/core.h>

#include "core/HString.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/content/ResManager.h"
#include "data/records/HeroRecords.h"
#include "data/settings/Language.h"
#include "data/sound/SoundManager.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ConfirmAndBuy.h"
#include "screens/HeroProfile.h"
#include "screens/Navigator.h"
#include "screens/heroes/HeroExtras.h"
#include "screens/heroes/HeroShopRules.h"
#include "screens/heroes/Unlock.h"
#include "story/PreviewActor.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

constexpr Color kUnselected{0.55f, 0.55f, 0.55f, 1};
// Counted from 0, so this is the fifth hero. HeroShopRules.cpp has its own copy of this and the
// next constant, and the two pairs have to stay equal.
constexpr int kHiddenHero = 4;
constexpr int kChangingObject = 2;
constexpr int kBackgroundUseLine = 1;
constexpr int kPreviewUseLine = 0;
constexpr std::string_view kScreenName = "UIHero(Clone)";

// Returns null for an index outside the list, which lets a layout have fewer controls than there
// are slots.
template <class T>
const T* At(const std::vector<T>& a_list, int a_nIndex) {
    return a_nIndex >= 0 && a_nIndex < std::ssize(a_list) ? &a_list[a_nIndex] : nullptr;
}

}  // namespace

DESCRIBE(UIHero, HView) {
    FIELD(Actor);
    FIELD(SelectBtns);
    FIELD(ItemBtns);
    FIELD(ItemBtnSprites);
    FIELD(BuyBtns);
    FIELD(WearBtns);
    FIELD(UnWearBtns);
    FIELD(StoryBtns);
    FIELD(NameText);
    FIELD(AgeText);
    FIELD(AnswerText);
    FIELD(LikeText);
    FIELD(CVText);
    FIELD(ItemLayer);
    FIELD(BG);
    FIELD(HeroInfoCards);
    HANDLER(SetHero);
    HANDLER(BuyDeress);
    HANDLER(UseDress);
    HANDLER(UnUseDress);
    HANDLER(OnStory1Btn);
    HANDLER(OnStory2Btn);
    HANDLER(TouchHero);
    HANDLER(OnbackBtn);
    HANDLER(OnPlusBtn);
    HANDLER(OnInfoBtn);
    // StoryItem sends this name and the next as strings, so they have to stay the same in both
    // places.
    HANDLER(PreviewItem);
    HANDLER(UnPreviewItem);
}

void UIHero::OnViewCreate() {
    // Has to come before SetHero, whose redraw reads the user and the save slot through it.
    m_appData = &GetAppData();
    ItemLayer->GetNode().SetActive(false);
    SetHero(0);
    BG->SetSprite(ResManager::shared().LoadSprite("hero_bg", kBackgroundUseLine)->sprite);
}

void UIHero::SetHero(int a_num) {
    // Besides the range of heroes, this keeps out a hero for whom the layout has no button.
    if (a_num < 0 || a_num >= std::min<std::ptrdiff_t>(kHeroCount, std::ssize(SelectBtns))) return;
    // Plays on each redraw too, as buying, wearing and taking off end in SetHero.
    SoundManager::current->PlayTouchVoice(a_num);
    n_selectHero = a_num;

    for (int i = 0; i < std::ssize(SelectBtns); ++i) SelectBtns[i]->SetColor(i == a_num ? kWhite : kUnselected);
    Actor->SetAvatar(a_num + 1, kNeutralFace);
    ShowProfile();

    const RecordList<ItemShopItem>& items = ResManager::shared().DressShopItems();
    for (int slot = 0; slot < kOutfitCount; ++slot) {
        // Not the previous hero's outfit, which would be sold in his place: a missing record locks the slot.
        currentItems[slot] = LastDressOf(items, ItemNo::HeroOutfit(a_num, slot));
        // Has to follow the assignment, because ShowOutfit reads the slot's record from
        // currentItems.
        ShowOutfit(slot);
    }

    // Once known, the fifth hero's button stays as the template has it.
    if (!DataManager::GetBool(PrefKey::SkipScene(kHiddenHero + 1, 5)) && std::ssize(SelectBtns) > kHiddenHero)
        SetUnlocked(Ref<Node>(&SelectBtns[kHiddenHero]->GetNode()), false);
}

void UIHero::ShowProfile() {
    // Profiles count heroes from 1, with 0 for the heroine, hence the + 1.
    const HeroProfile profile = HeroProfile::Of(n_selectHero + 1);
    NameText->SetText(profile.strName);
    AgeText->SetText(profile.strAge);
    AnswerText->SetText(profile.strLine);
    LikeText->SetText(profile.strSkill);
    const std::string& voice = profile.strVoiceActor;
    // A profile without a voice actor shows nothing rather than an empty "(CV.)".
    CVText->SetText(voice.empty() ? "" : "(CV." + voice + ")");
}

void UIHero::ShowOutfit(int a_nSlot) {
    if (a_nSlot < 0 || a_nSlot >= kOutfitCount) return;
    // The sprites of all heroes' first outfits come before those of the second: hero 3 with slot 1
    // uses element 3 + 5 = 8.
    if (const auto* sprite = At(ItemBtnSprites, n_selectHero + a_nSlot * kHeroCount))
        if (const auto* button = At(ItemBtns, a_nSlot)) (*button)->SetSprite(*sprite);

    // A plain pointer is enough, since currentItems keeps the record alive throughout this method.
    const ItemShopItem* record = currentItems[a_nSlot].get();
    const auto* buy = At(BuyBtns, a_nSlot);
    const auto* wear = At(WearBtns, a_nSlot);
    const auto* unwear = At(UnWearBtns, a_nSlot);
    const auto* story = At(StoryBtns, a_nSlot);
    // An outfit that the catalogue lacks can be neither bought nor worn.
    const bool owned = record && m_appData->user.HasItem(record->nResNo);
    // Read from the save slot, not from the purchases: an outfit can be owned without being worn.
    const bool worn = m_appData->game.HeroInfos[n_selectHero].nHeroItem[a_nSlot] != 0;

    const bool hasStory = LastSideStoryOf(ResManager::shared().SubStoryInfoItems(),
                                          SideStoryNo::OfOutfit(n_selectHero, a_nSlot)) != nullptr;
    // The story needs both the owned outfit and a catalogue record for the story itself.
    if (story) SetUnlocked(*story, owned && hasStory);
    if (buy) {
        // Of the buy, wear and take-off buttons just one is shown: buy when not owned, else wear
        // or take off. A missing record counts as not owned, so it shows a locked buy button
        // without a price.
        SetShown(*buy, !owned);
        SetUnlocked(*buy, record != nullptr);
        if (const Ref<Text> price = (*buy)->GetComponentInChildren<Text>())
            price->SetText(record ? HString::ToItoa(record->nPrice) : "");
    }
    if (wear) SetShown(*wear, owned && !worn);
    if (unwear) SetShown(*unwear, owned && worn);
}

void UIHero::BuyDeress(int a_num) {
    // The range is tested first, because the last test indexes currentItems.
    if (a_num < 0 || a_num >= kOutfitCount || !currentItems[a_num]) return;
    const int hero = n_selectHero;
    const int itemNo = currentItems[a_num]->nResNo;
    // Captures values only: the purchase counts whether or not this screen is still there.
    ConfirmAndBuy(Language::GetString("BUY_CONFIRM_MESSAGE"), itemNo,
                  [hero, a_num, itemNo](int) { OnOutfitOwned(hero, a_num, itemNo); });
}

void UIHero::OnOutfitOwned(int a_nHero, int a_nSlot, int a_nItemNo) {
    SaveDataItem& game = GetAppData().game;
    // Wearing and saving come before the test for the screen, so that a closed screen does not
    // lose the result of the purchase.
    WearHeroOutfit(game, a_nHero, a_nSlot, true);
    SoundManager::current->PlayDressEffect();
    game.SaveData(true);
    if (!current) return;
    // The offer to share belongs to this screen: a purchase answered after it has closed is worn and not offered.
    Navigator::shared().PushShareEventItemPopup(a_nItemNo);
    // Redraws the hero selected now, who may differ from the one that the outfit was bought for.
    current->SetHero(current->n_selectHero);
}

void UIHero::UseDress(int a_num) {
    if (a_num < 0 || a_num >= kOutfitCount) return;
    WearHeroOutfit(m_appData->game, n_selectHero, a_num, true);
    SoundManager::current->PlayDressEffect();
    m_appData->game.SaveData(true);
    // Selecting the same hero again is the redraw that swaps the wear button for the take-off
    // button.
    SetHero(n_selectHero);
}

void UIHero::UnUseDress(int a_num) {
    if (a_num < 0 || a_num >= kOutfitCount) return;
    WearHeroOutfit(m_appData->game, n_selectHero, a_num, false);
    m_appData->game.SaveData(true);
    SetHero(n_selectHero);
}

void UIHero::PlaySideStory(int a_nSlot) {
    // Looked up again on each press; when the catalogue has no such story, nothing opens and this
    // screen stays.
    const auto story =
        LastSideStoryOf(ResManager::shared().SubStoryInfoItems(), SideStoryNo::OfOutfit(n_selectHero, a_nSlot));
    if (!story) return;
    // The story gets a slot of its own, so the player's main save slot is not used to carry it.
    auto slot = std::make_shared<SaveDataItem>();
    slot->subStoryItem = story;
    Navigator::shared().PushGameView(std::move(slot));
    // Names this view explicitly, because the game view was pushed just before.
    HSuperView::shared().PopView(this, true);
}

void UIHero::TouchHero() {
    SoundManager::current->PlayLobbyVoice(n_selectHero);
}

void UIHero::OnbackBtn() {
    HSuperView::shared().PopView(true);
}

void UIHero::OnPlusBtn() {
    Navigator::shared().PushBuyGoldPopup();
}

void UIHero::OnInfoBtn() {
    HeroInfoCards->GetNode().SetActive(true);
    HeroInfoCards->ShowInfoPopup(n_selectHero);
}

void UIHero::PreviewItem(int a_nObject) {
    // Cleared before the layer is switched on, so that it does not appear with the previous
    // object's sprite.
    ItemLayer->SetSprite(nullptr);
    ItemLayer->GetNode().SetActive(true);
    const HeroInfo& hero = m_appData->game.HeroInfos[n_selectHero];
    // The same test as in PreviewObjectName: only there does the name get a variant such as
    // "f_objet2_3", and that sprite is loaded with the other use line. Changing one test means
    // changing both.
    const bool changing = n_selectHero == kHiddenHero && a_nObject == kChangingObject;
    const auto entry = ResManager::shared().LoadSprite(PreviewObjectName(n_selectHero, a_nObject, hero),
                                                       changing ? kBackgroundUseLine : kPreviewUseLine);
    ItemLayer->SetSprite(entry->sprite);
    Node& layer = ItemLayer->GetNode();
    layer.SetLocalScale(m_appData->appValue.fSprRenScaleActor());
    // Divides the sprite's offset by 100, so 320 becomes 3.2.
    layer.SetLocalPosition(entry->rcPos.Min() / 100.0f);
}

void UIHero::UnPreviewItem() {
    // Only hides the layer; the next PreviewItem replaces its sprite.
    ItemLayer->GetNode().SetActive(false);
}

DESCRIBE(StoryItem, Component) {}

void StoryItem::OnPointerDown(Vec2) {
    const std::string& name = GetNode().Name();
    // Finds the first underscore, so the name should hold just one: "Item_2" previews object 2. A
    // name without any sends nothing.
    const std::size_t separator = name.find('_');
    if (separator == std::string::npos) return;
    Scene::SendMessage(kScreenName, "PreviewItem", HString::ToAtoi(std::string_view(name).substr(separator + 1)));
}

void StoryItem::OnPointerUp(Vec2) {
    Scene::SendMessage(kScreenName, "UnPreviewItem");
}

}  // namespace seoga
