#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "ui/lists/HScrollListItem.h"

namespace seoga {

class HScaleAnimation;
class HTranslateAnimation;
class Image;
class ResLoader;

/// A pager of the heroes' info cards, shown over the screen that holds it. Its child "Image" shows the card.
class UIHeroInfo : public Component {
public:
    /// Cards count from 0, one a hero.
    void ShowInfoPopup(int n_hero);
    /// Hides it; inside a node named with "Door", closes that whole node.
    void UnShowInfoPopup();
    void OnPreBtn();
    void OnNextBtn();

    int Index() const { return n_index; }

private:
    friend Description<UIHeroInfo>;

    std::vector<SpritePtr> SpriteActor5Info;
    int n_index = 0;
};

/// A piece of a dice board, which hops once a throw.
class DicePlayer : public Component {
public:
    void JumpAnimation();

private:
    friend Description<DicePlayer>;

    Ref<HTranslateAnimation> AniTransPlayer;
    Ref<HScaleAnimation> AniScaleShadow;
};

/// One picture of an event-card pager, from the address that the pager binds to it.
class EventCardPageItem : public HScrollListItem {
public:
    void SetItem(const std::string& a_item);

private:
    friend Description<EventCardPageItem>;

    void OnUpdateItem(const ListData& a_item) override;

    Ref<ResLoader> resLoader;
    std::string m_strCardUrl;
};

}  // namespace seoga
