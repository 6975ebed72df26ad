/*
 * Drives the scrolling list, the page view, the vertical layout and the page indicator with drags
 * and taps, and checks which records can be seen. Records are plain integers, which NumberRow
 * writes as text, so Shows() can ask the driver whether a given record is on the screen.
 * ShowList() and ShowPager() define the item template first, build the tree that names it, and
 * then hand over the records. Distances in drags are window pixels, while sizes in the templates
 * are layout units.
 */
#include <gmock/gmock.h>

#include "engine/templates/Describe.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/lists/HPageView.h"
#include "ui/lists/HScrollList.h"
#include "ui/lists/HVerticalLayout.h"

namespace seoga {

class NumberRow : public HScrollListItem {
    void OnUpdateItem(const ListData& a_item) override {
        // The pointer is used unchecked, so a record has to hold an int, as those from Numbers()
        // do. The closing mark keeps "#1;" from being a part of "#10;".
        GetComponent<Text>()->SetText("#" + std::to_string(*a_item.As<int>()) + ";");
    }
};

DESCRIBE(NumberRow, HScrollListItem) {}

namespace {

std::vector<ListData> Numbers(int a_nCount) {
    std::vector<ListData> numbers;
    numbers.reserve(a_nCount);
    for (int i = 0; i < a_nCount; ++i) numbers.emplace_back(std::make_shared<int>(i));
    return numbers;
}

class Lists : public EngineTest {
protected:
    HScrollList& ShowList(int a_nCount) {
        Template::Define("row", R"(<NumberRow name="Row" pivot="0.5 1" size="800 100"><Text/></NumberRow>)");
        const Ref<Node> root = Show(R"(
            <HScrollList name="List" scrollListItem="row" layoutList="Rows">
              <Canvas/>
              <ScrollView name="View" size="800" content="Rows"><Node name="Rows" pivot="0.5 1" size="800"/></ScrollView>
            </HScrollList>)");
        HScrollList& list = *root->GetComponent<HScrollList>();
        list.ltItemList = Numbers(a_nCount);
        list.DataChanged(true);
        m_driver.Frames(2);
        // The reference points into the shown tree and is good only as long as the list's node
        // lives.
        return list;
    }

    HPageView& ShowPager(int a_nPageCount = 3) {
        Template::Define("page", R"(<NumberRow name="Page" size="800"><Text/></NumberRow>)");
        const Ref<Node> root = Show(R"(
            <HPageView name="Pager" scrollListItem="page" layoutList="Pages" pageInfo="Dots">
              <Canvas/>
              <ScrollView name="View" size="800" content="Pages" horizontal="true" vertical="false" inertia="false">
                <Node name="Pages" size="800"/>
              </ScrollView>
              <Include template="widgets/PageDots" name="Dots" pager="Pager" pos="0 -700"/>
            </HPageView>)");
        HPageView& pager = *root->GetComponent<HPageView>();
        pager.ltItemList = Numbers(a_nPageCount);
        // The records have to be in place before this call, which opens the pager at its first
        // page.
        pager.InitPageView(0);
        return pager;
    }

