/*
 * Draws one figure with up to three renderers and fades it in and out. One of the Dress methods
 * fills the renderers first; faces and drawing order are for actors only, as both read actorItem,
 * which DressAsExtra leaves null. While a fade-out runs, m_bLeaving lets Show turn it round and
 * keeps Hide from starting it again.
 */
#include "novel/reader/TqActor.h"

#include "core/HString.h"
#include "engine/templates/Describe.h"
#include "novel/NovelRules.h"
#include "novel/reader/TqPictures.h"
#include "ui/animation/HAlphaAnimation.h"

namespace seoga {
namespace {

/// Tables write a short filler in place of the name where an actor has no accessory.
constexpr int kLongestFillerName = 10;

void ShowRow(SpriteRenderer& a_renderer, const TqPreDataItem& a_row) {
    a_renderer.GetNode().SetLocalPosition(a_row.Position());
    a_renderer.SetSprite(TqPictures::Of(a_row));
}

}  // namespace

DESCRIBE(TqActor, Component) {
    FIELD(SprRenFace);
    FIELD(SprRenBody);
    FIELD(SprRenAcc);
    FIELD(m_aniAlpha);
}

void TqActor::DressAsActor(std::shared_ptr<const TqActorItem> a_actorItem) {
    actorItem = std::move(a_actorItem);
    if (actorItem->Body) ShowRow(*SprRenBody, *actorItem->Body);
    // A name of length 10 is still taken for the filler and leaves the accessory untouched; from
    // 11 on it is shown.
    if (!actorItem->Acc || HString(actorItem->Acc->strResName).length() <= kLongestFillerName) return;
    SprRenAcc->GetNode().SetActive(true);
    SprRenAcc->SetSorting(SortingLayer::Default, actorItem->nAccOrder);
    ShowRow(*SprRenAcc, *actorItem->Acc);
}

void TqActor::DressAsExtra(const TqPreDataItem& a_row) {
    SprRenFace->GetNode().SetActive(false);
    ShowRow(*SprRenBody, a_row);
}

void TqActor::SetFace(int a_nFace) {
    const TqPreDataItemPtr face = TqResourceTable::FindFace(*actorItem, a_nFace);
    // A face that is already on show is not set again, which spares a lookup of its picture on
    // each line that keeps it.
    if (!face || face == m_face) return;
    m_face = face;
    ShowRow(*SprRenFace, *face);
}

void TqActor::SetSpriteOrder(int a_nIndex) {
    // Index 20 with a body order of 0 puts the body at 20 and the face at 21. The accessory does
    // not follow the index: its order was fixed at dressing.
    SprRenBody->SetSorting(SortingLayer::Default, NovelRules::CappedSum(a_nIndex, actorItem->nBodyOrder));
    SprRenFace->SetSorting(SortingLayer::Default, a_nIndex + 1);
}

void TqActor::Show(float a_fDuration) {
    if (!GetNode().IsActive() || m_bLeaving) FadeIn(a_fDuration);
}

void TqActor::Hide(float a_fDuration) {
    if (GetNode().IsActive() && !m_bLeaving) FadeOut(a_fDuration);
}

void TqActor::FadeIn(float a_fDuration) {
    // Starting from the present opacity avoids a jump: a figure caught at 0.4 on its way out rises
    // from 0.4, a hidden one from 0.
    const float from = GetNode().IsActive() ? SprRenBody->GetColor().a : 0;
    m_bLeaving = false;
    GetNode().SetActive(true);
    m_aniAlpha->AlphaAnimation(from, from, 1, a_fDuration);
}

void TqActor::FadeOut(float a_fDuration) {
    const float from = SprRenBody->GetColor().a;
    m_bLeaving = true;
    // The node stays active until the fade's callback switches it off, which is why Hide has to
    // test m_bLeaving as well.
    m_aniAlpha->AlphaAnimation(from, from, 0, a_fDuration, 0, Guard(this, &TqActor::OnFadeOutEnd));
}

}  // namespace seoga
