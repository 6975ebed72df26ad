/*
 * Runs scene loading, preloading and the drawing of an actor against content that is really
 * published and started. The fixture writes a small cast, scenes in both text forms and eight
 * backgrounds, then starts the resource catalogue on them. The preloader tests show a line or ask
 * for the next, wait for the preparations, and read from the catalogue up to which line each
 * picture is kept. That line number is what tells a prepared picture from one passed by or let go.
 */
#include <gmock/gmock.h>

#include "data/content/ContentFixture.h"
#include "story/PreviewActor.h"
#include "story/StoryFixture.h"
#include "story/preload/StoryPreloader.h"
#include "ui/animation/HFrameAnimation.h"

namespace seoga {
namespace {

using testing::ElementsAre;

/// Hero 1 with his body, a face and the three pictures of his blink; and the heroine's face 2.
constexpr const char* kCast = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
    <g class="layer" id="b_body0"><rect x="10" y="40" width="20" height="60"/></g>
    <g class="layer" id="b3"><rect x="10" y="10" width="20" height="20"/></g>
    <g class="layer" id="b4_1"><rect x="10" y="10" width="20" height="20"/></g>
    <g class="layer" id="b4_2"><rect x="10" y="10" width="20" height="18"/></g>
    <g class="layer" id="b4_3"><rect x="10" y="10" width="20" height="16"/></g>
    <g class="layer" id="a2"><rect x="60" y="10" width="20" height="20"/></g>
    <g class="layer" id="extra-991"><rect x="60" y="40" width="20" height="60"/></g></svg>)";

class StoryContentTest : public ContentTest {
protected:
    StoryContentTest() {
        Source source{{"bundles/cast/cast.layers.svg", kCast},
                      {"bundles/texts/p-1.txt", Row({{"A", "1"}, {"B", "1"}, {"D", "0"}, {"J", "첫 줄"}}) +
                                                    Row({{"A", "1"}, {"B", "2"}, {"J", "둘째 줄"}})},
                      {"bundles/scenes/c-12.csv", "#장면,줄,종류,배경\n12,1,,,,,,,,하나\n"},
                      {"bundles/scenes/s-20014.csv", "2,1,,,,,,,,외전\n2,2,,,,,,,,끝\n"},
                      {"bundles/scenes/d-5.csv", "#비어 있는 장면\n"}};
        // Column D counts backgrounds from 0 and the pictures from 1, so a line with 2 in D shows
        // bg3.
        for (int bg = 1; bg <= 8; ++bg) source[fmt::format("bundles/places/bg{}.png", bg)] = Png(4, 4);
        source["bundles/places/ph2_bg.png"] = Png(4, 4);
        // The source must be complete before it is published, and published before the content is
        // started.
        Publish(source);
        StartWithContent();
    }