    bool Shows(int a_nNumber) const { return m_driver.Sees("#" + std::to_string(a_nNumber) + ";"); }
};

TEST_F(Lists, AScreenfulOfRowsServesAnyCountAndAnyJump) {
    for (const int count : {100, 100'000}) {
        HScrollList& list = ShowList(count);
        // Rows are 100 high with 5 between them, so about 7.6 fit into a view of 800. The same
        // eleven row objects serve 100 records and 100,000.
        EXPECT_EQ(list.GetScrollListItems().size(), 11u);
        m_driver.Drag({225, 580}, {225, 220});
        m_driver.Wait(3);
        const int top = list.GetPosItem(list.layoutList->LocalPosition().y - list.GetLayoutTopPos());
        EXPECT_GT(top, 6);
        // Row top may be cut by the upper edge, so the check begins with the one after it. Row top
        // + 7 starts at most 7 * 105 = 735 below that edge and so still shows, at least in part.
        for (int i = 1; i <= 7; ++i) EXPECT_TRUE(Shows(top + i)) << i;

        list.ScrollToBottom();
        m_driver.Frames();
        EXPECT_TRUE(Shows(count - 1) && Shows(count - 7));
        EXPECT_EQ(list.GetScrollListItems().size(), 11u);
        list.GetNode().Destroy();
    }
}

TEST_F(Lists, ARecordKeepsItsHeightAndSurplusRowsHide) {
    HScrollList& list = ShowList(5);
    list.GetScrollListItems()[3]->ItemHeightChanged(250);
    // Record 3 slides from index 3 to index 1. Its height of 250 has to go with it instead of
    // staying with the index or the row object, which gives 100 + 5 + 250 + 5 + 100 = 460 below.
    list.ltItemList.erase(list.ltItemList.begin(), list.ltItemList.begin() + 2);
    list.DataChanged(false);
    m_driver.Frames();
    EXPECT_TRUE(!Shows(1) && Shows(2) && Shows(4));
    EXPECT_FLOAT_EQ(list.layoutList->Size().y, 100 + 5 + 250 + 5 + 100);
}

TEST_F(Lists, OnlyADeepPullRefreshes) {
    int refreshes = 0;
    ShowList(20).cbTopRefresh = [&] { ++refreshes; };
    // The counter is not reset between the pulls, so the second number of a pair is the total so
    // far.
    for (const auto& [pull, expected] : {std::pair{30.0f, 0}, {120.0f, 1}}) {
        m_driver.Drag({225, 300}, {225, 300 + pull});
        m_driver.Wait(2);
        EXPECT_EQ(refreshes, expected);
    }
}

TEST_F(Lists, APageTurnsAfterFifteenPercentAndNeverPastTheEnds) {
    HPageView& pager = ShowPager();
    std::vector<int> changes;
    pager.cbPageChanged = [&](int a_nPage) { changes.push_back(a_nPage); };
    // Fifteen percent of a page 800 wide is 120 units, or 60 pixels at two units to the pixel, so
    // 56 stays and 64 turns. In order: 100 pulls before the first page and does nothing, -56 is
    // too short, -64 gives page 1, -100 page 2, the next -100 meets the end, and 64 goes back to
    // 1.
    for (const float distance : {100, -56, -64, -100, -100, 64}) {
        m_driver.Drag({225, 400}, {225 + distance, 400});
        m_driver.Wait(1);
    }
    EXPECT_THAT(changes, testing::ElementsAre(1, 2, 1));
    EXPECT_EQ(pager.curScrollListItem()->GetNode().Name(), "ListItem1");
    EXPECT_NEAR(pager.curScrollListItem()->GetNode().WorldPosition().x, 0, 1e-3);
    EXPECT_EQ(pager.pageInfo->GetNode().Find("Row")->ChildCount(), 3);

    pager.fAutoRotateInterval = 3;
    // Two intervals of 3 s pass, turning 1 to 2 and then, unlike a drag, past the end to 0. The
    // tap adds page 1, and the last second is too short for a third turn.
    m_driver.Wait(6.1f);
    m_driver.Tap("Next");
    m_driver.Wait(1);
    EXPECT_THAT(changes, testing::ElementsAre(1, 2, 1, 2, 0, 1));
}

TEST_F(Lists, TheVerticalLayoutStacksItsActiveChildren) {
    const Ref<Node> root = Show(R"(
        <HVerticalLayout name="Stack" pivot="0.5 1" fTopMargin="10" fBottomMargin="20" fSpacing="5">
          <Node name="A" size="100"/><Node name="Off" size="999" active="false"/><Node name="B" size="50"/>
        </HVerticalLayout>)");
    root->GetComponent<HVerticalLayout>()->UpdateLayoutHeight();
    m_driver.Frames();
    // 10 + 100 + 5 + 50 + 20 = 185. The inactive child adds neither its 999 nor a second gap.
    EXPECT_EQ(root->Size().y, 185);
    // With the pivot at the top, places count downwards: the margin of 10, A's 100 and one gap of
    // 5 lie above B.
    EXPECT_EQ(root->Find("B")->LocalPosition().y, -115);
}

TEST_F(Lists, ThePageIndicatorShowsDotsAsFarAsTheyFitAndACountPastThat) {
    const struct {
        int nPages;
        int nDots;
        std::string_view strFirst, strSecond;
    } cases[] = {
        {1, 1, "", ""},
        {7, 7, "", ""},
        {8, 0, "1 / 8", "2 / 8"},
        {100'000, 0, "1 / 100,000", "2 / 100,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nPages);
        HPageView& pager = ShowPager(c.nPages);
        m_driver.Frames();
        const Ref<Node> row = pager.pageInfo->GetNode().Find("Row");
        // An inactive row counts as no dots, whether or not it still has children.
        EXPECT_EQ(row->IsActive() ? row->ChildCount() : 0, c.nDots);
        if (!c.strFirst.empty()) {
            EXPECT_TRUE(m_driver.Sees(c.strFirst));
            pager.NextPage(false);
            m_driver.Frames();
            EXPECT_TRUE(m_driver.Sees(c.strSecond));
        }
        pager.GetNode().Destroy();
        // Lets the destroyed pager go before the next case shows another node of the same name.
        m_driver.Frames();
    }
}

}  // namespace
}  // namespace seoga
