/*
 * Parses small tables written in the test and checks what the rows turn into. Resource rows fill
 * slots for actors, faces, backgrounds, extras, endings and the skin; story rows become lines that
 * are looked up by number. Row builds the markup for both kinds, while Resources and Lines run the
 * two parsers. Much of the checking concerns input at the edge: numbers out of bounds, empty
 * cells, cells out of order and texts without rows.
 */
#include <gmock/gmock.h>

#include "novel/tables/TqLineTable.h"
#include "novel/tables/TqResourceTable.h"
#include "support/LogRecorder.h"

namespace seoga {
namespace {

using testing::ElementsAre;

/// A row of either table, with its cells in the order given: {"A", "5"}, {"B", "1"}.
std::string Row(std::initializer_list<std::pair<std::string_view, std::string_view>> a_cells) {
    // Values go in as they are, without escaping, so a case decides for itself whether a cell
    // holds plain or escaped tags.
    std::string row = "<item>";
    for (const auto& [name, value] : a_cells) row += fmt::format("<{0}>{1}</{0}>", name, value);
    return row + "</item>";
}

// Cells D and E are the same in each row and come back as the position (1.5, -2).
std::string ResourceRow(std::string_view a_strKind, std::string_view a_strNumber, std::string_view a_strData,
                        std::string_view a_strName = "") {
    return Row({{"A", a_strKind}, {"B", a_strNumber}, {"C", a_strData}, {"D", "1.5"}, {"E", "-2"}, {"F", a_strName}});
}

TqResourceTable Resources(const std::string& a_strText) {
    TqResourceTable table;
    table.Parse(a_strText);
    return table;
}

// Init uses up the raw text, which must be empty afterwards. The checks are EXPECT because ASSERT
// cannot be used in a function that returns a value.
TqStoryGroup Lines(std::string a_strText) {
    TqStoryGroup group;
    group.strOriginData = std::move(a_strText);
    EXPECT_TRUE(group.Init());
    EXPECT_TRUE(group.strOriginData.empty());
    return group;
}

TEST(TqResourceTable, FillsActorsFromEscapedOrPlainTagsAndStopsAtAnEmptyRow) {
    // Column B counts from 1 and the slots from 0, so actor number 1 lands in ACTOR[0]. For a face
    // row column C is the slot, also counted from 1: "1" fills Face[0], while "0" and an empty
    // cell fill nothing.
    const TqResourceTable table = Resources(
        ResourceRow("2", "1", "&lt;name&gt;도윤&lt;/name&gt;&lt;bodyorder&gt;3&lt;/bodyorder&gt;", "body1") +
        ResourceRow("2", "2", "<name>하람</name><bodyorder>4</bodyorder>", "body2") +
        ResourceRow("3", "1", "1", "face1") + ResourceRow("3", "1", "0", "face0") + ResourceRow("3", "2", "", "faceX") +
        ResourceRow("11", "1", "<order>102</order>", "glasses") + ResourceRow("5", "3", "<ILLU>1</ILLU>", "old") +
        ResourceRow("5", "3", "<NOANI>1</NOANI>", "bg3") + ResourceRow("4", "1", "", "cat") +
        ResourceRow("6", "0", "", "ignored") + "<item></item>" + ResourceRow("7", "1", "", "too late"));

    const TqActorItem& doyun = *table.ACTOR[0];
    EXPECT_EQ(doyun.Name, "도윤");
    EXPECT_EQ(doyun.nBodyOrder, 3);
    EXPECT_EQ(doyun.nTqActorIndex, 0);
    EXPECT_EQ(doyun.Body->strResName, "body1");
    EXPECT_EQ(doyun.Body->Position(), Vec2(1.5f, -2));
    EXPECT_EQ(doyun.Face[0]->strResName, "face1");
    // The accessory row has kind 11 and reaches the same actor through its number, bringing its
    // own drawing order along.
    EXPECT_EQ(doyun.nAccOrder, 102);
    EXPECT_EQ(doyun.Acc->strResName, "glasses");
    EXPECT_EQ(table.ACTOR[1]->Name, "하람");
    EXPECT_EQ(table.ACTOR[1]->nBodyOrder, 4);
    EXPECT_TRUE(std::ranges::all_of(table.ACTOR[1]->Face, [](const auto& a_face) { return !a_face; }));

    // Two rows carry background number 3, and slot 2 holds the later one.
    EXPECT_EQ(table.FindBG(2)->strResName, "bg3");
    EXPECT_EQ(table.FindBG(2)->strData, "<NOANI>1</NOANI>");
    // Extras share the number range of actors but begin at 1000, so extra number 1 is found at
    // 1000. FindActor does not reach into that range.
    EXPECT_EQ(table.FindExtra(1000)->strResName, "cat");
    EXPECT_EQ(table.FindExtra(1001), nullptr);
    EXPECT_EQ(table.FindActor(1000), nullptr);
    // Neither of the two sound rows may leave a trace: one has number 0, which would be slot -1,
    // and the other stands behind the empty row that ends the reading.
    EXPECT_TRUE(std::ranges::all_of(table.BGM, [](const auto& a_row) { return !a_row; }));
    EXPECT_EQ(table.FindEffectSound(0), nullptr);
    // A table without a row for endings still counts one, so code that walks the endings finds an
    // entry.
    EXPECT_EQ(table.EndingCount(), 1);
    EXPECT_FALSE(table.GAME_UI_USE);
}

TEST(TqResourceTable, SkipsRowsAndSlotsBeyondItsBoundsWithALogLine) {
    LogRecorder log;
    // Three rows are one past their limit: actor 101, face 101 and background 1001. The extra with
    // number 1000 is the last that fits, at 1000 + 999 = 1999.
    const TqResourceTable table = Resources(ResourceRow("2", "101", "", "body") + ResourceRow("3", "1", "101", "face") +
                                            ResourceRow("5", "1001", "", "bg") + ResourceRow("4", "1000", "", "last"));
    EXPECT_TRUE(std::ranges::all_of(table.BG, [](const auto& a_row) { return !a_row; }));
    EXPECT_EQ(table.FindExtra(1999)->strResName, "last");
    // No row describes actor 1 itself; the face row that names it is enough to create it, even
    // though its face is refused.
    ASSERT_NE(table.ACTOR[0], nullptr);
    EXPECT_EQ(table.FindFace(*table.ACTOR[0], 100), nullptr);
    EXPECT_EQ(table.FindActor(100), nullptr);
    EXPECT_EQ(table.FindExtra(2000), nullptr);
    EXPECT_EQ(table.FindBG(-1), nullptr);
    // Three refused rows and four failed lookups make seven occasions but six warnings, so not
    // every one of them leaves a line of its own.
    EXPECT_EQ(log.Lines(Log::Level::Warning).size(), 6);
}

TEST(TqResourceTable, ReadsTheEndingsAndTheSkin) {
    // Commas separate endings, and dashes separate the need, the happy line, the sad line and the
    // picture. The second ending has three parts instead of four, so its numbers are read as 0; it
    // still takes an entry, which keeps the indexes of the lists aligned. The colour cells hold
    // the text colour in the first three numbers and the outline in the next three.
    const TqResourceTable table = Resources(
        ResourceRow("1", "1", "[이름]") + ResourceRow("1", "2", "은서") +
        ResourceRow("1", "3", "10-50-60-ending1,5-70-80") +
        ResourceRow("1", "100", "<use>1</use><namecolor>255,0,51,0,255,0</namecolor><selectcolor>0,0</selectcolor>") +
        ResourceRow("1", "101", "", "box") + ResourceRow("1", "108", "", "leave"));

    EXPECT_EQ(table.GAME_BEFORE_NICKNAME, "[이름]");
    EXPECT_EQ(table.GAME_DEFAULT_NICKNAME, "은서");
    EXPECT_EQ(table.EndingCount(), 2);
    EXPECT_THAT(table.ENDING_HAPPY_NEED_POINT, ElementsAre(10, 0));
    EXPECT_THAT(table.ENDING_HAPPY_GOTO_LINE, ElementsAre(50, 0));
    EXPECT_THAT(table.ENDING_SAD_GOTO_LINE, ElementsAre(60, 0));
    EXPECT_EQ(table.FindEndingIllust(0)->strResName, "ending1");
    EXPECT_EQ(table.FindEndingIllust(1), nullptr);

    ASSERT_TRUE(table.GAME_UI_USE);
    // Clear marks a colour that the skin does not give. The talk colour has no tag here, and the
    // select colour has two numbers, too few for a colour.
    const Color clear = kBlack.WithAlpha(0);
    EXPECT_EQ(table.GAME_UI_TEXT_COLOR[TqResourceTable::kNameText], Color::FromBytes(255, 0, 51));
    EXPECT_EQ(table.GAME_UI_TEXT_COLOR_OUTLINE[TqResourceTable::kNameText], (Color{0, 1, 0}));
    EXPECT_EQ(table.GAME_UI_TEXT_COLOR[TqResourceTable::kTalkText], clear);
    EXPECT_EQ(table.GAME_UI_TEXT_COLOR[TqResourceTable::kAnswerText], clear);
    // Skin rows start at 101, so "box" goes to the first part and "leave", from 108, to a later
    // one. A part without a row stays null.
    ASSERT_EQ(table.GAME_UI.size(), 9);
    EXPECT_EQ(table.GAME_UI[TqResourceTable::kSpeechBox]->strResName, "box");
    EXPECT_EQ(table.GAME_UI[TqResourceTable::kLeaveButton]->strResName, "leave");
    EXPECT_EQ(table.GAME_UI[TqResourceTable::kNextButton], nullptr);

    // The switch decides: with use 0 the skin is off although a row for one of its parts is there.
    EXPECT_FALSE(Resources(ResourceRow("1", "100", "<use>0</use>") + ResourceRow("1", "101", "", "box")).GAME_UI_USE);
    EXPECT_EQ(Resources(ResourceRow("1", "3", "")).EndingCount(), 1);
}

// An empty or absent background or music cell takes the value of the line before. The first line
// has nothing to inherit and gets -1, the 4 of the second line carries over to the third, and the
// fourth sets 5.
TEST(TqStoryGroup, ReadsEveryColumnAndInheritsBackgroundAndMusic) {
    const TqStoryGroup group = Lines(
        Row({{"A", "1"}, {"B", "1"}, {"D", ""}, {"G", "도윤"}, {"H", "어서 오세요."}, {"I", "2"}, {"J", "3"}}) +
        Row({{"A", "1"}, {"B", "2"}, {"D", " 4 "}}) + Row({{"A", "1"}, {"B", "3"}, {"E", "2, -1"}, {"F", "0, 1"}}) +
        Row({{"A", "1"},
             {"B", "4"},
             {"C", "1"},
             {"D", "5"},
             {"K", "-9"},
             {"L", "<checkending>1</checkending>"},
             {"M", "하나"},
             {"N", "둘"},
             {"Q", "7"},
             {"U", "3"},
             {"V", "2"},
             {"Y", "0"},
             {"Z", " 1"},
             {"AA", "0"},
             {"AB", "1"}}) +
        Row({{"A", "2"}, {"B", "3"}, {"M", "no choice"}, {"U", "5"}}));

    ASSERT_EQ(group.StoryItems.size(), 5);
    const TqStoryItem& first = group.StoryItems[0];
    EXPECT_EQ(first.nBG, -1);
    EXPECT_EQ(first.strName, "도윤");
    EXPECT_EQ(first.strTalk, "어서 오세요.");
    EXPECT_EQ(first.nBGM, 2);
    EXPECT_EQ(first.nEffectSound, 3);
    EXPECT_FALSE(first.IsChoice());

    EXPECT_EQ(group.StoryItems[1].nBG, 4);
    EXPECT_EQ(group.StoryItems[1].nBGM, 2);
    EXPECT_EQ(group.StoryItems[1].nEffectSound, -1);
    EXPECT_EQ(group.StoryItems[2].nBG, 4);
    // Column F names the actors and E their faces, matched by position. Actor 1 has face -1 and is
    // therefore stored as -1, hidden.
    EXPECT_THAT(group.StoryItems[2].nTqActor, ElementsAre(0, -1));
    EXPECT_THAT(group.StoryItems[2].nFace, ElementsAre(2, -1));

    // Column C makes this line a choice. The answers begin at M, their goto lines at Q, their
    // points at U and their point types at Y, four of each, with absent cells left empty or 0. The
    // blank in " 1" does not disturb the number.
    const TqStoryItem& choice = group.StoryItems[3];
    EXPECT_TRUE(choice.IsChoice());
    EXPECT_EQ(choice.nBG, 5);
    EXPECT_EQ(choice.nGoToLine, -9);
    EXPECT_EQ(choice.strExtra, "<checkending>1</checkending>");
    EXPECT_THAT(choice.strAnswer, ElementsAre("하나", "둘", "", ""));
    EXPECT_THAT(choice.nAnswerGotoLine, ElementsAre(7, 0, 0, 0));
    EXPECT_THAT(choice.nAnswerPoint, ElementsAre(3, 2, 0, 0));
    EXPECT_THAT(choice.nAnswerPointType, ElementsAre(0, 1, 0, 1));

    // The later line of a number is the one found; a talk without a choice keeps no answers.
    const TqStoryItem* three = group.GetLineItem(3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->nScene, 2);
    EXPECT_THAT(three->strAnswer, ElementsAre("", "", "", ""));
    EXPECT_THAT(three->nAnswerPoint, ElementsAre(0, 0, 0, 0));
    // The search goes by the line's number, not its position: there are five items, but none is
    // numbered 5.
    EXPECT_EQ(group.GetLineItem(5), nullptr);
    EXPECT_EQ(group.GetLineItem(-1), nullptr);
}

TEST(TqStoryGroup, HidesActorsWithoutAFaceAndLosesCellsOutOfOrder) {
    // The first row has two actors but one face, so the second actor is hidden. In the second row
    // L stands before K, against the column order, and its text is lost while K is still read. In
    // the third, actors 1000 and 3 keep their places around the gap.
    const TqStoryGroup group = Lines(Row({{"A", "1"}, {"B", "1"}, {"E", "2"}, {"F", "0,1"}}) +
                                     Row({{"A", "1"}, {"B", "2"}, {"L", "<happyend>1</happyend>"}, {"K", "5"}}) +
                                     Row({{"A", "1"}, {"B", "-4"}, {"E", "1,1,1000"}, {"F", "1000,-1,3"}}));
    EXPECT_THAT(group.StoryItems[0].nTqActor, ElementsAre(0, -1));
    EXPECT_EQ(group.StoryItems[1].strExtra, "");
    EXPECT_EQ(group.StoryItems[1].nGoToLine, 5);
    EXPECT_THAT(group.StoryItems[2].nTqActor, ElementsAre(1000, -1, 3));
    // The line numbered -4 is kept among the items, yet a lookup with a negative number finds
    // nothing.
    EXPECT_EQ(group.GetLineItem(-4), nullptr);
}

TEST(TqStoryGroup, FailsWithoutALine) {
    // Empty text, a lone empty row and text without a row all yield no line, which Init must
    // report.
    for (const std::string text : {"", "<item></item>", "no rows"}) {
        TqStoryGroup group;
        group.strOriginData = text;
        EXPECT_FALSE(group.Init()) << text;
    }
}

}  // namespace
}  // namespace seoga
