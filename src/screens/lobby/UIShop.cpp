/*
 * Shows the outfits as an endless row of five cells and lets one be tried on while its cell is
 * held. SetShop builds the cells; as the content moves, FollowContent derives currentIndex from
 * its position, moves the cells round the centre and animates the change. SetIconScale settles the
 * row on a whole cell and tells the lobby which outfit that is. Trying on swaps the picture of the
 * Preview image and keeps the old look in originalItem until UnPreviewItem puts it back.
 */
#include "screens/lobby/UIShop.h"

#include <cmath>

#include <fmt/core.h>

#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "screens/lobby/LobbyRules.h"
#include "ui/animation/HScaleAnimation.h"

namespace seoga {
namespace {

// The lobby is addressed by this name in SetIconScale, so it has to match the name of its node in
// the scene.
constexpr std::string_view kLobby = "UILobby(Clone)";
constexpr float kSelectedScale = 1;
constexpr float kOtherScale = 0.8f;
constexpr float kScaleSeconds = 0.1f;
/// Kept like the heroine's own layers, so that holding a cell again loads nothing.
constexpr int kTryOnUseLine = 1;

SpritePtr SpriteAt(const std::vector<SpritePtr>& a_ltSprites, int a_nCell) {
    // Cells count from 1 and the list from 0; a cell without a picture gets null.
    return 1 <= a_nCell && a_nCell <= std::ssize(a_ltSprites) ? a_ltSprites[a_nCell - 1] : nullptr;
}

}  // namespace

DESCRIBE(UIShop, PointerHandler) {
    FIELD(Item);
    FIELD(Scroll);
    FIELD(SelectedSprites);
    FIELD(NotSelectedSprites);
    FIELD(Pictures);
    FIELD(Preview);
    HANDLER(PreviewItem);
    HANDLER(UnPreviewItem);
}

int UIShop::SelectedCell() const {
    return LobbyRules::CentredCell(currentIndex);
}

bool UIShop::AcceptsDrag(Vec2 a_vtMoved) const {
    // Takes a drag that is more sideways than upright. A tie, such as 10 by 10, is refused.
    return std::abs(a_vtMoved.x) > std::abs(a_vtMoved.y);
}

void UIShop::SetShop() {
    const RecordList<ItemShopItem>& dresses = ResManager::shared().DressShopItems();
    for (int cell = 1; cell <= LobbyRules::kOutfitCount; ++cell) {
        const Ref<Node> item = Item.Instantiate(Scroll.Get());
        if (!item) return;
        item->SetName(fmt::format("ShopItem_{}", cell));
        item->SetLocalScale(1);
        // An outfit that the catalogue lacks keeps an empty, locked cell.
        const bool has = LobbyRules::HasOutfit(dresses, cell);
        const Ref<Image> picture = item->Find<Image>("Button/Picture");
        picture->SetSprite(SpriteAt(Pictures, cell));
        picture->GetNode().SetActive(has);
        item->Find("Button/Lock")->SetActive(!has);
        // Added in cell order, because the other methods take Items[cell - 1] for that cell. A
        // second call would add five more and break this.
        Items.push_back(item);
    }
    PlaceCells();
    for (int cell = 1; cell <= std::ssize(Items); ++cell) {
        const bool selected = cell == SelectedCell();
        // The first look is set directly, without the animation that later changes get.
        ButtonOf(cell)->GetNode().SetLocalScale(selected ? kSelectedScale : kOtherScale);
        ButtonOf(cell)->SetSprite(SpriteAt(selected ? SelectedSprites : NotSelectedSprites, cell));
    }
}

void UIShop::FollowContent() {
    const int index = LobbyRules::IndexAt(Scroll->LocalPosition().x);
    // Leaves while the same cell stays nearest the centre, so small movements do not start the
    // scaling over.
    if (index == currentIndex) return;
    currentIndex = index;
    PlaceCells();
    PlayAnimation();
}

void UIShop::PlaceCells() {
    for (int cell = 1; cell <= std::ssize(Items); ++cell)
        Items[cell - 1]->SetLocalPosition(
            {LobbyRules::kCellSpacing * float(LobbyRules::CellSlot(cell, currentIndex)), 0});
}

void UIShop::PlayAnimation() {
    for (int cell = 1; cell <= std::ssize(Items); ++cell) {
        const Ref<Image> button = ButtonOf(cell);
        const bool selected = cell == SelectedCell();
        const float scale = selected ? kSelectedScale : kOtherScale;
        // Cells already at their target size are left alone: going from cell 1 to cell 2 shrinks
        // the first, grows the second and skips the other three.
        if (button->GetNode().LocalScale().x != scale)
            button->GetComponent<HScaleAnimation>()->ScaleAnimation(
                selected ? kOtherScale : kSelectedScale, selected ? kOtherScale : kSelectedScale, scale, kScaleSeconds);
        button->SetSprite(SpriteAt(selected ? SelectedSprites : NotSelectedSprites, cell));
    }
}

void UIShop::SetIconScale() {
    // Comes first, as the message and the final position below both use the index it brings up to
    // date. Content let go at -400 gives index 2, so the lobby is told cell 3 and the row settles
    // at -440.
    FollowContent();
    Scene::SendMessage(kLobby, "SetItem", SelectedCell());
    Scroll->SetLocalPosition({float(currentIndex) * -LobbyRules::kCellSpacing, Scroll->LocalPosition().y});
}

Ref<Image> UIShop::ButtonOf(int a_nCell) const {
    return Items[a_nCell - 1]->Find<Image>("Button");
}

void UIShop::PreviewItem(int a_nCell) {
    const std::optional<int> body = LobbyRules::TryOnBodyNo(a_nCell);
    // A number outside 1 to 5 and an outfit without a record change nothing on the heroine.
    if (!body || !LobbyRules::HasOutfit(ResManager::shared().DressShopItems(), a_nCell)) return;

    Node& preview = Preview->GetNode();
    preview.SetActive(true);
    const LoadSpriteItemPtr entry = ResManager::shared().LoadSprite(fmt::format("a_body{}", *body), kTryOnUseLine);
    // Must come before the picture is replaced, and is done once per try-on: trying a second
    // outfit before the first is taken off would otherwise save the first as her real look.
    if (!originalItem) originalItem = Worn{Preview->GetSprite(), preview.LocalPosition(), preview.LocalScale()};
    Preview->SetSprite(entry->sprite);
    preview.SetLocalScale(GetAppData().appValue.fSprRenScaleActor());
    // The position comes with the picture in pixels and is converted to the scene's units.
    preview.SetLocalPosition(entry->rcPos.Min() / kPixelsPerUnit);
}

void UIShop::UnPreviewItem() {
    if (!originalItem) return;
    Preview->SetSprite(originalItem->sprite);
    Preview->GetNode().SetLocalPosition(originalItem->vtPosition);
    Preview->GetNode().SetLocalScale(originalItem->vtScale);
    // Emptied so that the next try-on saves her look afresh; otherwise an outfit put on in between
    // would be lost from the preview. It also makes a repeated call do nothing.
    originalItem.reset();
}

}  // namespace seoga
