#pragma once

#include "engine/draw/Graphic.h"
#include "novel/tables/TqResourceTable.h"

namespace seoga {

class HAlphaAnimation;

/// A figure on the reader's stage: an actor's body, face and accessory, or an extra's one picture.
class TqActor : public Component {
public:
    /// One of these two is called once, after the instantiation.
    void DressAsActor(std::shared_ptr<const TqActorItem> a_actorItem);
    void DressAsExtra(const TqPreDataItem& a_row);

    /// A face that the actor lacks leaves the one on show.
    void SetFace(int a_nFace);
    void SetSpriteOrder(int a_nIndex);

    /// Fades in a figure that is hidden or on its way out.
    void Show(float a_fDuration);
    /// Fades out a figure that is on show, and then switches it off.
    void Hide(float a_fDuration);

private:
    friend Description<TqActor>;

    void FadeIn(float a_fDuration);
    void FadeOut(float a_fDuration);
    void OnFadeOutEnd() { GetNode().SetActive(false); }

    std::shared_ptr<const TqActorItem> actorItem;
    TqPreDataItemPtr m_face;
    Ref<SpriteRenderer> SprRenFace;
    Ref<SpriteRenderer> SprRenBody;
    Ref<SpriteRenderer> SprRenAcc;
    Ref<HAlphaAnimation> m_aniAlpha;
    bool m_bLeaving = false;
};

}  // namespace seoga
