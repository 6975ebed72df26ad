#pragma once

#include "engine/draw/Sprite.h"
#include "ui/HView.h"

namespace seoga {

class Image;
class Text;

/// Each hero's love points as a share of what his happy ending needs, read once when it opens.
class UILovePoint : public HPopup {
public:
    static inline Current<UILovePoint> current;

    void ShowLovePoint();
    /// Heroes count from 0.
    int lovePercent(int n_hero) const;
    void OnBackBtn();

private:
    friend Description<UILovePoint>;

    void OnViewCreate() override;
    void OnStart() override { ShowLovePoint(); }

    /// One bar a hero: children 5 to 9 are its segments, and its parent has the "Text" of the percentage.
    std::vector<Ref<Node>> LovePointBar;
    Ref<Image> BG;
};

/// The keepsake that a route finished with enough love gives: that of the main save slot's hero.
class UIEndingReward : public HPopup {
public:
    static inline Current<UIEndingReward> current;

    void SetKeyItem();
    void UnShowPopup() { Close(); }
    bool OnBtnEscape() override { return AllowBackBtn; }

    bool AllowBackBtn = true;

private:
    friend Description<UIEndingReward>;

    void OnStart() override { SetKeyItem(); }

    Ref<Image> KeyImage;
    /// In hero order.
    std::vector<SpritePtr> KeyImages;
    Ref<Text> DisText;
};

}  // namespace seoga
