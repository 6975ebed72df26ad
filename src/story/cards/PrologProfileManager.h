#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace seoga {

class AppData;
class Image;
class PreviewActor;

/// The prologue's card that introduces one hero: his backdrop, himself in uniform, blinking, and his profile. Its
/// button goes on with the story once the card has finished appearing, and removes the card. Main thread only.
class PrologProfileManager : public Component {
public:
    /// Heroes count from 1. For any other number the card shows its own backdrop alone.
    void SetAvatar(int a_num);
    /// The card has appeared: the button may now go on.
    void OnCilck() { isDelete = true; }
    void Onbtn();

    bool isDelete = false;

private:
    friend Description<PrologProfileManager>;

    Ref<Image> BG;
    Ref<Image> Profile;
    /// One a hero.
    std::vector<SpritePtr> Profiles;
    /// The hero's body, face and, for the fifth, his hairpin.
    Ref<PreviewActor> Avatar;
    AppData* m_appData = nullptr;
};

}  // namespace seoga
