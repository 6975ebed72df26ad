/*
 * Builds screens and popups from the templates held in SuperView's fields and puts them on show. A
 * typical Push method makes an instance, fills in the fields that the instance will read, and only
 * then hands it to PushView or PushPopup. The novel reader and the story game take a longer way:
 * the resource cache is cleared first, and the instance is made in the next frame through
 * PushPlayerLater, which lets one such request wait at a time. The methods whose names begin with
 * Decode start work on the pictures of a screen that has yet to be pushed.
 */
#include <fmt/core.h>

#include "app/AppManager.h"
#include "core/HProcManager.h"
#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "data/records/HeroRecords.h"
#include "data/user/SaveDataItem.h"
#include "engine/templates/Describe.h"
#include "novel/reader/TqUIGame.h"
#include "novel/reader/TqUIPopupEnding.h"
#include "platform/Log.h"
#include "screens/SuperView.h"
#include "screens/album/UIPopupEnding.h"
#include "screens/heroes/UIHero.h"
#include "screens/heroes/UISelectHero.h"
#include "screens/main/UIMain.h"
#include "screens/popups/SmallPopups.h"
#include "screens/popups/UIPopupPostTwitter.h"
#include "screens/share/UIPopupShareEventItem.h"
#include "screens/shop/UIBuyGoldPopup.h"
#include "screens/shop/UIPackagePopup.h"
#include "screens/shop/UIPromotionPopup.h"
#include "story/game/UIGame.h"
#include "ui/dialogs/UIPopupAlert.h"

