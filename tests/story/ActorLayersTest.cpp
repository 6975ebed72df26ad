/*
 * Checks how an actor number, a face number and the wardrobe turn into the names of the picture
 * layers that make up a character. The tables cover the heroine, the heroes and the extras, and
 * then the item layer that depends on two other choices.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "story/rules/ActorLayers.h"

namespace seoga {
namespace {

using testing::ElementsAre;

// Item numbers do not map to body numbers by arithmetic: 30002 gives 2, but 30004 gives 9. The
// table checks the number and the layer name built from it together.
TEST(ActorLayers, TheHeroineWearsHerOutfitsBody) {
    const struct { int item, body; } cases[] = {{0, 0}, {30002, 2}, {30004, 9}, {31001, 4}, {31003, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerBodyNo(c.item), c.body) << c.item;
        const Wardrobe wardrobe{.nPlayerItem = c.item};
        EXPECT_EQ(LayersOf(ActorNo::kHeroine, 0, wardrobe)->strBody, fmt::format("a_body{}", c.body)) << c.item;
    }
}

// Actor n reads heroes[n - 1], so heroes[1] dresses actor 2 and heroes[4] actor 5. Face 4 expands
// to three pictures, the other faces here to one. With look 31005, actor 5 loses f_head0 and gains
// two item layers.
TEST(ActorLayers, NamesEachLayerOfACharacter) {
    Wardrobe wardrobe;
    wardrobe.heroes[1].nHeroclothe = 31004;
    wardrobe.heroes[4] = {.nHeroclothe = 31005, .nHeroItem = {1, 1}};
    const struct {
        int actor, face;
        // A row's {} binds a temporary, which brace initialization of the aggregate keeps alive as
        // long as the array.
        const Wardrobe& wardrobe;
        ActorLayers layers;
    } cases[] = {
        {1, 0, {}, {"b_body0", {"b4_1", "b4_2", "b4_3"}}},
        {1, 3, {}, {"b_body0", {"b3"}}},
        {2, 4, wardrobe, {"c_body3", {"c4_1", "c4_2", "c4_3"}}},
        {5, 2, {}, {"f_body0", {"f2"}, "f_head0"}},
        {5, 2, wardrobe, {"f_body1", {"f2"}, "", "f_objet1", "f_objet2_4"}},
        {6, 4, {}, {"g_body0", {"g4"}}},
        {1000, 4, {}, {"extra1"}},
        {1008, 1, {}, {"extra9"}},
        {-1, 4, {}, {}},
    };
    for (const auto& c : cases) {
        const std::optional<ActorLayers> layers = LayersOf(c.actor, c.face, c.wardrobe);
        // Stops the test here when there is no value, since the lines below dereference the
        // optional.
        ASSERT_TRUE(layers) << c.actor;
        EXPECT_EQ(layers->strBody, c.layers.strBody) << c.actor;
        EXPECT_EQ(layers->ltFaces, c.layers.ltFaces) << c.actor;
        EXPECT_EQ(layers->strFront, c.layers.strFront) << c.actor;
        EXPECT_EQ(layers->strItem1, c.layers.strItem1) << c.actor;
        EXPECT_EQ(layers->strItem2, c.layers.strItem2) << c.actor;
    }
    // Extras run from 1000 (extra1) to 1008 (extra9). A number past them gives no value, unlike
    // -1, which gives a value with empty layers.
    EXPECT_FALSE(LayersOf(1009, 4, {}));
}

// For a first item of 0 or 1, the suffix is that item plus 1, and plus 2 more with look 31005:
// item 1 with the look gives 4. A first item of 2 leaves the name without a suffix.
TEST(ActorLayers, TheHiddenHerosSecondItemFollowsHisFirstAndHisCoupleLook) {
    const struct {
        int first, look;
        const char* item2;
    } cases[] = {{0, 0, "f_objet2_1"},
                 {1, 0, "f_objet2_2"},
                 {0, 31005, "f_objet2_3"},
                 {1, 31005, "f_objet2_4"},
                 {2, 0, "f_objet2"}};
    for (const auto& c : cases) {
        Wardrobe wardrobe;
        wardrobe.heroes[4] = {.nHeroclothe = c.look, .nHeroItem = {c.first, 1}};
        EXPECT_EQ(LayersOf(ActorNo::kHiddenHero, 4, wardrobe)->strItem2, c.item2) << c.first << " " << c.look;
    }
    // Another hero's second item has no suffix, whatever his first one is set to here.
    Wardrobe wardrobe;
    wardrobe.heroes[0].nHeroItem = {0, 1};
    EXPECT_EQ(LayersOf(1, 4, wardrobe)->strItem2, "b_objet2");
}

}  // namespace
}  // namespace seoga
