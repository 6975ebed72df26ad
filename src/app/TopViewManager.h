#pragma once

#include "ui/HView.h"

namespace seoga {

class Text;

/// The top bar of the story game's screens: a back button, the user's gold and a way to the gold shop.
class TopViewManager : public HView {
public:
    void RepreshGold();
    /// Pops the top view, unless the story screen is on show.
    void OnBakcBtn();
    void OnPlusBtn();

private:
    friend Description<TopViewManager>;

    /// Gold can change under any popup, so the bar keeps watching it.
    void OnUpdate() override { RepreshGold(); }

    Ref<Text> GoldText;
};

}  // namespace seoga
