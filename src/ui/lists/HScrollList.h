#pragma once

#include "engine/templates/Template.h"
#include "ui/lists/HScrollListItem.h"

namespace seoga {

class ScrollView;

/// A vertical list that shows any number of records with a screenful of rows. The owner fills ltItemList and calls
/// DataChanged. The container and the rows have their pivots at their top edges; offsets run down from the container's.
class HScrollList : public Component {
public:
    /// What GetPosItem gives before there has been any data.
    static constexpr int kNoData = -100;

    /// Takes effect in the next frame. A refresh makes new rows and goes back to the top.
    void DataChanged(bool a_bRefresh);
    void UpdateLayoutHeight() { m_bUpdateLayoutHeight = true; }
    void ScrollToTop();
    void ScrollToBottom();

    /// The container's local y when the list is at its top.
    float GetLayoutTopPos() const { return m_fVisibleAreaHeight / 2; }
    /// The index at an offset; -1 in an empty list.
    int GetPosItem(float a_fPosY) const;
    ListRows GetScrollListItems() const { return RowsOf(*layoutList); }

    std::vector<ListData> ltItemList;
    /// Called when the list, pulled down past its top, has sprung back.
    std::function<void()> cbTopRefresh;

    Template scrollListItem;
    Ref<ScrollView> scrollRect;
    Ref<Node> layoutList;
    Ref<Node> layoutHeader;
    Ref<Node> layoutFooter;
    float fItemMinHeight = 100;
    float fMarginTop = 0;
    float fMarginBottom = 0;
    float fSpacing = 5;

private:
    friend Description<HScrollList>;

    struct Entry {
        ListData data;
        float fHeight;
        float fOffset = 0;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnDataChanged(bool a_bRefresh);
    void TakeSnapshot();
    void OnItemHeightChanged(int a_nItemIndex, float a_fHeight);
    void WatchHeaderAndFooter();
    void CheckTopRefresh();
    void OnUpdateLayoutHeight();
    void OnUpdateVisibleItems();
    void CheckItemList();
    float ViewportOffset() const { return layoutList->LocalPosition().y - GetLayoutTopPos(); }

    float m_fTopRefreshThreshold = 50;

    std::optional<std::vector<Entry>> m_ltEntries;
    float m_fVisibleAreaHeight = 0;
    float m_fHeaderHeightCur = 0;
    float m_fFooterHeightCur = 0;
    float m_fLastCheckPosY = 0;
    /// The deepest pull so far, at most 0.
    float m_fTopRefreshParam = 0;
    int m_nVisibleItemTopIndex = -1;
    int m_nVisibleItemBottomIndex = -1;
    bool m_bDataChanged = false;
    bool m_bDataChangedRefresh = false;
    bool m_bUpdateLayoutHeight = false;
};

}  // namespace seoga
