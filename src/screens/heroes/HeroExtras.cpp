/*
 * Pages through a list of card sprites; ShowInfoPopup checks the index for both arrow handlers and
 * stores it.
 */
#include "screens/heroes/HeroExtras.h"

#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"

namespace seoga {
namespace {

constexpr std::string_view kDoor = "Door";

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
    // Without such a parent the node is only hidden, and can be made active again.
    if (const Ref<Node> parent = GetNode().Parent(); parent && parent->Name().find(kDoor) != std::string::npos)
        parent->Destroy();
}

void UIHeroInfo::OnPreBtn() {
    if (n_index > 0) ShowInfoPopup(n_index - 1);
}

void UIHeroInfo::OnNextBtn() {
    // std::ssize is signed: an empty list gives -1 and the test fails, where an unsigned size
    // would wrap round.
    if (n_index < std::ssize(SpriteActor5Info) - 1) ShowInfoPopup(n_index + 1);
}

}  // namespace seoga
