/*
 * Sells, wears and previews the selected hero's couple look and starts replays of his dates.
 * SetHero is the one place that redraws: it looks up the hero's record, then sets the buttons from
 * what is owned and worn, and each change of clothes ends by calling it again. A purchase comes
 * back through static functions that work on the global save slot, so it takes effect even when
 * the screen has closed meanwhile. CoupleItem sits on a button and reaches the screen by messages,
 * not by a reference.
 */
#include "screens/heroes/UIDate.h"

#include <fmt/core.h>

#include "core/HString.h"
#include "data/DataManager.h"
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
#include "screens/Navigator.h"
#include "screens/heroes/HeroShopRules.h"
#include "screens/heroes/Unlock.h"
#include "story/PreviewActor.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

constexpr Color kUnselected{0.55f, 0.55f, 0.55f, 1};
constexpr int kBackgroundUseLine = 1;
constexpr int kPreviewUseLine = 0;
// CoupleItem addresses its messages to this name, so it has to match the name that the screen's
// node has at run time.
constexpr std::string_view kScreenName = "UIDate(Clone)";

std::string CoupleBodyName(int a_nHero, int a_nPreview) {
    // For hero 2, preview 0 is "a_body6" and preview 1 is "d_body1".
    return a_nPreview == 0 ? fmt::format("a_body{}", a_nHero + 4) : fmt::format("{}_body1", char('b' + a_nHero));
}

}  // namespace

DESCRIBE(UIDate, HView) {
    FIELD(Actor1);
    FIELD(Actor2);
    FIELD(SelectBtns);
    FIELD(CoupleBtn);
    FIELD(CoupleSprites);
    FIELD(BuyBtn);
    FIELD(WearBtn);
    FIELD(UnWearBtn);
    FIELD(DateBtns);
    FIELD(Previews);
    FIELD(BG);
    HANDLER(SetHero);
    HANDLER(BuyDeress);
    HANDLER(UseDress);
    HANDLER(UnUseDress);
    HANDLER(OnDate1Btn);
    HANDLER(OnDate2Btn);
    HANDLER(OnDate3Btn);
    HANDLER(OnbackBtn);
    HANDLER(OnPlusBtn);
    // CoupleItem sends this name and the next as strings; renaming a method means changing the
    // string there too.
    HANDLER(PreviewItem);
    HANDLER(UnPreviewItem);
}

void UIDate::OnViewCreate() {
    // SetHero reads through this pointer, so it has to be set before OnStart selects hero 0.
    m_appData = &GetAppData();
    BG->SetSprite(ResManager::shared().LoadSprite("date_bg", kBackgroundUseLine)->sprite);
}

void UIDate::SetHero(int a_num) {
    if (a_num < 0 || a_num >= kHeroCount) return;
    n_selectHero = a_num;
    // The slot counts heroes from 1. This changes it in memory only; PlayDate and Wear are what
    // save it here.
    m_appData->game.nHeroIndex = a_num + 1;
    // Not the previous hero's look, which would be sold in his place: a missing record locks the purchase.
    currentItem = LastDressOf(ResManager::shared().DressShopItems(), ItemNo::CoupleLook(a_num));

    for (int i = 0; i < std::ssize(SelectBtns); ++i) SelectBtns[i]->SetColor(i == a_num ? kWhite : kUnselected);
    Actor1->SetAvatar(ActorNo::kHeroine, kNeutralFace);
    Actor2->SetAvatar(a_num + 1, kNeutralFace);
    if (a_num < std::ssize(CoupleSprites)) CoupleBtn->SetSprite(CoupleSprites[a_num]);

    const UserData& user = m_appData->user;
    // Without a record the look counts as not owned, so the buy button is shown, but locked and
    // with no price.
    const bool owned = currentItem && user.HasItem(currentItem->nResNo);
    const bool worn = m_appData->game.HeroInfos[a_num].nHeroclothe != ItemNo::kNone;
    SetShown(BuyBtn, !owned);
    SetUnlocked(BuyBtn, currentItem != nullptr);
    if (const Ref<Text> price = BuyBtn->GetComponentInChildren<Text>())
        price->SetText(currentItem ? HString::ToItoa(currentItem->nPrice) : "");
    // An owned look shows one of these two buttons, depending on whether it is worn.
    SetShown(WearBtn, owned && !worn);
    SetShown(UnWearBtn, owned && worn);

    for (int date = 0; date < std::min<std::ptrdiff_t>(kDateCount, std::ssize(DateBtns)); ++date)
        SetUnlocked(DateBtns[date], IsDateOpen(user, a_num, date));
}

