#pragma once

#include <map>

#include "engine/templates/Template.h"
#include "novel/reader/TqActor.h"

namespace seoga {

class HScaleAnimation;
class HTranslateAnimation;
struct TqStoryItem;

/// The picture behind the reader's bars: the background, the figures, and the effects that move them all.
class TqStage : public Component {
public:
    /// Empties the stage for an episode that draws on that table.
    void Init(std::shared_ptr<const TqResourceTable> a_table);

    /// Places and fades in the figures that the line lists, and fades out the others.
    void ShowActors(const TqStoryItem& a_line);
    void RemoveActors();

    /// The background that is on show, or that a running fade leads to; -1 before the first.
    int TargetBG() const { return m_nChangingBGIndex >= 0 ? m_nChangingBGIndex : m_nCurBGIndex; }
    /// Fades the old one out and the new one in, each over the duration; the first fades in over twice that.
    void FadeToBG(int a_nIndex, float a_fDuration);
    void CutToBG(int a_nIndex);
    const SpritePtr& Background() const { return m_sprBG->GetSprite(); }

    void FadeOut(float a_fDuration, std::function<void()> a_cbEnd);
    void OnAniEarthQuake();
    /// Blinks so many times, that many seconds apart, and stays at the end alpha.
    void OnAniFlickeringly(int a_nLoop, float a_fDelay, float a_fEndAlpha);
    void OnAniScale();

private:
    friend Description<TqStage>;

    /// The figure of a value of a line's actor list, made on first use; null when the table has none.
    TqActor* FigureOf(int a_nActor);
    void SetBG(int a_nIndex);
    void OnChangeBGStep01();
    void OnChangeBGStep02() { m_nChangingBGIndex = -1; }

    Ref<HTranslateAnimation> m_aniTransStage;
    Ref<HAlphaAnimation> m_aniAlphaStage;
    Ref<HScaleAnimation> m_aniScaleStage;
    Template m_objTqActor;
    Ref<Node> m_transTqActors;
    Ref<SpriteRenderer> m_sprBG;
    Ref<HAlphaAnimation> m_aniAlphaBG;

    std::shared_ptr<const TqResourceTable> m_table;
    /// Actors and extras, by the value that lines write for them.
    std::map<int, Ref<TqActor>> m_TqActors;
    int m_nCurBGIndex = -1;
    int m_nChangingBGIndex = -1;
    float m_fChangingBGDuration = 0;
};

}  // namespace seoga
