/*
 * Checks the rules of the lobby: attraction from owned outfits, the strip that offers or sells an
 * outfit, the looping carousel, trying on, the offer to restart a route and the speech balloon.
 * Outfits on the carousel count from 1, and the first is the uniform, which has no catalogue
 * record; outfit n from 2 on is record 30000 + n - 1. The carousel's functions build on each
 * other: a position gives an index, and the index gives the centred cell and each cell's slot.
 */
#include <gmock/gmock.h>

#include "screens/lobby/LobbyRules.h"

namespace seoga {
namespace {

using namespace LobbyRules;

std::shared_ptr<ItemShopItem> Dress(int a_nResNo, int a_nHeroNo, std::string a_strName, int a_nPrice,
                                    int a_nAttraction) {
    auto dress = std::make_shared<ItemShopItem>();
    dress->nResNo = a_nResNo;
    dress->nHeroNo = a_nHeroNo;
    dress->strName = std::move(a_strName);
    dress->nPrice = a_nPrice;
    dress->nAttraction = a_nAttraction;
    return dress;
}

TEST(LobbyRules, AttractionAddsUpTheHeroinesOwnedOutfitsOnlyAndMayPassAHundred) {
    // 30002 and 30003 add up to 60 + 50 = 110, with no cap at 100. The couple look belongs to hero
    // 1 and adds nothing to the heroine's sum, and neither does 99, which the catalogue lacks.
    const RecordList<ItemShopItem> dresses = {Dress(30001, 0, "a", 0, 15), Dress(30002, 0, "b", 0, 60),
                                              Dress(30003, 0, "c", 0, 50), Dress(31001, 1, "couple", 0, 40)};
    const struct {
        std::vector<int> owned;
        int attraction;
    } cases[] = {{{}, 0}, {{30001}, 15}, {{30002, 30003}, 110}, {{31001}, 0}, {{30001, 31001, 99}, 15}};
    for (const auto& c : cases)
        EXPECT_EQ(Attraction(dresses, [&](int a_nItem) { return std::ranges::count(c.owned, a_nItem) > 0; }),
                  c.attraction);
}

TEST(LobbyRules, TheStripOffersWhatTheCatalogueAndTheUserHave) {
    // Two records of one outfit: the last counts. The fifth outfit is missing.
    const RecordList<ItemShopItem> dresses = {
        Dress(30001, 0, "봄날 카디건", 200, 15), Dress(30002, 0, "옛 원피스", 100, 0),
        Dress(30002, 0, "바닷바람 원피스", 300, 20), Dress(30003, 0, "견습 마녀 로브", 400, 30)};
    using Offer = Strip::Offer;
    // Outfit 3 is record 30002, whose later entry sets the name and the price of 300. The uniform
    // can be worn without being owned. An outfit without a record offers nothing even when owned,
    // and 0 and 6 are off the carousel.
    const struct {
        int outfit;
        bool owned;
        Strip strip;
    } cases[] = {
        {1, false, {"", Offer::Wear, 0}},           {2, false, {"봄날 카디건", Offer::Buy, 200}},
        {2, true, {"봄날 카디건", Offer::Wear, 0}}, {3, false, {"바닷바람 원피스", Offer::Buy, 300}},
        {5, false, {"", Offer::Nothing, 0}},        {5, true, {"", Offer::Nothing, 0}},
        {0, false, {"", Offer::Nothing, 0}},        {6, false, {"", Offer::Nothing, 0}},
    };
    // OutfitRecord may give null, which StripFor has to accept; the record it returns lives until
    // the comparison is done.
    for (const auto& c : cases)
        EXPECT_EQ(StripFor(c.outfit, OutfitRecord(dresses, c.outfit).get(), c.owned), c.strip) << c.outfit;
    EXPECT_THAT((std::vector<bool>{HasOutfit(dresses, 1), HasOutfit(dresses, 4), HasOutfit(dresses, 5)}),
                testing::ElementsAre(true, true, false));
}

// What the strip's label says she wears: a couple look too, the last of two records, the uniform for none or for an
// item that the catalogue has lost.
TEST(LobbyRules, TheWornOutfitIsNamedWhicheverKindItIs) {
    // Here the lookup is by the item number worn, not by carousel place, and takes couple looks as
    // well as the heroine's own outfits.
    const RecordList<ItemShopItem> dresses = {Dress(30004, 0, "별빛 드레스", 500, 35),
                                              Dress(31001, 1, "옛 코트", 500, 0),
                                              Dress(31001, 1, "밤하늘 코트", 500, 0)};
    const struct {
        int worn;
        std::string_view name;
    } cases[] = {{0, "교복"}, {30004, "별빛 드레스"}, {31001, "밤하늘 코트"}, {31005, "교복"}, {-1, "교복"}};
    for (const auto& c : cases) EXPECT_EQ(WornOutfitName(dresses, c.worn, "교복"), c.name) << c.worn;
}

TEST(LobbyRules, TheCarouselLoopsAndItsCellsAlwaysSurroundTheCentre) {
    // One step is 220 wide and dragging to the left counts up, so the index is -x / 220 rounded,
    // with halves going away from zero: -110 gives 1 and 110 gives -1. The centred cell is the
    // index modulo 5, plus 1, with the remainder kept positive, so -1 gives cell 5.
    const struct {
        float x;
        int index, centred;
    } snaps[] = {{0, 0, 1},   {-109, 0, 1}, {-110, 1, 2},  {-440, 2, 3},
                 {105, 0, 1}, {110, -1, 5}, {1100, -5, 1}, {-1320, 6, 2}};
    for (const auto& c : snaps) {
        EXPECT_EQ(IndexAt(c.x), c.index) << c.x;
        EXPECT_EQ(CentredCell(IndexAt(c.x)), c.centred) << c.x;
    }

    // At the start, and wherever the content has got to, cells 1 to 5 take every slot within two of the centre.
    EXPECT_THAT((std::vector<int>{CellSlot(1, 0), CellSlot(2, 0), CellSlot(3, 0), CellSlot(4, 0), CellSlot(5, 0)}),
                testing::ElementsAre(0, 1, 2, -2, -1));
    // A cell takes the slot nearest the index among those five apart that belong to it. At index 7
    // the centred cell is 3, and its slot is 7 itself. Negative indexes must work alike, since the
    // carousel has no first end.
    for (const int index : {-13, -5, -1, 3, 7, 100}) {
        std::vector<int> slots;
        // Taking the index off leaves each cell's distance from the centre, which must be -2 to 2
        // with no gap and no repeat.
        for (int cell = 1; cell <= kOutfitCount; ++cell) slots.push_back(CellSlot(cell, index) - index);
        EXPECT_THAT(slots, testing::UnorderedElementsAre(-2, -1, 0, 1, 2)) << index;
        EXPECT_EQ(CellSlot(CentredCell(index), index), index);
    }
}

TEST(LobbyRules, TryingOnPicksTheBodyOfTheOutfit) {
    // The place in the array is the outfit's number. Outfits 1 to 4 give one less than their
    // number, but 5 gives 9, so the body can't be worked out by subtraction alone.
    const std::optional<int> bodies[] = {std::nullopt, 0, 1, 2, 3, 9, std::nullopt};
    for (int outfit = 0; outfit <= 6; ++outfit) EXPECT_EQ(TryOnBodyNo(outfit), bodies[outfit]) << outfit;
}

TEST(LobbyRules, OnlyARoutePastItsLastSceneIsOfferedAgain) {
    auto hero = std::make_shared<HeroInfoItem>();
    hero->nLastScene = 12;
    const RecordList<HeroInfoItem> heroes = {hero};
    // The one record ends hero 1's route at 12, so 13 is past it and 12 is not. Hero 2 has no
    // record, and 20 serves as his last scene.
    const struct {
        int heroIndex, scene;
        bool offers;
    } cases[] = {{1, 12, false}, {1, 13, true},  {2, 20, false}, {2, 21, true},
                 {0, 99, false}, {6, 99, false}, {-1, 99, false}};
    for (const auto& c : cases) {
        SaveDataItem slot;
        slot.nHeroIndex = c.heroIndex;
        // All heroes get the same scene, so 0, 6 and -1 are refused for the index and not because
        // a scene is too low; they must not read outside HeroInfos either.
        for (HeroInfo& each : slot.HeroInfos) each.nScene = c.scene;
        EXPECT_EQ(OffersRestart(slot, heroes), c.offers) << c.heroIndex << " " << c.scene;
    }
}

TEST(LobbyRules, TheBalloonIsBlankWithoutMessages) {
    // The index picks from the list, and an empty list gives an empty text in place of a read past
    // its end.
    EXPECT_EQ(BubbleMessage({"안녕", "또 만나"}, 1), "또 만나");
    EXPECT_EQ(BubbleMessage({}, 0), "");
    EXPECT_EQ(BubbleMessage({""}, 0), "");
}

}  // namespace
}  // namespace seoga
