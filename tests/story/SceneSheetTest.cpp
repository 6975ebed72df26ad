/*
 * Pins down how the text of a scene sheet becomes lines that the story can play. A row is first
 * cut into cells, the cells become the fields of a StorydataItem, and the items form a StoryScene
 * that is searched by line number but walked in file order. StoryManager parses whole texts and
 * builds the names under which scenes are stored. The tests work on text built in memory by the
 * fixture's helpers, so no bundle has to be published first.
 */
#include <gmock/gmock.h>

#include "story/StoryFixture.h"

namespace seoga {
namespace {

using testing::ElementsAre;

// A cell that is missing or is no number falls back to its field's default, which is -1 for the
// plain numbers here: K holds x, so nBgmNum is -1.
TEST(StorySheet, ReadsEachColumnWithItsDefault) {
    const StorydataItem line = StorydataItem::FromRow(Row({{"A", "3"},
                                                           {"B", "7"},
                                                           {"D", "12"},
                                                           {"E", "2"},
                                                           {"F", "1"},
                                                           {"G", "1,,3"},
                                                           {"H", "2,4,5"},
                                                           {"I", "주인공이름/도윤"},
                                                           {"J", "어서 와."},
                                                           {"K", "x"},
                                                           {"L", "4"},
                                                           {"M", "9"},
                                                           {"N", "연출1"},
                                                           {"O", "b3_7"},
                                                           {"P", "1000"},
                                                           {"Q", "무시되는 답"},
                                                           {"Y", "30"}}));
    EXPECT_EQ(line.nScene, 3);
    EXPECT_EQ(line.nLineNum, 7);
    EXPECT_FALSE(line.IsChoice());
    EXPECT_EQ(line.nBG, 12);
    EXPECT_EQ(line.nDiologFace, 2);
    EXPECT_EQ(line.nDiologActor, 1);
    // A gap in a list keeps its place as -1, so the faces stay in step with the actors: 1,,3
    // beside 2,4,5 leaves actor 4 with face -1.
    EXPECT_THAT(line.nFace, ElementsAre(1, -1, 3));
    EXPECT_THAT(line.nActor, ElementsAre(2, 4, 5));
    EXPECT_EQ(line.strName, "주인공이름/도윤");
    EXPECT_EQ(line.strDialog, "어서 와.");
    EXPECT_EQ(line.nBgmNum, -1);
    EXPECT_EQ(line.nEffectNum, 4);
    EXPECT_EQ(line.nNextDialog, 9);
    EXPECT_EQ(line.strDevComment, "연출1");
    EXPECT_EQ(line.nVoiceNum, "b3_7");
    EXPECT_EQ(line.nIilluNum, 1000);
    // Without column C the line is no choice, so the answer in Q and the 30 points in Y are
    // dropped.
    EXPECT_THAT(line.strSelect, ElementsAre("", "", "", ""));
    EXPECT_THAT(line.nSelectPoint, ElementsAre(0, 0, 0, 0));

    const StorydataItem empty = StorydataItem::FromRow(Row({{"B", "1"}}));
    EXPECT_EQ(empty.nBG, -1);
    EXPECT_EQ(empty.nNextDialog, -1);
    // A missing list reads as one -1 rather than as an empty list.
    EXPECT_THAT(empty.nFace, ElementsAre(-1));
    EXPECT_THAT(empty.nActor, ElementsAre(-1));
}

TEST(StorySheet, AChoiceReadsItsFourAnswers) {
    const StorydataItem line = StorydataItem::FromRow(Row({{"B", "4"},
                                                           {"C", "1"},
                                                           {"Q", "응"},
                                                           {"R", "아니"},
                                                           {"U", "5"},
                                                           {"V", "9"},
                                                           {"Y", "10"},
                                                           {"Z", "x"},
                                                           {"AA", "3"},
                                                           {"AB", "-2"}}));
    EXPECT_TRUE(line.IsChoice());
    EXPECT_THAT(line.strSelect, ElementsAre("응", "아니", "", ""));
    // Goto lines and points default to 0, unlike the -1 of the other numbers. The x in Z therefore
    // gives 0 points, and a negative number such as AB's -2 is kept.
    EXPECT_THAT(line.nSelectGotoLine, ElementsAre(5, 9, 0, 0));
    EXPECT_THAT(line.nSelectPoint, ElementsAre(10, 0, 3, -2));
}

// Each pair that is found takes its tags and text off the characters still to be used. In the
// first row three cells of 8 characters and one of 12 make up all 36; in the second, 8, 8 and C's
// 15 make up all 31.
TEST(StorySheet, TheCellScanStopsWhenNoFurtherPairOfTagsFits) {
    const struct {
        std::string row;
        std::vector<std::string> cells;
    } cases[] = {
        // After J the 36 characters are used up, so the M that would follow is never searched for.
        {"<A>1</A><B>5</B><C>0</C><J>hello</J>", {"1", "5", "0", "", "", "", "", "", "", "hello", ""}},
        // C counts its whole text, which leaves no room for the D inside it.
        {"<A>1</A><B>2</B><C><D>3</D></C>", {"1", "2", "<D>3</D>", ""}},
        // Cells may stand in any order, and characters count as one however they are written.
        {"<J>가나다</J><B>2</B><A>1</A>", {"1", "2", "", "", "", "", "", "", "", "가나다"}},
    };
    for (const auto& c : cases) {
        const StorySheet::Cells cells = StorySheet::ReadCells(c.row);
        // Runs over all the cells and not just the listed ones, so a value that lands in a later
        // column fails too.
        for (std::size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(cells[i], i < c.cells.size() ? c.cells[i] : "") << c.row << " " << StorySheet::CellName(int(i));
    }
    // Columns count from A as 0, so Z is 25, AA is 26 and AB is 27. The B at the end of the AB tag
    // must not pass for column B.
    EXPECT_EQ(StorySheet::ReadCells("<AB>4</AB><B>9</B>")[27], "4");
}

TEST(StoryScene, KeepsTheRowsInFileOrderAndTheLinesByNumber) {
    const StoryScene scene = SceneOf({Said(1), Said(8), Said(-3), Said(8, 2), Said(2)});
    ASSERT_EQ(scene.Rows().size(), 5u);
    EXPECT_EQ(scene.Get(8)->nRow, 3u);
    // The earlier line 8 is only reached as the row after line 1.
    EXPECT_EQ(scene.nextLine(*scene.Get(1))->nRow, 1u);
    EXPECT_EQ(scene.nextLine(scene.Rows()[1])->nLineNum, -3);
    EXPECT_EQ(scene.nextLine(scene.Rows()[2]), scene.Get(8));
    EXPECT_EQ(scene.beforeLine(*scene.Get(1)), nullptr);
    EXPECT_EQ(scene.nextLine(*scene.Get(2)), nullptr);
    // A negative number keeps its row, which nextLine still reaches, but cannot be looked up.
    EXPECT_EQ(scene.Get(-3), nullptr);
    EXPECT_EQ(scene.LastLineBeforeGap(), 2);
}

TEST(StoryScene, EndsAtTheFirstEmptyRowAndCountsLinesUpToTheFirstGap) {
    const StoryScene cut = StoryManager::Parse(Said(1) + Said(2) + "<item></item>" + Said(3), -1);
    EXPECT_EQ(cut.Rows().size(), 2u);

    std::string text;
    for (int line = 1; line <= 60; ++line)
        if (line != 41) text += Said(line);
    const StoryScene gapped = StoryManager::Parse(text, -1);
    EXPECT_EQ(gapped.LastLineBeforeGap(), 40);
    EXPECT_NE(gapped.Get(42), nullptr);
    EXPECT_EQ(StoryManager::Parse("", -1).LastLineBeforeGap(), 0);
}

// The scene comes first and the hero second. Scene 1 is the prologue, shared by the heroes;
// otherwise the hero picks the letter, so hero 3's scene 12 is c-12.
TEST(StoryManager, NamesTheScenesOfEachHero) {
    EXPECT_EQ(StoryManager::SceneName(1, 4), "p-1");
    EXPECT_EQ(StoryManager::SceneName(1, 0), "p-1");
    EXPECT_EQ(StoryManager::SceneName(12, 3), "c-12");
    EXPECT_EQ(StoryManager::SceneName(7, 2), "b-7");
    EXPECT_EQ(StoryManager::SideStoryName(20014), "s-20014");
}

// A scene number above 0 replaces the one in the rows, as 7 does here; with 0 the line keeps the 2
// of its row.
TEST(StoryManager, ASideStoryTakesTheSceneBeingPlayed) {
    const StoryScene scene = StoryManager::Parse(Said(1) + Said(2), 7);
    EXPECT_EQ(scene.Get(1)->nScene, 7);
    EXPECT_EQ(scene.Get(2)->nScene, 7);
    EXPECT_EQ(StoryManager::Parse(Said(1), 0).Get(1)->nScene, 2);
}

// The key in column C also gives the order when it is a number: 3 gives order 3, and left gives 0.
// A coordinate that the place leaves out is 0.
TEST(SpritePositionManager, ReadsKeysAndPlaces) {
    const auto positions =
        SpritePositionManager::Parse(Row({{"C", "3"}, {"D", "x=1.5,y=-2"}}) + Row({{"C", "left"}, {"D", "x=-2"}}));
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions.at("3").Position, Vec2(1.5f, -2));
    EXPECT_EQ(positions.at("3").Order, 3);
    EXPECT_EQ(positions.at("left").Position, Vec2(-2, 0));
    EXPECT_EQ(positions.at("left").Order, 0);
}

}  // namespace
}  // namespace seoga
