#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace seoga {

class Image;

/// How the title card of a scene looks.
struct TitleCardLook {
    /// None keeps the card's own.
    std::optional<std::string> strBackground;
    /// Into the card's title art: 0 an episode, 1 an event, 2 a date, 3 an ending, 4 the prologue.
    int nTitleArt = 0;
    Color shadow;
    bool bAnimate = true;
    /// The hero and his shadow.
    bool bShowHero = true;
    /// None without a hero; loaded also when hidden.
    std::optional<std::string> strHero;
    std::optional<std::string> strShadow;

    /// The pictures that the card loads.
    std::vector<std::string> Pictures() const;
};

/// Heroes count from 1; none yet is 0 or below. A replay is a side story.
TitleCardLook TitleCardLookFor(int a_nHero, int a_nScene, bool a_bReplay);

/// The card that names a scene while it loads: a backdrop by kind of scene, the hero with a coloured shadow, and a
/// frame for the story screen's texts. Main thread only.
class SceneInfoManager : public Component {
public:
    /// The catalogue keeps the card's pictures up to this line, and counts them against its sprite budget meanwhile.
    static constexpr int kPictureUseLine = 1;

    void SetSceneInfo(int a_HeroNum, int a_SceneNum, bool isReplay);
    /// Lets go of the scene's large pictures once the card has left for good, so that they hold no memory while the
    /// scene plays. The title art, which is small and the template's own, stays.
    void ReleasePictures();

private:
    friend Description<SceneInfoManager>;

    Ref<Image> BGImg;
    Ref<Image> CharaImg;
    Ref<Image> ShadowImg;
    Ref<Image> TitleImg;
    /// An episode, an event, a date, an ending and the prologue.
    std::vector<SpritePtr> TitleImgs;
};

}  // namespace seoga
