/*
 * Turns an actor number, a face and a wardrobe into the sprite names of a character's layers.
 * LayersOf sorts out the special numbers first, then names the face, and takes the body from
 * DressHero for heroes or PlayerBodyNo for the heroine. Names flattens the result into one list,
 * faces first, without the empty layers.
 */
#include "story/rules/ActorLayers.h"

#include <algorithm>

#include <fmt/core.h>

namespace seoga {
namespace {

constexpr int kFirstExtra = 1000;
constexpr int kFirstCoupleBody = 4;
constexpr int kLastOutfitBody = 9;

/// The hidden hero's second item has a variant for each mix of his first item and his couple look.
std::string SecondItemSuffix(int a_nActor, const HeroInfo& a_hero) {
    const int first = a_hero.nHeroItem[0];
    if (a_nActor != ActorNo::kHiddenHero || (first != 0 && first != 1)) return "";
    // Runs from 1 to 4: a first item of 1 with a couple look gives 1 + 1 + 2, so "_4"; a first
    // item of 0 without one gives "_1".
    return fmt::format("_{}", 1 + first + (a_hero.nHeroclothe != ItemNo::kNone ? 2 : 0));
}

void DressHero(ActorLayers& a_layers, char a_letter, int a_nActor, const HeroInfo& a_hero) {
    // The item that CoupleLook returns for this hero gives body 1, the number after it body 2;
    // lower numbers are raised to body 0.
    const int body = std::max(0, a_hero.nHeroclothe - ItemNo::CoupleLook(a_nActor - 1) + 1);
    a_layers.strBody = fmt::format("{}_body{}", a_letter, body);
    if (a_hero.nHeroItem[0] == 1)
        a_layers.strItem1 = fmt::format("{}_objet1", a_letter);
    else if (a_nActor == ActorNo::kHiddenHero)
        a_layers.strFront = fmt::format("{}_head0", a_letter);
    if (a_hero.nHeroItem[1] == 1)
        a_layers.strItem2 = fmt::format("{}_objet2{}", a_letter, SecondItemSuffix(a_nActor, a_hero));
}

}  // namespace

std::vector<std::string> ActorLayers::Names() const {
    std::vector<std::string> names = ltFaces;
    names.insert(names.end(), {strBody, strFront, strItem1, strItem2});
    std::erase(names, "");
    return names;
}

int PlayerBodyNo(int a_nPlayerItem) {
    if (a_nPlayerItem == ItemNo::kNone) return 0;
    // Has to come before the couple looks, whose test has no upper bound. The first couple look
    // gives body 4, the next one 5; the first outfit gives body 1.
    if (a_nPlayerItem == ItemNo::kHeroineOutfits.nLast) return kLastOutfitBody;
    if (a_nPlayerItem >= ItemNo::kCoupleLooks.nFirst)
        return a_nPlayerItem - ItemNo::kCoupleLooks.nFirst + kFirstCoupleBody;
    return a_nPlayerItem - ItemNo::kHeroineOutfits.nFirst + 1;
}

std::optional<ActorLayers> LayersOf(int a_nActor, int a_nFace, const Wardrobe& a_wardrobe) {
    if (a_nActor > ActorNo::kExtras.nLast) return std::nullopt;
    ActorLayers layers;
    if (a_nActor < 0) return layers;
    if (ActorNo::kExtras.Contains(a_nActor)) {
        // Actor 1000 gives "extra1" and actor 1008 "extra9".
        layers.strBody = fmt::format("extra{}", a_nActor - kFirstExtra + 1);
        return layers;
    }

    // Actors 0 to 6 get this far, so the letters run from 'a' to 'g'.
    const char letter = char('a' + a_nActor);
    const int faceNo = a_nFace > 0 ? a_nFace : kNeutralFace;
    const std::string face = fmt::format("{}{}", letter, faceNo);
    // Only the neutral face of a lead has blink frames: actor 1 gets "b4_1", "b4_2" and "b4_3",
    // but with face 2 just "b2".
    if (faceNo == kNeutralFace && ActorNo::kLeads.Contains(a_nActor))
        layers.ltFaces = {face + "_1", face + "_2", face + "_3"};
    else
        layers.ltFaces = {face};

    if (ActorNo::kHeroes.Contains(a_nActor)) {
        DressHero(layers, letter, a_nActor, a_wardrobe.heroes[a_nActor - 1]);
    } else {
        const int body = a_nActor == ActorNo::kHeroine ? PlayerBodyNo(a_wardrobe.nPlayerItem) : 0;
        layers.strBody = fmt::format("{}_body{}", letter, body);
    }
    return layers;
}

}  // namespace seoga
