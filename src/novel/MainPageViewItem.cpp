/*
 * Shows a page of episodes as tiles and acts on taps. SetItem keeps the page's data, and
 * OnUpdateItem hands each tile its episode and has it redraw from the user's scenes and the
 * current save slot. A tap on an owned episode loads its story and then opens the reader;
 * otherwise it leads to the purchase.
 */
#include "novel/MainPageViewItem.h"

#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "core/HString.h"
#include "data/DataManager.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Text.h"
#include "novel/NovelScreens.h"
#include "ui/sprites/HSprite.h"

namespace seoga {
namespace {

enum TilePicture { kOwnedPicture, kLockedPicture };
constexpr int kFirstLine = 1;

}  // namespace

DESCRIBE(MainPageViewSubItem, Component) {
    FIELD(SprBtn);
    FIELD(SprCheck);
    FIELD(TextScene);
    HANDLER(OnBtnItem);
}

DESCRIBE(MainPageViewItem, HScrollListItem) {
    FIELD(SubItems);
}

MainPageViewDataItem::MainPageViewDataItem(int a_nSceneNoFrom, int a_nSceneNoTo) {
    for (int sceneNo = a_nSceneNoFrom; sceneNo <= a_nSceneNoTo; ++sceneNo) {
        // The reference is to the shared object, not to the vector's slot, so it would survive the
        // vector's growth. A range whose start exceeds its end makes an empty page.
        TqNovelSerialItem& episode = *SceneItems.emplace_back(std::make_shared<TqNovelSerialItem>());
        episode.nNovelNo = HString::ToAtoi(GetAppData().appValue.strRuvoNovelNo);
        episode.nSerialSeqNo = sceneNo;
    }
}

void MainPageViewSubItem::UpdateItem() {
    if (!NovelSerialItem) return;
    const int sceneNo = NovelSerialItem->nSerialSeqNo;
    const bool owned = GetAppData().user.HasScene(sceneNo);
    TextScene->SetText(NovelSerialItem->Label());
    SprBtn->SetSprite(owned ? kOwnedPicture : kLockedPicture);
    SprCheck->SetActive(owned && GetAppData().game.nSceneNo == sceneNo);
}

void MainPageViewSubItem::OnBtnItem() {
    // A second tap during loading is dropped, so it starts no second load.
    if (!NovelSerialItem || NovelSerialItem->IsLoading()) return;
    const int sceneNo = NovelSerialItem->nSerialSeqNo;
    if (!GetAppData().user.HasScene(sceneNo)) return AppManager::current->BuyScene(sceneNo);

    Dialogs::ShowLoading();
    // The answer names its episode, because by then the pager may have given this tile another.
    NovelSerialItem->InitStoryData(kFirstLine, [episode = std::weak_ptr(NovelSerialItem)](bool a_bResult) {
        OnStartNovelSerialResult(episode.lock(), a_bResult);
    });
}

// Static, so that it works on the episode it is given and cannot pick up the tile's present one.
void MainPageViewSubItem::OnStartNovelSerialResult(const TqNovelSerialItemPtr& a_episode, bool a_bResult) {
    if (!a_bResult || !a_episode) return;
    Dialogs::HideLoading();
    NovelScreens::shared().PushTqGameView(a_episode);
}

void MainPageViewItem::SetItem(std::shared_ptr<MainPageViewDataItem> a_item) {
    if (!a_item) return;
    dataItem = std::move(a_item);
    OnUpdateItem();
}

void MainPageViewItem::OnUpdateItem() {
    for (std::size_t i = 0; i < SubItems.size(); ++i) {
        // With six tiles and four episodes, tiles 4 and 5 lose their episode and are hidden.
        // UpdateItem leaves such a tile's old look alone, which does not matter once it is
        // inactive.
        const bool used = dataItem && i < dataItem->SceneItems.size();
        SubItems[i]->NovelSerialItem = used ? dataItem->SceneItems[i] : nullptr;
        SubItems[i]->UpdateItem();
        SubItems[i]->GetNode().SetActive(used);
    }
}

}  // namespace seoga