    /// The line up to which the catalogue keeps a picture; 0 for one that nobody prepared.
    static int KeptUpTo(std::string_view a_strName) { return Res().PrepareSprite(a_strName, {}, {}, 0, 0)->nUseLine; }
};

TEST_F(StoryContentTest, LoadsTheScenesOfEachHeroAndOfASideStoryFromTheBundles) {
    const std::shared_ptr<StoryScene> prologue = StoryManager::LoadStory(1, 4);
    ASSERT_TRUE(prologue);
    EXPECT_EQ(prologue->Get(1)->strDialog, "첫 줄");
    EXPECT_EQ(prologue->Get(1)->nBG, 0);
    EXPECT_EQ(prologue->Get(2)->nBG, -1);
    EXPECT_TRUE(m_log.Contains("strResName : p-1"));

    // Scene 12 of hero 3 is found as c-12.
    ASSERT_TRUE(StoryManager::LoadStory(12, 3));
    EXPECT_EQ(StoryManager::LoadStory(12, 3)->Get(1)->strDialog, "하나");

    const std::shared_ptr<StoryScene> side = StoryManager::LoadStory(StoryManager::SideStoryName(20014), 9);
    ASSERT_TRUE(side);
    // The scene that is handed in replaces the 2 that the side story's own rows give.
    EXPECT_EQ(side->Get(2)->nScene, 9);
}

// Both failures give a null scene: c-9 does not exist, while d-5 is there but holds only a comment
// row. A caller has to test the pointer before using it.
TEST_F(StoryContentTest, AMissingOrEmptySceneLoadsNothing) {
    EXPECT_FALSE(StoryManager::LoadStory(9, 3));
    EXPECT_TRUE(m_log.Contains("LoadStory => c-9 file length = 0"));
    EXPECT_FALSE(StoryManager::LoadStory(5, 4));
}

// Sheet faces count one lower than the pictures: 2 in G becomes b3, 1 in E becomes a2, and a
// missing face becomes the blink, b4_1. A picture used on several lines is kept up to the last of
// them, so the body is kept up to 2.
TEST_F(StoryContentTest, TheWholeScenePreloadPreparesEveryPortraitUpToItsLine) {
    const StoryScene scene = SceneOf({Row({{"B", "1"}, {"H", "1"}, {"E", "1"}, {"F", "0"}}),
                                      Row({{"B", "2"}, {"G", "2"}, {"H", "1"}}), Row({{"B", "4"}, {"H", "1"}})});
    StoryPreloader preloader(scene, Wardrobe{}, 10);
    EXPECT_EQ(preloader.SceneLastLineNum(), 2);
    preloader.PreLoadEntire();
    AwaitPreparations();
    EXPECT_EQ(KeptUpTo("b4_1"), 1);
    EXPECT_EQ(KeptUpTo("b3"), 2);
    EXPECT_EQ(KeptUpTo("b_body0"), 2);
    EXPECT_EQ(KeptUpTo("a2"), 1);
    EXPECT_EQ(KeptUpTo("a_body0"), 1);
}

TEST_F(StoryContentTest, TheLookAheadPreparesTheLinesAheadEveryFewLines) {
    std::string text;
    for (int line = 1; line <= 8; ++line)
        text += Row({{"B", std::to_string(line)}, {"D", std::to_string(line - 1)}, {"J", "…"}});
    StoryPreloader preloader(StoryManager::Parse(text, -1), Wardrobe{}, 2);

    const auto show = [&](int a_nLine) {
        preloader.PreLoadResource(a_nLine);
        // The kept lines can only be read once the preparations asked for have finished.
        AwaitPreparations();
    };
    for (const int line : {1, 2}) show(line);
    // The look-ahead first comes on the first multiple of the half window, and reaches beyond the next advance.
    EXPECT_EQ(KeptUpTo("bg4"), 4);
    show(3);
    // As the next advance of line 2.
    EXPECT_EQ(KeptUpTo("bg3"), 3);

    for (const int line : {4, 5, 6, 7, 8}) show(line);
    EXPECT_EQ(KeptUpTo("bg8"), 8);
    // Pictures of lines already passed are let go, so bg4 reads 0 again.
    EXPECT_EQ(KeptUpTo("bg4"), 0);
}

TEST_F(StoryContentTest, EveryLinePreparesWhatTheNextAdvancePlays) {
    // Line 3 waits between two looks ahead of the window; its goto skips line 4, and the line it leads to is passed
    // over on the way to the next that waits. Line 7 is a choice, whose answers lead to lines 8 and 9.
    const auto line = [](int a_nLine, int a_nBackground, std::string a_strText, int a_nGoto = -1) {
        // Callers give the number of the picture, which is written one lower to suit column D. The
        // default goto of -1 stands for none.
        return Row({{"B", std::to_string(a_nLine)},
                    {"D", std::to_string(a_nBackground - 1)},
                    {"J", a_strText},
                    {"M", std::to_string(a_nGoto)}});
    };
    std::string text = line(1, 1, "…") + line(2, 1, "…") + line(3, 1, "…", 5) + line(4, 2, "…") + line(5, 3, "") +
                       line(6, 4, "…") +
                       Row({{"B", "7"}, {"C", "1"}, {"Q", "가"}, {"R", "나"}, {"U", "8"}, {"V", "9"}}) +
                       line(8, 5, "…") + line(9, 6, "…");
    // The long tail keeps the scene's end far from the lines under test, and uses bg1 so that it
    // cannot touch the pictures checked below.
    for (int filler = 10; filler <= 40; ++filler) text += line(filler, 1, "…");
    StoryPreloader preloader(StoryManager::Parse(text, -1), Wardrobe{}, 10);

    preloader.PreLoadResource(3);
    AwaitPreparations();
    EXPECT_EQ(KeptUpTo("bg3"), 5);
    EXPECT_EQ(KeptUpTo("bg4"), 6);
    EXPECT_EQ(KeptUpTo("bg2"), 0) << "the goto passes line 4 by";

    preloader.PreLoadNext(7);
    // The player may pick either answer, so the lines behind both must be ready before the pick.
    AwaitPreparations();
    EXPECT_EQ(KeptUpTo("bg5"), 8);
    EXPECT_EQ(KeptUpTo("bg6"), 9);
}

// The first line has no advance before it that could prepare it, so the whole preload must take
// its background as well as its portraits.
TEST_F(StoryContentTest, TheWholeScenePreloadPreparesTheFirstLineWhole) {
    StoryPreloader preloader(SceneOf({Row({{"B", "1"}, {"D", "2"}, {"J", "…"}}), Said(2)}), Wardrobe{}, 10);
    preloader.PreLoadEntire();
    AwaitPreparations();
    EXPECT_EQ(KeptUpTo("bg3"), 1);
}

// The 2 behind the backtick in column N picks the picture ph2_bg. The 2 expected below is the
// number of the line that needs it.
TEST_F(StoryContentTest, AProfileCardsLinePreparesTheCardsBackdrop) {
    StoryPreloader preloader(SceneOf({Said(1), Row({{"B", "2"}, {"J", "…"}, {"N", "프롤로그`2"}})}), Wardrobe{}, 10);
    preloader.PreLoadNext(1);
    AwaitPreparations();
    EXPECT_EQ(KeptUpTo("ph2_bg"), 2);
}

// The line lists no actor in column H, so the rival's picture has to be found through the contest
// itself.
TEST_F(StoryContentTest, AContestLinePreparesTheRivalWhomItPutsOnTheStage) {
    const StoryScene scene =
        SceneOf({Said(1), Row({{"B", "2"}, {"C", "1"}, {"N", "문하린"}, {"Q", "라이벌 문하린"}, {"R", "간다"}})});
    StoryPreloader preloader(scene, Wardrobe{}, 10);
    preloader.PreLoadNext(1);
    AwaitPreparations();
    EXPECT_EQ(KeptUpTo("extra-991"), 2);
}

// A window of 10 gives a step of 10 / 2 + 1 = 6, and a window of 2 gives a step of 2. Being a
// multiple is not enough: with 40 lines, 30 still has ten ahead and looks, while 36 has four and
// does not.
TEST(StoryPreloader, LooksAheadEveryHalfWindowAndOneUntilNearTheEnd) {
    // The first line is no multiple: the lines before the first look-ahead are shown from the cache or loaded.
    const struct {
        int line, window, last;
        bool looks;
    } cases[] = {
        {6, 10, 40, true}, {12, 10, 40, true}, {7, 10, 40, false}, {30, 10, 40, true}, {36, 10, 40, false},
        {2, 2, 8, true},   {3, 2, 8, false},   {6, 2, 8, true},    {8, 2, 8, false},   {1, 10, 40, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoryPreloader::LooksAheadOn(c.line, c.window, c.last), c.looks) << c.line << " " << c.window;
}

TEST_F(StoryContentTest, AnActorIsDrawnFromItsLayersAndANegativeOneEmptiesThem) {
    const Ref<Node> root = Show(R"(<Node name="Stage"><Include template="story/PreviewActor"/></Node>)");
    PreviewActor& actor = *root->Find<PreviewActor>("Actor");
    // Face 0 is the blinking one: the renderer starts on b4_1 and the animation gets 50 frames, of
    // which the one at index 2 is b4_3.
    actor.SetAvatar(1, 0);
    const Ref<SpriteRenderer> body = root->Find<SpriteRenderer>("Actor/Body");
    const Ref<SpriteRenderer> face = root->Find<SpriteRenderer>("Actor/Face");
    ASSERT_TRUE(body->GetSprite());
    EXPECT_EQ(body->GetSprite(), Res().LoadSprite("b_body0", 1)->sprite);
    EXPECT_EQ(face->GetSprite(), Res().LoadSprite("b4_1", 1)->sprite);
    const std::vector<SpritePtr>& blink = root->Find<HFrameAnimation>("Actor/Face")->SpriteImages;
    ASSERT_EQ(blink.size(), 50u);
    EXPECT_EQ(blink[2], Res().LoadSprite("b4_3", 1)->sprite);

    actor.SetAvatar(1, 3);
    EXPECT_EQ(face->GetSprite(), Res().LoadSprite("b3", 1)->sprite);
    // A still face must clear the frames of the blink, or the animation would go on holding the
    // pictures of the former face.
    EXPECT_TRUE(root->Find<HFrameAnimation>("Actor/Face")->SpriteImages.empty());

    // On an inactive node a new avatar is ignored, so the face stays b3. A negative actor still
    // takes effect there and empties both layers.
    actor.GetNode().SetActive(false);
    actor.SetAvatar(1, 0);
    EXPECT_EQ(face->GetSprite(), Res().LoadSprite("b3", 1)->sprite);
    actor.SetAvatar(-1, 0);
    EXPECT_FALSE(body->GetSprite());
    EXPECT_FALSE(face->GetSprite());
}

}  // namespace
}  // namespace seoga
