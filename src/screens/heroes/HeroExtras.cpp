#include "screens/heroes/HeroExtras.h"

#include "data/content/ResLoader.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "ui/animation/HScaleAnimation.h"
#include "ui/animation/HTranslateAnimation.h"

namespace seoga {
namespace {

constexpr std::string_view kDoor = "Door";
constexpr float kHopSeconds = 0.25f;
constexpr float kHopHeight = 0.5f;
constexpr float kShadowShrunk = 0.8f;

}  // namespace

DESCRIBE(UIHeroInfo, Component) {
    FIELD(SpriteActor5Info);
    HANDLER(ShowInfoPopup);
    HANDLER(UnShowInfoPopup);
    HANDLER(OnPreBtn);
    HANDLER(OnNextBtn);
}

void UIHeroInfo::ShowInfoPopup(int n_hero) {
    if (n_hero < 0 || n_hero >= std::ssize(SpriteActor5Info)) return;
    n_index = n_hero;
    if (const Ref<Image> card = GetNode().Find<Image>("Image")) card->SetSprite(SpriteActor5Info[n_hero]);
}

void UIHeroInfo::UnShowInfoPopup() {
    GetNode().SetActive(false);
    if (const Ref<Node> parent = GetNode().Parent(); parent && parent->Name().find(kDoor) != std::string::npos)
        parent->Destroy();
}

void UIHeroInfo::OnPreBtn() {
    if (n_index > 0) ShowInfoPopup(n_index - 1);
}

void UIHeroInfo::OnNextBtn() {
    if (n_index < std::ssize(SpriteActor5Info) - 1) ShowInfoPopup(n_index + 1);
}

DESCRIBE(DicePlayer, Component) {
    FIELD(AniTransPlayer);
    FIELD(AniScaleShadow);
    HANDLER(JumpAnimation);
}

void DicePlayer::JumpAnimation() {
    AniScaleShadow->AddScaleAnimation(1, 1, kShadowShrunk, kHopSeconds);
    AniScaleShadow->AddScaleAnimation(kShadowShrunk, kShadowShrunk, 1, kHopSeconds);
    AniTransPlayer->AddGotoAnimation(0, kHopHeight, kHopSeconds, true);
    AniTransPlayer->AddGotoAnimation(0, 0, kHopSeconds, true);
}

DESCRIBE(EventCardPageItem, HScrollListItem) {
    FIELD(resLoader);
}

void EventCardPageItem::OnUpdateItem(const ListData& a_item) {
    if (const auto url = a_item.As<std::string>()) SetItem(*url);
}

void EventCardPageItem::SetItem(const std::string& a_item) {
    if (a_item.empty()) return;
    m_strCardUrl = a_item;
    resLoader->ResourceUrl = {m_strCardUrl};
    resLoader->LoadImage();
}

}  // namespace seoga
