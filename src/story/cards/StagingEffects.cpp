/*
 * Stages the prologue's opening text, the scene-title animation and a viewer of particle effects,
 * in three components that do not use one another. The first types its lines in one routine and
 * then destroys its node. The second answers the animation's events and tells the story screen by
 * message when it has ended. The third steps through a list with a shared index.
 */
#include "story/cards/StagingEffects.h"

#include "data/sound/SoundManager.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Text.h"
#include "story/rules/ActorLayers.h"
#include "story/scene/StoryManager.h"
#include "story/scene/StoryScene.h"

namespace seoga {
namespace {

constexpr std::string_view kStoryScreen = "UIGame(Clone)";
constexpr float kCharacterSeconds = 0.1f;
constexpr float kPauseSeconds = 0.5f;
/// Over every part of the story screen.
constexpr int kParticleOrder = 902;
constexpr float kParticleSeconds = 4;
/// These rain or fall from above the screen.
constexpr int kFallingParticles[] = {3, 7, 8};
constexpr float kFallingRise = 3;

}  // namespace

DESCRIBE(StrartEffectmanager, Component) {
    FIELD(speed);
    FIELD(TextObj);
    OPTIONAL_FIELD(m_Dialog);
}

void StrartEffectmanager::OnStart() {
    // Lines given by the template win; the prologue is loaded only when there are none.
    if (m_Dialog.empty()) m_Dialog = PrologueTexts();
    StartRoutine(Typing());
}

std::vector<std::string> StrartEffectmanager::PrologueTexts() {
    const std::shared_ptr<const StoryScene> prologue =
        StoryManager::LoadStory(StoryManager::kPrologue, ActorNo::kHeroine);
    // Without the prologue nothing is typed, and the node removes itself after the first wait.
    if (!prologue) return {};
    return LensFlareTexts([&](int a_nLine) { return prologue->Get(a_nLine); });
}

Routine StrartEffectmanager::Typing() {
    co_await Seconds(speed);
    for (const std::string& text : m_Dialog) {
        // Laid out whole and shown a character at a time, so that no word jumps to the next line while it is typed.
        TextObj->SetText(text);
        // Counted after SetText, since the count belongs to the text that is laid out now.
        const int count = TextObj->CharacterCount();
        for (int shown = 1; shown <= count; ++shown) {
            TextObj->Reveal(shown);
            // A line of 20 characters takes 2 s to type, and the pause after it makes 2.5 s.
            co_await Seconds(kCharacterSeconds);
        }
        co_await Seconds(kPauseSeconds);
        TextObj->SetText("");
    }
    GetNode().Destroy();
}

DESCRIBE(DoorEvent, Component) {
    FIELD(ObjParticale);
    HANDLER(OnPlayIntroSound);
    HANDLER(OnBatParticle);
    HANDLER(OnAnimationEnd);
}

void DoorEvent::OnPlayIntroSound() {
    if (SoundManager::current) SoundManager::current->PlayIntroSound(nullptr);
}

void DoorEvent::OnBatParticle() {
    // The burst goes under the parent, as a sibling of this node; a node without a parent takes it
    // itself.
    Node* parent = GetNode().Parent() ? GetNode().Parent().Get() : &GetNode();
    const Ref<Node> burst = ObjParticale.Instantiate(parent);
    if (!burst) return;
    // Inactive children are included because the burst may still be switched off here. The order
    // is set before it is switched on, so that no particle is drawn beneath the interface.
    for (const Ref<ParticleSystem>& particles : burst->GetComponentsInChildren<ParticleSystem>(Include::Inactive))
        particles->SetSorting(SortingLayer::UI, kParticleOrder);
    burst->SetActive(true);
}

void DoorEvent::OnAnimationEnd() {
    Scene::SendMessage(kStoryScreen, "OnAnimationEnd");
}

DESCRIBE(ParticleManager, Component) {
    FIELD(Particles);
    FIELD(Position);
    FIELD(Index);
    HANDLER(PlayParticle);
    HANDLER(Pre);
    HANDLER(Next);
}

void ParticleManager::PlayParticle(int num) {
    if (num < 0 || num >= std::ssize(Particles)) return;
    const Ref<Node> particles = Particles[num].Instantiate(&GetNode());
    if (!particles) return;
    Vec2 place = Position->WorldPosition();
    // Effects 3, 7 and 8 start 3 units above the marked place.
    if (std::ranges::find(kFallingParticles, num) != std::end(kFallingParticles)) place.y += kFallingRise;
    particles->SetWorldPosition(place);
    particles->DestroyAfter(kParticleSeconds);
}

void ParticleManager::Pre() {
    // Index moves only when there is an effect to go to, so it stops at 0 here and at the last
    // effect in Next.
    if (Index > 0) PlayParticle(--Index);
}

void ParticleManager::Next() {
    // The signed size matters for an empty list: 0 < -1 is false, where an unsigned size would
    // wrap round to a huge number.
    if (Index < std::ssize(Particles) - 1) PlayParticle(++Index);
}

}  // namespace seoga
