/*
 * Fills two popups from the game's saved state: love bars for the heroes, and the key picture and
 * text of an ending's reward. The bars count heroes from 0, while the reward's nHeroIndex counts
 * from 1.
 */
#include "screens/heroes/HeroPopups.h"

#include <fmt/core.h>

#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/heroes/HeroRules.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

// The five segments are children 5 to 9 of a bar.
constexpr int kFirstSegment = 5;
constexpr int kBackgroundUseLine = 1;

}  // namespace

DESCRIBE(UILovePoint, HPopup) {
    FIELD(LovePointBar);
    FIELD(BG);
    HANDLER(OnBackBtn);
}

void UILovePoint::OnViewCreate() {
    BG->SetSprite(ResManager::shared().LoadSprite("Bg_Love", kBackgroundUseLine)->sprite);
}

int UILovePoint::lovePercent(int n_hero) const {
    const auto record = RecordAt(ResManager::shared().HeroInfoItems(), n_hero);
    // A hero without a record is passed on with a goal of 0.
    return LovePercent(GetAppData().game.GetLovePoint(n_hero), record ? record->nHappyEndPoint : 0);
}

void UILovePoint::ShowLovePoint() {
    for (int hero = 0; hero < std::ssize(LovePointBar); ++hero) {
        const Node& bar = *LovePointBar[hero];
        const int percent = lovePercent(hero);
        const std::array<float, 5> fills = LoveSegmentFills(percent);
        for (int i = 0; i < std::ssize(fills); ++i)
            if (const Ref<Node> segment = bar.Child(kFirstSegment + i))
                if (const Ref<Image> image = segment->GetComponent<Image>()) image->SetFill(fills[i]);
        // The percentage text is looked up from the bar's parent, not among the bar's own
        // children.
        if (const Ref<Text> text = bar.Parent()->Find<Text>("Text")) text->SetText(fmt::format("{}%", percent));
    }
}

void UILovePoint::OnBackBtn() {
    HSuperView::shared().PopPopup(true);
}

DESCRIBE(UIEndingReward, HPopup) {
    FIELD(KeyImage);
    FIELD(KeyImages);
    FIELD(DisText);
    HANDLER(UnShowPopup);
}

void UIEndingReward::SetKeyItem() {
    const int hero = GetAppData().game.nHeroIndex;
    // A number out of range leaves the key picture alone, but the text below is still set.
    if (hero >= 1 && hero <= std::ssize(KeyImages)) {
        KeyImage->SetSprite(KeyImages[hero - 1]);
        // Follows SetSprite, because the native size is that of the sprite now set.
        KeyImage->SetNativeSize();
    }
    DisText->SetText(EndingRewardText(Language::GetString(fmt::format("HERO{}_PROFILE", hero))));
}

}  // namespace seoga
