#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace seoga {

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

}  // namespace seoga
