#include "story/cards/PrologProfileManager.h"

#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "story/PreviewActor.h"
#include "story/scene/StoryResources.h"

namespace seoga {
namespace {

constexpr std::string_view kStoryScreen = "UIGame(Clone)";
constexpr int kCardUseLine = 1;

}  // namespace

DESCRIBE(PrologProfileManager, Component) {
    FIELD(BG);
    FIELD(Profile);
    FIELD(Profiles);
    FIELD(Avatar);
    HANDLER(OnCilck);
    HANDLER(Onbtn);
}

void PrologProfileManager::SetAvatar(int a_num) {
    m_appData = &GetAppData();
    const bool known = ActorNo::kHeroes.Contains(a_num) && a_num <= std::ssize(Profiles);
    // Without a hero the card keeps its own backdrop, and shows no empty profile.
    Profile->GetNode().SetActive(known);
    if (!known) return;
    BG->SetSprite(ResManager::shared().LoadSprite(StoryResources::ProfileBackground(a_num), kCardUseLine)->sprite);
    Profile->SetSprite(Profiles[a_num - 1]);
    // As the prologue meets him: in uniform, and nothing he may be given later.
    Avatar->SetAvatar(a_num, kNeutralFace, Wardrobe{});
}

void PrologProfileManager::Onbtn() {
    if (!isDelete) return;
    Scene::SendMessage(kStoryScreen, "ShowNext");
    GetNode().Destroy();
}

}  // namespace seoga
