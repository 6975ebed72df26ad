#pragma once

#include <array>

#include "engine/draw/Sprite.h"
#include "engine/ui/Pointer.h"
#include "ui/HView.h"

namespace seoga {

class AppData;
class Image;
class PreviewActor;
class SpriteRenderer;
class Text;
class UIHeroInfo;
struct ItemShopItem;
struct SubStoryInfoItem;

/// The five heroes one at a time: portrait, profile, the two outfits that are bought with gold, worn and taken off, and
/// the side stories that those outfits open. The back key does nothing here. Main thread only.
class UIHero : public HView {
public:
    static inline Current<UIHero> current;
    static constexpr int kOutfitCount = 2;

    /// Heroes count from 0. Redraws everything.
    void SetHero(int a_num);
    void BuyDeress(int a_num);
    void UseDress(int a_num);
    void UnUseDress(int a_num);
    void OnStory1Btn() { PlaySideStory(0); }
    void OnStory2Btn() { PlaySideStory(1); }
    void TouchHero();
    void OnbackBtn();
    void OnPlusBtn();
    /// Opens the info cards on the shown hero's.
    void OnInfoBtn();
    /// Shows object k of the shown hero over his portrait until UnPreviewItem.
    void PreviewItem(int a_nObject);
    void UnPreviewItem();

    bool OnBtnEscape() override { return false; }
    int SelectedHero() const { return n_selectHero; }

private:
    friend Description<UIHero>;

    void OnViewCreate() override;
    void ShowProfile();
    void ShowOutfit(int a_nSlot);
    void PlaySideStory(int a_nSlot);
    /// After a purchase of that hero's outfit: he wears it; if the screen is still there, it offers to share the
    /// outfit and shows it.
    static void OnOutfitOwned(int a_nHero, int a_nSlot, int a_nItemNo);

    AppData* m_appData = nullptr;
    int n_selectHero = 0;
    std::array<std::shared_ptr<const ItemShopItem>, kOutfitCount> currentItems;

    Ref<PreviewActor> Actor;
    std::vector<Ref<Image>> SelectBtns;
    std::vector<Ref<Image>> ItemBtns;
    /// Element h for the first outfit of hero h, h + 5 for his second.
    std::vector<SpritePtr> ItemBtnSprites;
    std::vector<Ref<Node>> BuyBtns;
    std::vector<Ref<Node>> WearBtns;
    std::vector<Ref<Node>> UnWearBtns;
    std::vector<Ref<Node>> StoryBtns;
    Ref<Text> NameText;
    Ref<Text> AgeText;
    Ref<Text> AnswerText;
    Ref<Text> LikeText;
    Ref<Text> CVText;
    Ref<SpriteRenderer> ItemLayer;
    Ref<Image> BG;
    Ref<UIHeroInfo> HeroInfoCards;
};

/// On an outfit button of the hero screen, whose name ends in "_" and the outfit's object number: previews the object
/// while the button is held.
class StoryItem : public PointerHandler {
public:
    void OnPointerDown(Vec2) override;
    void OnPointerUp(Vec2) override;
};

}  // namespace seoga
