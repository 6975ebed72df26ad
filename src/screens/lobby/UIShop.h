#pragma once

#include <optional>

#include "engine/draw/Sprite.h"
#include "engine/templates/Template.h"
#include "engine/ui/Pointer.h"

namespace seoga {

class Image;
class SpriteRenderer;

/// The lobby's looping carousel of the heroine's five outfits, beside the scroll view that moves its content. The
/// cell at the centre is the one selected; a held cell lets the heroine try its outfit on. Main thread only.
class UIShop : public PointerHandler {
public:
    /// From 1 to 5.
    int SelectedCell() const;

    /// The messages of the cells' press relays: the heroine wears that cell's outfit while it is held.
    void PreviewItem(int a_nCell);
    void UnPreviewItem();

    bool AcceptsDrag(Vec2 a_vtMoved) const override;
    void OnEndDrag() override { SetIconScale(); }

    /// Signed count of cell widths that the content has moved to the left.
    int currentIndex = 0;

private:
    friend Description<UIShop>;

    /// What the heroine's body showed before a cell was held.
    struct Worn {
        SpritePtr sprite;
        Vec2 vtPosition;
        Vec2 vtScale;
    };

    void OnStart() override { SetShop(); }
    void OnUpdate() override { FollowContent(); }

    void SetShop();
    /// Takes the index from where the content stands, and moves the cells and the selection with it.
    void FollowContent();
    void PlaceCells();
    void PlayAnimation();
    /// The drag's end: the strip shows the cell at the centre, and the content snaps to it.
    void SetIconScale();
    Ref<Image> ButtonOf(int a_nCell) const;

    Template Item;
    Ref<Node> Scroll;
    std::vector<SpritePtr> SelectedSprites;
    std::vector<SpritePtr> NotSelectedSprites;
    /// The outfit on each cell.
    std::vector<SpritePtr> Pictures;
    Ref<SpriteRenderer> Preview;

    std::vector<Ref<Node>> Items;
    std::optional<Worn> originalItem;
};

}  // namespace seoga
