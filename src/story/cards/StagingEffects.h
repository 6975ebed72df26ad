#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/templates/Template.h"

namespace seoga {

class Text;

/// The prologue's lines that the lens-flare intro types: the texts of lines 1, 2, ... as long as each line exists and
/// its command asks for the lens flare. a_lineAt(n) gives a pointer to line n with strDevComment and strDialog, or
/// null.
template <class LineAt>
std::vector<std::string> LensFlareTexts(LineAt a_lineAt) {
    constexpr std::string_view kLensFlare = "렌즈 플레어 효과";
    std::vector<std::string> texts;
    for (int line = 1;; ++line) {
        const auto item = a_lineAt(line);
        if (!item || item->strDevComment.find(kLensFlare) == std::string::npos) return texts;
        texts.push_back(item->strDialog);
    }
}

/// The prologue's opening: a lens flare over the city while its first lines are typed one after another, as they
/// stand. Removes itself half a second after the last. Main thread only.
class StrartEffectmanager : public Component {
public:
    /// Seconds before the typing starts.
    float speed = 2;

private:
    friend Description<StrartEffectmanager>;

    void OnStart() override;
    Routine Typing();
    /// The texts of the prologue's marked lines, from the loaded bundles.
    static std::vector<std::string> PrologueTexts();

    Ref<Text> TextObj;
    /// Made on the first frame, unless the template gives them.
    std::vector<std::string> m_Dialog;
};

/// The events of the scene-title animation: its sound, its burst of particles and its end.
class DoorEvent : public Component {
public:
    void OnPlayIntroSound();
    /// Adds the particles next to the animation, over the story's interface.
    void OnBatParticle();
    /// Lets the story screen go on.
    void OnAnimationEnd();

private:
    friend Description<DoorEvent>;

    Template ObjParticale;
};

/// Plays the story's particle effects one at a time, for looking at them.
class ParticleManager : public Component {
public:
    /// Each lives 4 s. An index outside the list does nothing.
    void PlayParticle(int num);
    void Pre();
    void Next();

    int Index = 0;

private:
    friend Description<ParticleManager>;

    void OnStart() override { PlayParticle(0); }

    std::vector<Template> Particles;
    Ref<Node> Position;
};

}  // namespace seoga
