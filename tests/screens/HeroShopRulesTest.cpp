/*
 * Checks the hero shop's rules: which preview object is shown, which dates and side stories are
 * open, how outfits are put on and off in a save slot, and which of several records for one item
 * counts. Ownership is tested on users parsed from a save string, while dressing changes a
 * SaveDataItem directly. Heroes count from 0 here, except for the side story buttons, where 0 is
 * the heroine and the heroes follow from 1.
 */
#include <gmock/gmock.h>

#include "data/ItemNo.h"
#include "data/records/HeroRecords.h"
#include "data/user/SaveDataItem.h"
#include "data/user/UserData.h"
#include "screens/HeroProfile.h"
#include "screens/heroes/HeroShopRules.h"

namespace seoga {
namespace {

// Goes through the save format's own parser, so a_strItems is a list of item numbers parted by
// backticks.
UserData Owning(const std::string& a_strItems) {
    UserData user;
    user.FromUserDataString("<usdt><uis>" + a_strItems + "</uis></usdt>");
    return user;
}

TEST(PreviewObjectName, TheFifthHerosSecondObjectFollowsHisFirstOutfitAndCoupleLook) {
    // Only hero 4's second object has variants. Its suffix is 1, plus 1 for the outfit, plus 2 for
    // the couple look, so both together give 4.
    const struct {
        int hero, object, outfit, couple;
        const char* name;
    } cases[] = {
        {0, 1, 1, 31001, "b_objet1"},   {3, 2, 0, 0, "e_objet2"},   {4, 1, 1, 31005, "f_objet1"},
        {4, 2, 0, 0, "f_objet2_1"},     {4, 2, 1, 0, "f_objet2_2"}, {4, 2, 0, 31005, "f_objet2_3"},
        {4, 2, 1, 31005, "f_objet2_4"},
    };
    for (const auto& c : cases) {
        HeroInfo hero;
        hero.nHeroItem[0] = c.outfit;
        hero.nHeroclothe = c.couple;
        EXPECT_EQ(PreviewObjectName(c.hero, c.object, hero), c.name) << c.hero << " " << c.object;
    }
}

TEST(IsDateOpen, NeedsItsItemOrForTheThirdTheCoupleLook) {
    // Each hero has five item numbers from 60001 on, so 60006 is the first date of hero 1 and
    // 60003 the third of hero 0. Hero 1's third date opens without its item because 31002 is his
    // couple look; hero 2 has neither.
    const UserData user = Owning("60006`31002`60003");
    EXPECT_TRUE(IsDateOpen(user, 1, 0));
    EXPECT_FALSE(IsDateOpen(user, 1, 1));
    EXPECT_TRUE(IsDateOpen(user, 1, 2)) << "the couple look";
    EXPECT_TRUE(IsDateOpen(user, 0, 2));
    EXPECT_FALSE(IsDateOpen(user, 0, 0));
    EXPECT_FALSE(IsDateOpen(user, 2, 2));
}

TEST(SideStoryButton, AHerosOpensWithHisLastDateAndTheHeroinesWithAllOfThem) {
    constexpr int kButtons = 6;
    // The last dates of heroes 1 to 4, each number being 60000 + 5 * button. Button 5 lacks 60025,
    // and so the heroine's button 0, which needs all five, stays shut too.
    const UserData allButOne = Owning("60005`60010`60015`60020");
    for (int button = 1; button <= 4; ++button) EXPECT_TRUE(SideStoryButton::IsOpen(allButOne, button, kButtons));
    EXPECT_FALSE(SideStoryButton::IsOpen(allButOne, 5, kButtons));
    EXPECT_FALSE(SideStoryButton::IsOpen(allButOne, 0, kButtons));
    EXPECT_TRUE(SideStoryButton::IsOpen(Owning("60005`60010`60015`60020`60025"), 0, kButtons));
    EXPECT_FALSE(SideStoryButton::IsOpen(Owning("60001`60002`60003`60004"), 1, kButtons)) << "only the last date";

    // Heroes' records are 20000 plus the button, while the heroine's comes after them all.
    EXPECT_EQ(SideStoryButton::RecordNo(0), 20006);
    EXPECT_EQ(SideStoryButton::RecordNo(3), 20003);
    EXPECT_EQ(SideStoryButton::PanelText(0, "하윤"), "하윤의 마법지팡이를\n사용하시겠습니까?");
    EXPECT_EQ(SideStoryButton::PanelText(HeroProfile::Parse("차은유/21세/a/b/c/d/오르골")),
              "차은유의 오르골\n사용하시겠습니까?");
    // A profile without its seventh field falls back to the word for a gift.
    EXPECT_EQ(SideStoryButton::PanelText(HeroProfile::Parse("차은유/21세")), "차은유의 선물을\n사용하시겠습니까?");
}

TEST(WearCoupleLook, DressesTheHeroAndTheHeroineAndUndressesBoth) {
    SaveDataItem slot;
    // She starts in another outfit, to show that taking the couple look off doesn't bring it back.
    slot.nPlayerItem[0] = ItemNo::HeroineOutfit(3);
    WearCoupleLook(slot, 2, true);
    EXPECT_EQ(slot.HeroInfos[2].nHeroclothe, 31003);
    EXPECT_EQ(slot.nPlayerItem[0], 31003);
    WearCoupleLook(slot, 2, false);
    EXPECT_EQ(slot.HeroInfos[2].nHeroclothe, ItemNo::kNone);
    EXPECT_EQ(slot.nPlayerItem[0], ItemNo::kNone) << "back in her uniform, whatever she wore before";

    // The two outfit flags are independent: after both are put on, taking off 0 leaves 1 worn.
    WearHeroOutfit(slot, 4, 1, true);
    WearHeroOutfit(slot, 4, 0, true);
    WearHeroOutfit(slot, 4, 0, false);
    EXPECT_EQ(slot.HeroInfos[4].nHeroItem, (std::array<int, 2>{0, 1}));
    // Heroes run from 0 to 4 and outfits from 0 to 1, so both calls must return without writing
    // past the arrays.
    WearHeroOutfit(slot, 5, 0, true);
    WearHeroOutfit(slot, 0, 2, true);
    EXPECT_EQ(slot.HeroInfos[0].nHeroItem, (std::array<int, 2>{0, 0})) << "out of range, nothing changes";
}

TEST(LastDressOf, TakesTheLastRecordOfTheNumberAndNoneWithout) {
    RecordList<ItemShopItem> items;
    // Two records share a number and differ in price, which tells which one was found.
    for (const int price : {100, 200}) {
        auto item = std::make_shared<ItemShopItem>();
        item->nResNo = 32001;
        item->nPrice = price;
        items.push_back(item);
    }
    // An empty entry at the end, which the search must pass over, both when it finds the item and
    // when it doesn't.
    items.push_back(nullptr);
    EXPECT_EQ(LastDressOf(items, 32001)->nPrice, 200);
    EXPECT_EQ(LastDressOf(items, 32002), nullptr);
}

}  // namespace
}  // namespace seoga
