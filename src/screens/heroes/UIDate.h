#pragma once

#include <array>

#include "data/content/LoadItem.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Pointer.h"
#include "ui/HView.h"

namespace seoga {

class AppData;
class Image;
class PreviewActor;
class SpriteRenderer;
struct ItemShopItem;

/// Each hero's couple look, bought with gold, worn by him and the heroine together and previewed while its button is
/// held, and the three dates of his route that can be played again. Selecting a hero selects him in the save slot.
/// The back key does nothing here. Main thread only.
class UIDate : public HView {
public:
    static inline Current<UIDate> current;
    static constexpr int kDateCount = 3;
    /// The scenes that the dates play again.
    static constexpr std::array<int, kDateCount> kDateScenes{4, 9, 14};

    /// Heroes count from 0. Redraws everything.
    void SetHero(int a_num);
    void BuyDeress();
    void UseDress();
    void UnUseDress();
    void OnDate1Btn() { PlayDate(0); }
    void OnDate2Btn() { PlayDate(1); }
    void OnDate3Btn() { PlayDate(2); }
    void OnbackBtn();
    void OnPlusBtn();
    /// Shows both in the couple look until UnPreviewItem.
    void PreviewItem();
    void UnPreviewItem();

    bool OnBtnEscape() override { return false; }
    int SelectedHero() const { return n_selectHero; }

private:
    friend Description<UIDate>;

    void OnViewCreate() override;
    void OnStart() override { SetHero(0); }
    void PlayDate(int a_nDate);
    /// After a purchase of that hero's couple look: both wear it; the screen, if still there, offers to share it.
    static void OnCoupleLookOwned(int a_nHero, int a_nItemNo);
    static void Wear(int a_nHero, bool a_bWear);

    AppData* m_appData = nullptr;
    int n_selectHero = 0;
    std::shared_ptr<const ItemShopItem> currentItem;
    /// What the previews showed before the couple look.
    std::array<SpritePtr, 2> originalItem;
    std::array<Vec2, 2> originalPosition{};

    Ref<PreviewActor> Actor1;
    Ref<PreviewActor> Actor2;
    std::vector<Ref<Image>> SelectBtns;
    Ref<Image> CoupleBtn;
    /// One a hero.
    std::vector<SpritePtr> CoupleSprites;
    Ref<Node> BuyBtn;
    Ref<Node> WearBtn;
    Ref<Node> UnWearBtn;
    std::vector<Ref<Node>> DateBtns;
    /// Element 0 over the heroine, 1 over the hero: their bodies.
    std::vector<Ref<SpriteRenderer>> Previews;
    Ref<Image> BG;
};

/// On the date screen's couple-look button: previews the look while it is held.
class CoupleItem : public PointerHandler {
public:
    void OnPointerDown(Vec2) override;
    void OnPointerUp(Vec2) override;
};

}  // namespace seoga
