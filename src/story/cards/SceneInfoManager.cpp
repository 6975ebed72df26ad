/*
 * Chooses the look of a scene's title card and puts it on the card's images. TitleCardLookFor
 * makes the choice from numbers alone, without touching the card, so the same look also tells
 * through Pictures what can be loaded ahead. SetSceneInfo applies it, and ReleasePictures lets the
 * large pictures go afterwards.
 */
#include "story/cards/SceneInfoManager.h"

#include <fmt/core.h>

#include "data/content/ResManager.h"
#include "engine/draw/Animator.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"

namespace seoga {
namespace {

// The values index TitleImgs, so their order has to match the template's list.
enum TitleArt { kEpisodeArt, kEventArt, kDateArt, kEndingArt, kPrologueArt };

// Turns channels of 0 to 255 into 0 to 1: 102 becomes 0.4. Alpha is fully opaque.
constexpr Color Rgb(int a_r, int a_g, int a_b) {
    return {a_r / 255.0f, a_g / 255.0f, a_b / 255.0f, 1};
}
constexpr Color kSkyShadow = Rgb(102, 170, 255);
constexpr Color kDateShadow = Rgb(252, 204, 231);
constexpr Color kEventShadow = Rgb(214, 200, 254);

constexpr int kPrologue = 1;
constexpr int kEventScene = 12;
constexpr int kEndingScene = 20;
/// The animator's state that shows the card as it stands once it has appeared.
constexpr std::string_view kStill = "Still";

bool IsDate(int a_nScene) {
    return a_nScene == 4 || a_nScene == 9 || a_nScene == 14;
}

SpritePtr Load(const std::string& a_strName) {
    return ResManager::shared().LoadSprite(a_strName, SceneInfoManager::kPictureUseLine)->sprite;
}

}  // namespace

TitleCardLook TitleCardLookFor(int a_nHero, int a_nScene, bool a_bReplay) {
    // A side story looks like an episode, whichever scene it stands for.
    TitleCardLook look{"ep_title_bg", kEpisodeArt, kSkyShadow};
    // Scenes not named here keep the episode look: scene 4 is a date, 12 an event, 20 the ending,
    // and 5 stays an episode.
    if (!a_bReplay) {
        if (a_nScene == kPrologue)
            look = {std::nullopt, kPrologueArt, kSkyShadow, false, false};
        else if (IsDate(a_nScene))
            look = {"date_title_bg", kDateArt, kDateShadow};
        else if (a_nScene == kEventScene)
            look = {"event_title_bg", kEventArt, kEventShadow};
        else if (a_nScene == kEndingScene)
            look = {"ending_title_bg", kEndingArt, kSkyShadow};
    }
    // Comes after the choice by scene because it overrides part of it. The background chosen above
    // stays: scene 4 without a hero keeps the date backdrop under the prologue's title art.
    if (a_nHero <= 0) {
        look.nTitleArt = kPrologueArt;
        look.shadow = kSkyShadow;
        look.bAnimate = look.bShowHero = false;
    } else {
        // Hero 3 gives title_illust03 and date_shadow03.
        look.strHero = fmt::format("title_illust0{}", a_nHero);
        look.strShadow = fmt::format("date_shadow0{}", a_nHero);
    }
    return look;
}

std::vector<std::string> TitleCardLook::Pictures() const {
    std::vector<std::string> names;
    for (const std::optional<std::string>& name : {strBackground, strHero, strShadow})
        if (name) names.push_back(*name);
    return names;
}

DESCRIBE(SceneInfoManager, Component) {
    FIELD(BGImg);
    FIELD(CharaImg);
    FIELD(ShadowImg);
    FIELD(TitleImg);
    FIELD(TitleImgs);
}

void SceneInfoManager::SetSceneInfo(int a_HeroNum, int a_SceneNum, bool isReplay) {
    const TitleCardLook look = TitleCardLookFor(a_HeroNum, a_SceneNum, isReplay);
    if (look.strBackground) BGImg->SetSprite(Load(*look.strBackground));
    // A template with fewer title pictures keeps the one it shows.
    if (look.nTitleArt < std::ssize(TitleImgs)) TitleImg->SetSprite(TitleImgs[look.nTitleArt]);
    ShadowImg->SetColor(look.shadow);
    // The still state has to be played before the animator is switched off; a disabled animator
    // would leave the card as it was before appearing.
    if (const Ref<Animator> animator = GetComponent<Animator>(); animator && !look.bAnimate) {
        animator->Play(kStill);
        animator->SetEnabled(false);
    }

    // Without a hero there is no picture of him to load.
    if (look.strHero) CharaImg->SetSprite(Load(*look.strHero));
    if (look.strShadow) ShadowImg->SetSprite(Load(*look.strShadow));
    CharaImg->GetNode().SetActive(look.bShowHero);
    ShadowImg->GetNode().SetActive(look.bShowHero);
}

void SceneInfoManager::ReleasePictures() {
    for (const Ref<Image>& image : {BGImg, CharaImg, ShadowImg})
        if (image) image->SetSprite(nullptr);
}

}  // namespace seoga