namespace seoga {

DESCRIBE(SuperView, HSuperView) {
    OPTIONAL_FIELD(m_objTouchParticle);
    FIELD(m_tranTouchParticleParent);

    // Start and home
    FIELD(m_objViewLogo);
    FIELD(m_objViewLogin);
    FIELD(m_objViewPopupDownload);
    FIELD(m_objViewUpdate);
    FIELD(m_objViewMain);
    FIELD(m_objViewPopupOption);
    FIELD(m_objViewPopupFad);
    FIELD(m_objViewReview);
    FIELD(m_objViewPopupQad);
    FIELD(m_objViewPopupQuit);
    FIELD(m_objViewPopupBuyConfirm);

    // Heroes and the album
    FIELD(m_objViewAlbum);
    FIELD(m_objViewPopupEnding);
    FIELD(m_objViewPopupShareEventItem);

    // The novel
    FIELD(m_objViewTqUIGame);
    FIELD(m_objViewTqPopupEnding);

    // The story game
    FIELD(m_objViewGame);
    FIELD(m_objViewLobby);
    FIELD(m_objViewSelectHero);
    FIELD(m_objViewLovePoint);
    FIELD(m_objEnddingPopup);
    FIELD(m_objViewPopupBuyGold);
    FIELD(m_objViewPackagePopup);
    FIELD(m_objViewPromotionPopup);
    FIELD(m_objViewPopupPostTwitter);
    FIELD(m_objViewHero);
    FIELD(m_objViewDate);
    FIELD(m_objViewpopupSubStory);

    // Rewards
    FIELD(m_objViewPopupCoupon);
    FIELD(m_objGift);
    FIELD(m_obgAttPopup);
    FIELD(m_objMission);
}

// Start and home

void SuperView::UpdateMainView() {
    // With no main screen there is nothing to refresh, and the call does nothing.
    if (UIMain::current) UIMain::current->UpdateView();
}

void SuperView::PushDownloadPopup(std::function<void(int)> a_cb) {
    const auto popup = m_objViewPopupDownload.Instantiate<UIPopupDownload>();
    // Set before the push, so that the popup is not on show without its callback.
    popup->Callback = std::move(a_cb);
    PushPopup(popup);
}

void SuperView::PushBuyConfirmPopup(std::string a_strMessage, DialogCallback a_cb, std::any a_objArg) {
    const auto popup = m_objViewPopupBuyConfirm.Instantiate<UIPopupBuyConfirm>();
    popup->AlertMessage = std::move(a_strMessage);
    popup->Callback = std::move(a_cb);
    popup->ObjArg = std::move(a_objArg);
    PushPopup(popup);
}

// Runs a_push in the next frame, and drops the call if an earlier one is still waiting. Of two
// calls in one frame, the first finds m_bPlayerPending false and sets it; the second finds it true
// and returns. The novel and the story game share the flag, so a waiting request for one also
// holds off the other.
void SuperView::PushPlayerLater(std::function<void()> a_push) {
    if (std::exchange(m_bPlayerPending, true)) return;
    HProcManager::RunNextFrameOnMainThread(Guard(this, [this, push = std::move(a_push)] {
        // Cleared before push() runs, so that a request made from inside push() is accepted rather
        // than dropped.
        m_bPlayerPending = false;
        push();
    }));
}

// Heroes and the album

void SuperView::PushEndingPopup(std::shared_ptr<const IllustItem> a_pIllust) {
    const auto popup = m_objViewPopupEnding.Instantiate<UIPopupEnding>();
    popup->EndingResName = std::move(a_pIllust);
    PushPopup(popup);
}

void SuperView::PushShareEventItemPopup(int a_nItemResNo) {
    const auto outfit = FindByResNo(ResManager::shared().DressShopItems(), a_nItemResNo);
    // A number that is not among the shop's outfits opens nothing.
    if (!outfit) return;
    const auto popup = m_objViewPopupShareEventItem.Instantiate<UIPopupShareEventItem>();
    popup->SelectedItem = outfit;
    popup->UpdateAvatar();
    // Goes through PushView, where the other factories for popups here use PushPopup.
    PushView(popup);
}

// The novel

void SuperView::PushTqGameView(TqNovelSerialItemPtr a_novelSerialItem) {
    if (TqUIGame::current) return;  // A second episode, tapped while the first was loading.
    ResManager::shared().ClearCache(true);
    // The item is captured by value because the lambda runs after this method has returned.
    PushPlayerLater([this, a_novelSerialItem] {
        const auto reader = m_objViewTqUIGame.Instantiate<TqUIGame>();
        reader->novelSerialItem = a_novelSerialItem;
        PushView(reader);
    });
}

// Endings count from 0: with three of them, 0 to 2 are shown, while -1 and 3 are ignored. An
// ignored request does not call a_cbClosed.
void SuperView::PushPopupEnding(TqNovelSerialItemPtr a_novelSerialItem, int a_nEndingIndex,
                                std::function<void()> a_cbClosed) {
    if (!a_novelSerialItem || !a_novelSerialItem->storyData) return;
    if (a_nEndingIndex < 0 || a_nEndingIndex >= a_novelSerialItem->storyData->EndingCount()) return;
    // A popup that is already current is used again: its item, index and callback are overwritten,
    // so the earlier callback is dropped, and the same popup is pushed.
    TqUIPopupEnding* popup = TqUIPopupEnding::current;
    if (!popup) popup = m_objViewTqPopupEnding.Instantiate<TqUIPopupEnding>();
    popup->novelSerialItem = std::move(a_novelSerialItem);
    popup->EndingIndex = a_nEndingIndex;
    popup->Callback = std::move(a_cbClosed);
    PushPopup(popup);
}

// The story game

void SuperView::PushGameView(std::shared_ptr<SaveDataItem> a_gameData) {
    if (UIGame::current) return;  // A second tap, while the first story was on its way.
    // One branch is nullptr, so the conditional yields a temporary, which the const reference
    // keeps alive to the end of the method. A null a_gameData and one without a side story are
    // both logged as the main slot.
    const auto& story = a_gameData ? a_gameData->subStoryItem : nullptr;
    Log::Info("PushGameView => {}", story ? fmt::format("side story {}", story->nResNo) : "the main slot");
    // Comes before DecodeAhead: clearing the cache afterwards could throw out the pictures just
    // asked for.
    ResManager::shared().ClearCache(false);
    // The screen shows its title card in its first frame: the card's large pictures are decoded on the way to it.
    const PicturesAhead titleCard =
        ResManager::shared().DecodeAhead(UIGame::TitleCardPictures(GetAppData().game, a_gameData.get()));
    // The lambda holds titleCard until the game screen takes it over. The local variable ends with
    // this method, before that screen exists.
    PushPlayerLater([this, a_gameData, titleCard] {
        const auto game = m_objViewGame.Instantiate<UIGame>();
        game->gameData = a_gameData;
        game->titleCardAhead = titleCard;
        PushView(game);
    });
}

void SuperView::PushHeroView(int a_nStartHeroIndex) {
    const auto hero = m_objViewHero.Instantiate<UIHero>();
    // Callers count heroes from 1 and SetHero from 0, so 1 becomes 0 and 3 becomes 2.
    hero->SetHero(a_nStartHeroIndex - 1);
    PushView(hero);
}

PicturesAhead SuperView::DecodeSelectHeroViewAhead() {
    const std::string background(UISelectHero::kBackground);
    // The braces hold a pointer and a count of one, which passes a single string as a list.
    return ResManager::shared().DecodeAhead({&background, 1});
}

void SuperView::PushLobbyView() {
    // Makes sure that a main view has been pushed before the lobby goes on top.
    if (!UIMain::current) PushMainView();
    // No field is set on the lobby here, so the base type HView is enough.
    PushView(m_objViewLobby.Instantiate<HView>());
}

// Shops

void SuperView::UpdateBuyGoldView() {
    if (UIBuyGoldPopup::current) UIBuyGoldPopup::current->UpdateView();
}

void SuperView::PushPackagePopup(int a_nTabIndex) {
    const auto popup = m_objViewPackagePopup.Instantiate<UIPackagePopup>();
    // The tab is chosen before the push, so that the popup comes up with it already selected.
    popup->OnBtnTab(a_nTabIndex);
    PushPopup(popup);
}

PicturesAhead SuperView::DecodePackagePopupAhead(int a_nTabIndex) {
    // The background depends on the tab, so this helps a later PushPackagePopup only when both are
    // given the same index.
    const std::string background = UIPackagePopup::Background(a_nTabIndex);
    return ResManager::shared().DecodeAhead({&background, 1});
}

void SuperView::PushPromotionPopup(int a_nPopupNo) {
    const auto popup = m_objViewPromotionPopup.Instantiate<UIPromotionPopup>();
    popup->PopupNo = a_nPopupNo;
    PushPopup(popup);
}

void SuperView::PushPostTwitterPopup(std::string a_strPostText, std::string a_strUploadImageUrl, std::any a_objArg,
                                     CallbackFuncPostResult a_cb) {
    const auto popup = m_objViewPopupPostTwitter.Instantiate<UIPopupPostTwitter>();
    popup->PostText = std::move(a_strPostText);
    popup->UploadImageURL = std::move(a_strUploadImageUrl);
    popup->ObjArg = std::move(a_objArg);
    popup->Callback = std::move(a_cb);
    PushPopup(popup);
}

}  // namespace seoga
