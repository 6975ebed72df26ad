#pragma once

#include "engine/draw/Sprite.h"
#include "engine/templates/Template.h"
#include "ui/lists/HScrollListItem.h"

namespace seoga {

class ScrollView;
class Text;

/// A dot for each page of a pager, as long as the dots fit between its arrows; past that, the page's number and the
/// count as a text ("3 / 4,762"), so that the indicator stays its size for any count.
class HPageViewInfo : public Component {
public:
    void SetPageCount(int a_nPageCount);
    void SetPage(int a_nPageIndex);

private:
    friend Description<HPageViewInfo>;

    bool ShowsDots() const { return m_nPageCount <= m_nMostDots; }

    Ref<Node> m_rcLayout;
    SpritePtr m_sprPageImageOn;
    SpritePtr m_sprPageImageOff;
    /// Shown in place of the dots.
    Ref<Text> m_textCount;
    /// As many dots as the row holds.
    int m_nMostDots = 7;
    int m_nPageCount = 0;
};

/// Shows one record of ltItemList at a time, and turns the page on a drag or by a timer. It keeps views for the
/// current page and two on each side. The container is one page wide; its scroll view is horizontal, elastic and
/// without inertia, and slides a new page into place.
class HPageView : public Component {
public:
    void InitPageView(int a_nFirstPage);
    /// An index out of range shows the first page. Always true.
    bool SetPage(int a_nPageIndex, bool a_bAnimation);
    /// False when there is no such page.
    bool NextPage(bool a_bAnimation);
    bool PrevPage(bool a_bAnimation);
    void UpdateItems();

    int nCurPageIndex() const { return m_nCurPageIndex; }
    int nPageCount() const { return int(ltItemList.size()); }
    /// Null before InitPageView.
    Ref<HScrollListItem> curScrollListItem() const;
    ListRows GetScrollListItems() const { return RowsOf(*layoutList); }

    std::vector<ListData> ltItemList;
    std::function<void(int a_nPageIndex)> cbPageChanged;

    Template scrollListItem;
    Ref<ScrollView> scrollRect;
    Ref<Node> layoutList;
    Ref<HPageViewInfo> pageInfo;
    /// The percent of a page's width that a drag must cover.
    float DRAG_THRESHOLD = 15;
    int BUFFER_ITEM_COUNT = 5;
    /// Whether only a press on the pager itself counts.
    bool CHECK_ITEM_GAMEOBJECT = false;
    /// Seconds between pages that turn by themselves; 0 for never.
    float fAutoRotateInterval = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FollowPointer();
    void FlipAfterDrag();
    bool IsPressOnPager() const;
    bool HasPage(int a_nPageIndex) const { return a_nPageIndex >= 0 && a_nPageIndex < nPageCount(); }
    void SetContainerX(float a_fX);

    ListRows m_arrItems;
    int m_nCurPageIndex = 0;
    float m_fPageItemWidth = 0;
    float m_fAutoRotateTimerCur = 0;
    bool m_bCheckDrag = true;
};

}  // namespace seoga
