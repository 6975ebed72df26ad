/*
 * Puts a line's figures, background and stage-wide effects on show. Init hands over the table that
 * the lookups use, so it has to come before figures or backgrounds are asked for. Figures are
 * created on first need, kept in m_TqActors by their number, and from then on only faded or
 * switched off. A background change is a chain of fades that passes its target and duration on
 * through members, while the effects use the stage's own animations.
 */
#include "novel/reader/TqStage.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/templates/Describe.h"
#include "novel/NovelRules.h"
#include "novel/reader/TqPictures.h"
#include "novel/tables/TqLineTable.h"
#include "ui/animation/HAlphaAnimation.h"
#include "ui/animation/HScaleAnimation.h"
#include "ui/animation/HTranslateAnimation.h"

namespace seoga {
namespace {

constexpr float kActorFadeSeconds = 0.3f;
constexpr float kBlinkSeconds = 0.01f;
constexpr float kShakeMoveSeconds = 0.12f;
/// In world units; they add up to nothing.
const Vec2 kShakeMoves[] = {{-0.1f, -0.5f}, {0, 1},  {0, -1},    {0.2f, 1},    {0, -1},
                            {0, 1},         {0, -1}, {-0.2f, 1}, {0.1f, -0.5f}};

}  // namespace

DESCRIBE(TqStage, Component) {
    FIELD(m_aniTransStage);
    FIELD(m_aniAlphaStage);
    FIELD(m_aniScaleStage);
    FIELD(m_objTqActor);
    FIELD(m_transTqActors);
    FIELD(m_sprBG);
    FIELD(m_aniAlphaBG);
}

void TqStage::Init(std::shared_ptr<const TqResourceTable> a_table) {
    m_table = std::move(a_table);
    // The map points at these children, so both are emptied together; a kept entry would refer to
    // a destroyed figure.
    m_transTqActors->DestroyChildren();
    m_TqActors.clear();
}

// ---- Figures

void TqStage::ShowActors(const TqStoryItem& a_line) {
    const int count = int(a_line.nTqActor.size());
    for (int i = 0; i < count; ++i) {
        TqActor* figure = FigureOf(a_line.nTqActor[i]);
        // Numbers from kFirstExtra up stop here, because SetSpriteOrder and SetFace read the
        // actorItem that an extra does not have. Their figures exist by now and are still shown or
        // hidden below.
        if (!figure || a_line.nTqActor[i] >= TqResourceTable::kFirstExtra) continue;
        const NovelRules::StagePlace place = NovelRules::PlaceOf(i, count);
        figure->GetNode().SetLocalPosition({place.fX, figure->GetNode().LocalPosition().y});
        figure->SetSpriteOrder(place.nOrder);
        figure->SetFace(a_line.nFace[i]);
    }
    // This visits each figure made so far, not just those of the line. If 1 and 2 are on stage and
    // the line names 2 and 3, then 3 was created above and fades in, 2 stays and 1 fades out.
    for (const auto& [actor, figure] : m_TqActors)
        std::ranges::count(a_line.nTqActor, actor) ? figure->Show(kActorFadeSeconds) : figure->Hide(kActorFadeSeconds);
}

void TqStage::RemoveActors() {
    // Switches the figures off at once, without a fade. They stay in the map, so a later line can
    // show them again.
    for (const auto& [actor, figure] : m_TqActors) figure->GetNode().SetActive(false);
}

TqActor* TqStage::FigureOf(int a_nActor) {
    if (const auto known = m_TqActors.find(a_nActor); known != m_TqActors.end()) return known->second;
    const auto actor = m_table->FindActor(a_nActor);
    const auto extra = m_table->FindExtra(a_nActor);
    if (!actor && !extra) return nullptr;

    const Ref<TqActor> figure = m_objTqActor.Instantiate<TqActor>(m_transTqActors);
    Node& node = figure->GetNode();
    node.SetName(actor ? fmt::format("TqActor{}", a_nActor)
                       : fmt::format("Extra{}", a_nActor - TqResourceTable::kFirstExtra));
    // A new figure starts switched off, so that Show takes it for hidden and fades it in from 0.
    node.SetActive(false);
    node.SetLocalScale(GetAppData().appValue.fSprRenScaleActor());
    actor ? figure->DressAsActor(actor) : figure->DressAsExtra(*extra);
    return m_TqActors[a_nActor] = figure;
}

// ---- The background

void TqStage::FadeToBG(int a_nIndex, float a_fDuration) {
    // Before the first background there is nothing to fade out, so the fade-in takes the time of
    // both halves: with 0.5 seconds each, one fade of 1 second.
    const bool first = m_nCurBGIndex < 0;
    m_nChangingBGIndex = a_nIndex;
    m_fChangingBGDuration = first ? 2 * a_fDuration : a_fDuration;
    if (first) return OnChangeBGStep01();
    m_aniAlphaBG->AlphaAnimation(1, 1, 0, a_fDuration, 0, Guard(this, &TqStage::OnChangeBGStep01));
}

void TqStage::OnChangeBGStep01() {
    // The swap happens between the two fades, while the background is transparent. If the index
    // has no row, SetBG changes nothing and the old picture fades back in.
    SetBG(m_nChangingBGIndex);
    m_aniAlphaBG->AlphaAnimation(0, 0, 1, m_fChangingBGDuration, 0, Guard(this, &TqStage::OnChangeBGStep02));
}

void TqStage::CutToBG(int a_nIndex) {
    // A fade that is still running would put its own background over this one.
    m_aniAlphaBG->ClearAnimation();
    m_nChangingBGIndex = -1;
    // The stopped fade may have left the background partly transparent, so its colour is put back
    // before the new picture is set.
    m_sprBG->SetColor(kWhite);
    SetBG(a_nIndex);
}

void TqStage::SetBG(int a_nIndex) {
    const TqPreDataItemPtr row = m_table->FindBG(a_nIndex);
    if (!row) return;
    m_nCurBGIndex = a_nIndex;
    m_sprBG->SetSprite(nullptr);  // Frees the old picture before the new one is decoded.
    m_sprBG->SetSprite(TqPictures::Of(*row));
    m_sprBG->GetNode().SetLocalScale(GetAppData().appValue.fSprRenScaleBG());
}

// ---- Effects

void TqStage::FadeOut(float a_fDuration, std::function<void()> a_cbEnd) {
    m_aniAlphaStage->AlphaAnimation(1, 1, 0, a_fDuration, 0, std::move(a_cbEnd));
}

void TqStage::OnAniEarthQuake() {
    // A shake that is cut short would otherwise leave the stage off its place for good.
    m_aniTransStage->ClearAnimation();
    GetNode().SetLocalPosition({});
    // Nine moves of 0.12 seconds take about 1.08 seconds. Each starts where the last one ended, so
    // the height swings between -0.5 and 0.5 and returns to 0.
    for (const Vec2 move : kShakeMoves) m_aniTransStage->AddTranslateAnimation(move.x, move.y, kShakeMoveSeconds, true);
}

void TqStage::OnAniFlickeringly(int a_nLoop, float a_fDelay, float a_fEndAlpha) {
    m_aniAlphaStage->ClearAnimation();
    // Each round hides the stage and shows it again, and the delay comes only between rounds, so
    // the first blink starts at once. Three rounds with a delay of 0.2 take six fades of 0.01 and
    // two delays, about 0.46 seconds.
    for (int round = 0; round < a_nLoop; ++round) {
        m_aniAlphaStage->AddAlphaAnimation(1, 1, 0, kBlinkSeconds, round > 0 ? a_fDelay : 0);
        m_aniAlphaStage->AddAlphaAnimation(0, 0, 1, kBlinkSeconds);
    }
    // The rounds end at full opacity, so this last fade can start from 1; an end value of 1 needs
    // no further step.
    if (a_fEndAlpha < 1) m_aniAlphaStage->AddAlphaAnimation(1, 1, a_fEndAlpha, kBlinkSeconds);
}

void TqStage::OnAniScale() {
    m_aniScaleStage->ClearAnimation();
}

}  // namespace seoga
