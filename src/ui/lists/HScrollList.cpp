/*
 * Shows any number of records of differing heights through a small pool of rows. DataChanged
 * raises a flag, and the next OnUpdate copies ltItemList into m_ltEntries, gives the entries their
 * offsets and then places the rows. Between such updates the scroll view's listener rebinds rows
 * as the list travels. Heights that rows report are stored in the entries and request another
 * layout, since rows are looked up by those offsets.
 */
#include "ui/lists/HScrollList.h"

#include <cmath>
#include <unordered_map>

#include "engine/Input.h"
#include "engine/templates/Describe.h"
#include "engine/ui/ScrollView.h"
#include "ui/Notify.h"

namespace seoga {
namespace {

/// Rows beyond those that fill the viewport: one cut by its edge, and one past each end.
constexpr int kSpareRows = 3;
/// How far the list travels between two looks at its rows, as a share of the least row height.
constexpr float kCheckDistance = 0.6f;
constexpr float kSprungBackDistance = 10;

float HeightOf(const Node* a_pNode) {
    return a_pNode ? a_pNode->Size().y : 0;
}

}  // namespace

DESCRIBE(HScrollList, Component) {
    FIELD(scrollListItem);
    OPTIONAL_FIELD(scrollRect);
    FIELD(layoutList);
    OPTIONAL_FIELD(layoutHeader);
    OPTIONAL_FIELD(layoutFooter);
    FIELD(fItemMinHeight);
    FIELD(fMarginTop);
    FIELD(fMarginBottom);
    FIELD(fSpacing);
    FIELD(m_fTopRefreshThreshold);
}

// Calls within one frame merge into one rebuild, and the last a_bRefresh counts.
void HScrollList::DataChanged(bool a_bRefresh) {
    m_bDataChanged = true;
    m_bDataChangedRefresh = a_bRefresh;
}

void HScrollList::ScrollToTop() {
    if (scrollRect) scrollRect->SetVerticalPosition(1);
}

void HScrollList::ScrollToBottom() {
    if (scrollRect) scrollRect->SetVerticalPosition(0);
}

int HScrollList::GetPosItem(float a_fPosY) const {
    if (!m_ltEntries) return kNoData;
    if (m_ltEntries->empty()) return -1;
    // The search starts at the second entry, so the distance is the index of the last row that
    // begins before a_fPosY, or 0. With offsets 0, 105 and 210, a position of 150 finds 210 and
    // gives 1. The offsets must ascend.
    const auto second = m_ltEntries->begin() + 1;
    return int(std::ranges::lower_bound(second, m_ltEntries->end(), a_fPosY, {}, &Entry::fOffset) - second);
}

void HScrollList::OnStart() {
    m_fVisibleAreaHeight = HeightOf(layoutList->Parent());
    if (!scrollRect) scrollRect = GetNode().GetComponentInChildren<ScrollView>();
    scrollRect->onValueChanged.AddListener(Guard(this, [this](Vec2) { CheckItemList(); }));
    ScrollToTop();
}

void HScrollList::OnUpdate() {
    if (std::exchange(m_bDataChanged, false))
        OnDataChanged(m_bDataChangedRefresh);
    else
        WatchHeaderAndFooter();
    if (cbTopRefresh) CheckTopRefresh();
    // The flag is cleared before the work, because a row that is bound there may report a new
    // height and so request a layout for the next frame.
    if (std::exchange(m_bUpdateLayoutHeight, false)) {
        OnUpdateLayoutHeight();
        OnUpdateVisibleItems();
    }
}

void HScrollList::OnDataChanged(bool a_bRefresh) {
    m_fVisibleAreaHeight = HeightOf(layoutList->Parent());
    if (a_bRefresh)
        for (const auto& row : GetScrollListItems()) row->GetNode().Destroy();

    // A viewport of 1000 and a least height of 100 give 10 + 3 = 13 rows; the floor of 1 avoids a
    // division by zero.
    const auto poolSize = std::size_t(m_fVisibleAreaHeight / std::max(fItemMinHeight, 1.0f)) + kSpareRows;
    for (std::size_t count = GetScrollListItems().size(); count < std::min(poolSize, ltItemList.size()); ++count)
        scrollListItem.Instantiate<HScrollListItem>(layoutList)->cbHeightChanged =
            Guard(this, &HScrollList::OnItemHeightChanged);
    // Unbinding makes UpdateItem fill a row again even when its record is the same object with new
    // contents.
    for (const auto& row : GetScrollListItems()) row->UpdateItem({});

    TakeSnapshot();
    if (a_bRefresh) ScrollToTop();
    UpdateLayoutHeight();
}

void HScrollList::TakeSnapshot() {
    // Heights are carried over by record, not by index, so they survive a reordering; for a record
    // listed twice the first height counts.
    std::unordered_map<const void*, float> knownHeights;
    if (m_ltEntries)
        for (const Entry& entry : *m_ltEntries) knownHeights.emplace(entry.data.Identity(), entry.fHeight);

    m_ltEntries.emplace();
    for (const ListData& data : ltItemList) {
        const auto known = knownHeights.find(data.Identity());
        m_ltEntries->push_back({data, known == knownHeights.end() ? fItemMinHeight : known->second});
    }
}

void HScrollList::OnItemHeightChanged(int a_nItemIndex, float a_fHeight) {
    if (m_ltEntries && a_nItemIndex >= 0 && a_nItemIndex < std::ssize(*m_ltEntries))
        (*m_ltEntries)[a_nItemIndex].fHeight = a_fHeight;
    UpdateLayoutHeight();
}

void HScrollList::WatchHeaderAndFooter() {
    if (std::exchange(m_fHeaderHeightCur, HeightOf(layoutHeader)) != HeightOf(layoutHeader)) UpdateLayoutHeight();
    if (std::exchange(m_fFooterHeightCur, HeightOf(layoutFooter)) != HeightOf(layoutFooter)) UpdateLayoutHeight();
}

// The offset is negative while the list is pulled below its top. A pull to -60 passes a threshold
// of 50, and the callback runs when the released list is within 10 of its top. The reset to 0
// keeps it from running again in the next frame.
void HScrollList::CheckTopRefresh() {
    if (Input::PointerHeld()) {
        if (ViewportOffset() < m_fTopRefreshParam && Pointer::IsOverUI()) m_fTopRefreshParam = ViewportOffset();
    } else if (m_fTopRefreshParam < 0 && -m_fTopRefreshParam >= m_fTopRefreshThreshold &&
               std::abs(ViewportOffset()) < kSprungBackDistance) {
        m_fTopRefreshParam = 0;
        Notify(cbTopRefresh);
    }
}

void HScrollList::OnUpdateLayoutHeight() {
    float offset = fMarginTop;
    if (layoutHeader) {
        layoutHeader->SetLocalPosition({0, -offset});
        offset += HeightOf(layoutHeader) + fSpacing;
    }
    // Without a top margin, a header of 50 and a spacing of 5 put rows of 100 at the offsets 55
    // and 160.
    for (Entry& entry : m_ltEntries ? std::span(*m_ltEntries) : std::span<Entry>()) {
        if (&entry != &m_ltEntries->front()) offset += fSpacing;
        entry.fOffset = offset;
        entry.fHeight = std::max(entry.fHeight, fItemMinHeight);
        offset += entry.fHeight;
    }
    if (layoutFooter) {
        layoutFooter->SetLocalPosition({0, -offset});
        offset += HeightOf(layoutFooter) + fSpacing;
    }
    layoutList->SetHeight(offset + fMarginBottom);
}

// Starts one row above the viewport's top, but early enough that the pool ends at the last record:
// with 100 records and 13 rows, a top row of 95 gives 87 to 99.
void HScrollList::OnUpdateVisibleItems() {
    if (!m_ltEntries) return;
    const ListRows pool = GetScrollListItems();
    // With more rows than records the first index is negative, and those rows are switched off.
    int index = std::min(std::max(GetPosItem(ViewportOffset()) - 1, 0), int(m_ltEntries->size()) - int(pool.size()));
    m_nVisibleItemTopIndex = index;
    m_nVisibleItemBottomIndex = index + int(pool.size()) - 1;

    for (const auto& row : AssignRows(pool, index)) {
        row->GetNode().SetAsLastSibling();
        row->GetNode().SetActive(index >= 0);
        if (index >= 0) {
            const Entry& entry = (*m_ltEntries)[index];
            row->GetNode().SetLocalPosition({0, -entry.fOffset});
            row->SetHeight(entry.fHeight);
            row->ShowItem(index, entry.data);
        }
        ++index;
    }
}

void HScrollList::CheckItemList() {
    const float offset = ViewportOffset();
    // Travel below this distance is skipped, as the spare row past the edge covers it.
    if (!m_ltEntries || std::abs(offset - m_fLastCheckPosY) < fItemMinHeight * kCheckDistance) return;
    m_fLastCheckPosY = offset;

    // Rows that keep their index are not bound again, so a slow scroll moves one row and a jump as many as it needs.
    const int top = std::max(GetPosItem(offset) - 1, 0);
    const int bottom = std::min(GetPosItem(offset + m_fVisibleAreaHeight) + 1, int(m_ltEntries->size()) - 1);
    if (top < m_nVisibleItemTopIndex || bottom > m_nVisibleItemBottomIndex) OnUpdateVisibleItems();
}

}  // namespace seoga
