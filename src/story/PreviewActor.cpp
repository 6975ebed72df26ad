/*
 * Turns an actor and a face into pictures on sprite layers. LayersOf names the pictures, Show
 * hands each name to ShowLayer and all the face's pictures to the blink, and PrepareAvatar starts
 * loading the same names beforehand.
 */
#include "story/PreviewActor.h"

#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Describe.h"
#include "ui/animation/HFrameAnimation.h"

namespace seoga {
namespace {

/// Cached until a story moves past its first line.
constexpr int kLayerUseLine = 1;

LoadSpriteItemPtr Load(std::string_view a_strName) {
    return ResManager::shared().LoadSprite(a_strName, kLayerUseLine);
}

void ShowLayer(SpriteRenderer& a_layer, std::string_view a_strName) {
    // An actor without this layer must clear it, or the picture of the one shown before would
    // stay.
    if (a_strName.empty()) return a_layer.SetSprite(nullptr);
    const LoadSpriteItemPtr picture = Load(a_strName);
    a_layer.SetSprite(picture->sprite);
    // Positions are given in pixels and the node wants units: at 100 pixels to a unit, 250 becomes
    // 2.5.
    a_layer.GetNode().SetLocalPosition(picture->rcPos.Min() / kPixelsPerUnit);
    a_layer.GetNode().SetLocalScale(GetAppData().appValue.fSprRenScaleActor());
}

/// One blink and the long rest after it; nothing for a face of one picture.
std::vector<SpritePtr> BlinkFrames(const std::vector<std::string>& a_ltFaces) {
    constexpr std::size_t kFrameCount = 50;
    // The blink needs three pictures; with one or two the list is empty, and the indexes below
    // would not all exist.
    if (a_ltFaces.size() < 3) return {};
    // Fifty frames show pictures 0, 1, 2, 2, 1 and then 0 again for frames 5 to 49, so the face
    // rests for most of the loop.
    std::vector<SpritePtr> frames(kFrameCount, Load(a_ltFaces[0])->sprite);
    frames[1] = frames[4] = Load(a_ltFaces[1])->sprite;
    frames[2] = frames[3] = Load(a_ltFaces[2])->sprite;
    return frames;
}

}  // namespace

DESCRIBE(PreviewActor, Component) {
    FIELD(body);
    FIELD(face);
    FIELD(front);
    FIELD(item1sprite);
    FIELD(item2sprite);
    FIELD(m_blink);
}

void PreviewActor::SetAvatar(int a_num, int a_face) {
    SetAvatar(a_num, a_face, Wardrobe::Of(GetAppData().game));
}

void PreviewActor::SetAvatar(int a_num, int a_face, const Wardrobe& a_wardrobe) {
    if (a_num < 0) return Clear();
    const std::optional<ActorLayers> layers = LayersOf(a_num, a_face, a_wardrobe);
    // Without layers for these numbers the old picture stays.
    if (layers && GetNode().IsActive()) Show(*layers);
}

void PreviewActor::Show(const ActorLayers& a_layers) {
    ShowLayer(*body, a_layers.strBody);
    ShowLayer(*face, a_layers.ltFaces.empty() ? "" : a_layers.ltFaces.front());
    ShowLayer(*front, a_layers.strFront);
    front->SetColor({});
    ShowLayer(*item1sprite, a_layers.strItem1);
    ShowLayer(*item2sprite, a_layers.strItem2);
    // Set on each call, also with an empty list, so that the last actor's blink does not run on
    // over a new face.
    m_blink->SetSprite(BlinkFrames(a_layers.ltFaces));
}

void PreviewActor::PrepareAvatar(int a_num, int a_face, int a_nUseLine, const Wardrobe& a_wardrobe) {
    const std::optional<ActorLayers> layers = LayersOf(a_num, a_face, a_wardrobe);
    if (!layers) return;
    ResManager& resManager = ResManager::shared();
    for (const std::string& name : layers->Names()) resManager.PrepareSprite(name, nullptr, {}, 0, a_nUseLine);
    // A blink is small and always wanted, so it is loaded even when the cache has no room for that line.
    if (layers->ltFaces.size() > 1)
        for (const std::string& name : layers->ltFaces) resManager.PrepareSprite(name, nullptr, {}, 0, UseLine::kNow);
}

}  // namespace seoga