// The scene goes into the main slot, which is saved before the game view is pushed without a slot
// of its own. Date 1, for example, replays scene 9. The replay flag stays set until something
// clears it, as UISelectHero::StarGame does.
void UIDate::PlayDate(int a_nDate) {
    SaveDataItem& game = m_appData->game;
    game.isReplay = true;
    game.nReplay = kDateScenes[a_nDate];
    game.SaveData(false);
    Navigator::shared().PushGameView(nullptr);
    // Names this view explicitly, because the game view has just been pushed after it.
    HSuperView::shared().PopView(this, true);
}

void UIDate::BuyDeress() {
    if (!currentItem) return;
    // Hero and item are copied for the callback, since SetHero may replace both before the
    // purchase is answered.
    const int hero = n_selectHero;
    const int itemNo = currentItem->nResNo;
    ConfirmAndBuy(Language::GetString("BUY_CONFIRM_MESSAGE"), itemNo,
                  [hero, itemNo](int) { OnCoupleLookOwned(hero, itemNo); });
}

void UIDate::OnCoupleLookOwned(int a_nHero, int a_nItemNo) {
    Wear(a_nHero, true);
    // As on the hero screen, only while this screen is still there.
    if (current) Navigator::shared().PushShareEventItemPopup(a_nItemNo);
}

void UIDate::Wear(int a_nHero, bool a_bWear) {
    // Takes the slot from GetAppData, because this static function may run without a screen.
    SaveDataItem& game = GetAppData().game;
    WearCoupleLook(game, a_nHero, a_bWear);
    if (a_bWear) SoundManager::current->PlayDressEffect();
    game.SaveData(true);
    // Redraws the hero selected now, who need not be the one whose clothes changed.
    if (current) current->SetHero(current->n_selectHero);
}

void UIDate::UseDress() {
    Wear(n_selectHero, true);
}

void UIDate::UnUseDress() {
    Wear(n_selectHero, false);
}

void UIDate::OnbackBtn() {
    HSuperView::shared().PopView(true);
}

void UIDate::OnPlusBtn() {
    Navigator::shared().PushBuyGoldPopup();
}

void UIDate::PreviewItem() {
    ResManager& res = ResManager::shared();
    for (int k = 0; k < std::min<std::ptrdiff_t>(2, std::ssize(Previews)); ++k) {
        SpriteRenderer& preview = *Previews[k];
        Node& node = preview.GetNode();
        // Sprite and position are remembered for UnPreviewItem. Calls have to come in pairs: a
        // second preview without a release would remember the couple look as the original.
        originalItem[k] = preview.GetSprite();
        originalPosition[k] = node.LocalPosition();
        const auto entry = res.LoadSprite(CoupleBodyName(n_selectHero, k), kPreviewUseLine);
        preview.SetSprite(entry->sprite);
        node.SetLocalScale(m_appData->appValue.fSprRenScaleActor());
        // The sprite's offset is divided by 100 to get the node's position, so 250 becomes 2.5.
        node.SetLocalPosition(entry->rcPos.Min() / 100.0f);
    }
}

void UIDate::UnPreviewItem() {
    for (int k = 0; k < std::min<std::ptrdiff_t>(2, std::ssize(Previews)); ++k) {
        Previews[k]->SetSprite(originalItem[k]);
        Previews[k]->GetNode().SetLocalPosition(originalPosition[k]);
    }
}

DESCRIBE(CoupleItem, Component) {}

void CoupleItem::OnPointerDown(Vec2) {
    Scene::SendMessage(kScreenName, "PreviewItem");
}

void CoupleItem::OnPointerUp(Vec2) {
    Scene::SendMessage(kScreenName, "UnPreviewItem");
}

}  // namespace seoga
