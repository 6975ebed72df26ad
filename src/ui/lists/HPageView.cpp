#include "ui/lists/HPageView.h"

#include <fmt/core.h>

#include "core/HString.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/Notify.h"

namespace seoga {

DESCRIBE(HPageViewInfo, Component) {
    FIELD(m_rcLayout);
    FIELD(m_sprPageImageOn);
    FIELD(m_sprPageImageOff);
    FIELD(m_textCount);
    FIELD(m_nMostDots);
}

DESCRIBE(HPageView, Component) {
    FIELD(scrollListItem);
    OPTIONAL_FIELD(scrollRect);
    FIELD(layoutList);
    OPTIONAL_FIELD(pageInfo);
    FIELD(DRAG_THRESHOLD);
    FIELD(BUFFER_ITEM_COUNT);
    FIELD(CHECK_ITEM_GAMEOBJECT);
    FIELD(fAutoRotateInterval);
    HANDLER(NextPage);
    HANDLER(PrevPage);
}

void HPageViewInfo::SetPageCount(int a_nPageCount) {
    if (std::exchange(m_nPageCount, std::max(a_nPageCount, 0)) == m_nPageCount) return;
    const int dotCount = ShowsDots() ? m_nPageCount : 0;
    const auto dots = m_rcLayout->GetComponentsInChildren<Image>();
    for (int i = dotCount; i < std::ssize(dots); ++i) dots[i]->GetNode().Destroy();
    for (int i = int(dots.size()); i < dotCount; ++i) {
        const Ref<Image> dot = m_rcLayout->CreateChild("PageInfo" + std::to_string(i + 1))->AddComponent<Image>();
        dot->SetSprite(m_sprPageImageOff);
        dot->SetNativeSize();
    }
    m_rcLayout->SetActive(ShowsDots());
    m_textCount->GetNode().SetActive(!ShowsDots());
    SetPage(0);
}

void HPageViewInfo::SetPage(int a_nPageIndex) {
    if (!ShowsDots())
        return m_textCount->SetText(
            fmt::format("{} / {}", HString::ToMoneyString(a_nPageIndex + 1), HString::ToMoneyString(m_nPageCount)));
    int index = 0;
    for (const auto& dot : m_rcLayout->GetComponentsInChildren<Image>())
        dot->SetSprite(index++ == a_nPageIndex ? m_sprPageImageOn : m_sprPageImageOff);
}

void HPageView::OnCreate() {
    m_fPageItemWidth = layoutList->Size().x;
    if (!scrollRect) scrollRect = GetNode().GetComponentInChildren<ScrollView>();
}

void HPageView::InitPageView(int a_nFirstPage) {
    for (const auto& page : GetScrollListItems()) page->GetNode().Destroy();
    m_arrItems.clear();
    for (int i = 0; i < BUFFER_ITEM_COUNT; ++i)
        m_arrItems.push_back(scrollListItem.Instantiate<HScrollListItem>(layoutList));
    SetPage(a_nFirstPage, false);
}

bool HPageView::SetPage(int a_nPageIndex, bool a_bAnimation) {
    const int before = std::exchange(m_nCurPageIndex, HasPage(a_nPageIndex) ? a_nPageIndex : 0);
    const bool changed = m_nCurPageIndex != before;
    m_bCheckDrag = false;
    if (changed && a_bAnimation) SetContainerX(m_nCurPageIndex > before ? m_fPageItemWidth : -m_fPageItemWidth);
    UpdateItems();
    if (changed) Notify(cbPageChanged, m_nCurPageIndex);
    return true;
}

bool HPageView::NextPage(bool a_bAnimation) {
    return HasPage(m_nCurPageIndex + 1) && SetPage(m_nCurPageIndex + 1, a_bAnimation);
}

bool HPageView::PrevPage(bool a_bAnimation) {
    return HasPage(m_nCurPageIndex - 1) && SetPage(m_nCurPageIndex - 1, a_bAnimation);
}

void HPageView::UpdateItems() {
    if (!HasPage(m_nCurPageIndex)) m_nCurPageIndex = 0;
    int index = m_nCurPageIndex - int(m_arrItems.size()) / 2;
    m_arrItems = AssignRows(m_arrItems, index);

    for (const auto& page : m_arrItems) {
        Node& node = page->GetNode();
        node.SetActive(HasPage(index));
        if (HasPage(index)) {
            page->ShowItem(index, ltItemList[index]);
            node.SetLocalPosition({node.Size().x * float(index - m_nCurPageIndex), 0});
            node.SetAsLastSibling();
        }
        ++index;
    }

    if (!pageInfo) return;
    pageInfo->SetPageCount(nPageCount());
    pageInfo->SetPage(m_nCurPageIndex);
}

Ref<HScrollListItem> HPageView::curScrollListItem() const {
    return m_arrItems.empty() ? nullptr : m_arrItems[m_arrItems.size() / 2];
}

void HPageView::OnUpdate() {
    if (m_arrItems.empty()) return;
    FollowPointer();

    if (fAutoRotateInterval <= 0 || (m_fAutoRotateTimerCur += Time::Delta()) < fAutoRotateInterval) return;
    m_fAutoRotateTimerCur = 0;
    if (!NextPage(true)) SetPage(0, true);
}

void HPageView::FollowPointer() {
    if (Input::PointerPressed()) m_bCheckDrag = true;
    if (!Input::PointerHeld()) layoutList->SetWidth(m_fPageItemWidth);
    if (!IsPressOnPager()) return;

    // A container as wide as its viewport could only be stretched, not dragged.
    if (Input::PointerPressed() && m_arrItems.size() > 1) layoutList->SetWidth(2 * m_fPageItemWidth);
    if (Input::PointerHeld()) m_fAutoRotateTimerCur = 0;
    if (Input::PointerReleased() && m_bCheckDrag) FlipAfterDrag();
}

void HPageView::FlipAfterDrag() {
    m_fAutoRotateTimerCur = 0;
    const float x = layoutList->LocalPosition().x;
    const int step = x < 0 ? 1 : -1;
    if (std::abs(x) < m_fPageItemWidth * DRAG_THRESHOLD / 100 || !HasPage(m_nCurPageIndex + step)) return;
    // The new page stays where it was dropped, and slides to rest from there.
    SetContainerX(x + float(step) * m_fPageItemWidth);
    SetPage(m_nCurPageIndex + step, false);
}

bool HPageView::IsPressOnPager() const {
    if (!CHECK_ITEM_GAMEOBJECT) return true;
    const Ref<Node> selected = Pointer::Selected();
    return selected && (selected == &scrollRect->GetNode() || selected->IsAtOrBelow(&curScrollListItem()->GetNode()));
}

void HPageView::SetContainerX(float a_fX) {
    layoutList->SetLocalPosition({a_fX, layoutList->LocalPosition().y});
}

}  // namespace seoga
