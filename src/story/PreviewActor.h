#pragma once

#include "engine/draw/Graphic.h"
#include "story/rules/ActorLayers.h"

namespace seoga {

class HFrameAnimation;

/// Draws one character of the story from its layers, at 100 pixels to a unit, in what the main save slot wears.
/// Include the template story/PreviewActor. Main thread only, but for PrepareAvatar.
class PreviewActor : public Component {
public:
    /// Actors and faces are those of LayersOf. A negative actor empties every layer; any other changes nothing while
    /// the node is switched off.
    void SetAvatar(int a_num, int a_face = kNeutralFace);
    /// The same in other clothes, for trying something on.
    void SetAvatar(int a_num, int a_face, const Wardrobe& a_wardrobe);
    /// Empties every layer, also while the node is switched off.
    void Clear() { Show({}); }

    /// Starts loading what SetAvatar will ask for, to be kept up to that line; the blink's pictures are kept whatever
    /// the cache's budget. Any thread.
    static void PrepareAvatar(int a_num, int a_face, int a_nUseLine, const Wardrobe& a_wardrobe);

private:
    friend Description<PreviewActor>;

    void Show(const ActorLayers& a_layers);

    Ref<SpriteRenderer> body;
    Ref<SpriteRenderer> face;
    Ref<SpriteRenderer> front;
    Ref<SpriteRenderer> item1sprite;
    Ref<SpriteRenderer> item2sprite;
    Ref<HFrameAnimation> m_blink;
};

}  // namespace seoga
