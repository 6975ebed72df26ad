/*
 * Checks rules that work on records and strings alone, with no window: which illustrations belong
 * to a hero, how voices and pictures are named, how a profile and a list of share events are read,
 * and how a shared picture's file is named. Several of them must give an empty place, an empty
 * string or 0 for missing data, and most of the tables hold such a case.
 */
#include <gmock/gmock.h>

#include "data/records/HeroRecords.h"
#include "screens/HeroProfile.h"
#include "screens/album/AlbumRules.h"
#include "screens/share/ShareRules.h"

namespace seoga {
namespace {

// Numbers run on from 11000, so a record's number tells its place in the catalogue and a_nCount
// sets where the catalogue ends.
RecordList<IllustItem> Illusts(int a_nCount) {
    RecordList<IllustItem> illusts;
    for (int i = 0; i < a_nCount; ++i) {
        illusts.push_back(std::make_shared<IllustItem>());
        illusts.back()->nResNo = 11000 + i;
    }
    return illusts;
}

TEST(HeroIllusts, TakesFiveAHeroInHeroOrderAndLeavesWhatTheCatalogueLacksEmpty) {
    // Hero n takes the five places from (n - 1) * 5. With 23 records hero 5 starts at 20 and finds
    // three, yet the result keeps its five places. Hero 0 gets five empty ones.
    const struct {
        int nCatalogued, nHeroNo;
        std::vector<int> expected;  // 0 for an empty place
    } cases[] = {
        {25, 1, {11000, 11001, 11002, 11003, 11004}},
        {25, 2, {11005, 11006, 11007, 11008, 11009}},
        {23, 5, {11020, 11021, 11022, 0, 0}},
        {3, 2, {0, 0, 0, 0, 0}},
        {25, 0, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::vector<int> got;
        for (const auto& illust : HeroIllusts(Illusts(c.nCatalogued), c.nHeroNo))
            got.push_back(illust ? illust->nResNo : 0);
        EXPECT_EQ(got, c.expected) << c.nCatalogued << " records, hero " << c.nHeroNo;
    }
}

TEST(AlbumRules, NameTheVoicesAndThePicturesOfAnIllustration) {
    EXPECT_EQ(ProfileVoiceName(1, 0), "ppv1001");
    EXPECT_EQ(ProfileVoiceName(2, 0), "ppv1007");
    EXPECT_EQ(ProfileVoiceName(4, 3), "ppv1022");

    // The index is added to the number at the end of the name, so 15 and 1 give 16. Another prefix
    // or a missing number gives no further picture.
    EXPECT_EQ(IllustPictureName("illust15", 0), "illust15");
    EXPECT_EQ(IllustPictureName("illust15", 1), "illust16");
    EXPECT_EQ(IllustPictureName("ending15", 1), std::nullopt);
    EXPECT_EQ(IllustPictureName("illust", 1), std::nullopt);

    // The index wraps round after the last picture, and a single picture follows itself.
    EXPECT_EQ(NextIllustIndex(0, 2), 1);
    EXPECT_EQ(NextIllustIndex(1, 2), 0);
    EXPECT_EQ(NextIllustIndex(0, 1), 0);
}

TEST(HeroProfile, ReadsSevenFieldsAndLeavesThoseThatAreMissingEmpty) {
    // Fields are told apart by their place between slashes: the name is first, the voice actor
    // fifth and the keepsake last.
    const HeroProfile whole = HeroProfile::Parse("강시우/22세/규칙은 지켜./별자리 읽기/서윤재/학생회장./별자리 나침반");
    EXPECT_EQ(whole.strName, "강시우");
    EXPECT_EQ(whole.strVoiceActor, "서윤재");
    EXPECT_EQ(whole.strKeepsake, "별자리 나침반");

    const HeroProfile shortOne = HeroProfile::Parse("한태오/20세");
    EXPECT_EQ(shortOne.strAge, "20세");
    EXPECT_EQ(shortOne.strLine, "");
    EXPECT_EQ(shortOne.strKeepsake, "");
    EXPECT_EQ(HeroProfile::Parse("").strName, "");
}

TEST(OutfitShareEvents, ReadsThreeNumbersAndGivesNoEventForWhatIsMissing) {
    // The numbers are read by place. An unreadable "x" gives 0 for its own place only, and 3102
    // still reaches the third.
    const struct {
        std::string_view extra;
        int twitter, facebook, kakaoStory;
    } cases[] = {
        {"<EventResNo>3100,3101,3102</EventResNo>", 3100, 3101, 3102},
        {"<EventResNo>3100, x,3102</EventResNo>", 3100, 0, 3102},
        {"<EventResNo>3100</EventResNo>", 3100, 0, 0},
        {"", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const OutfitShareEvents events = OutfitShareEvents::Of(c.extra);
        EXPECT_EQ(events.nTwitter, c.twitter) << c.extra;
        EXPECT_EQ(events.nFacebook, c.facebook) << c.extra;
        EXPECT_EQ(events.nKakaoStory, c.kakaoStory) << c.extra;
    }
}

TEST(ShareFileName, FlagsACoupleOutfitAndWhatTheHeroWears) {
    // The array counts from 0 and nHeroNo from 1, so hero 2 is heroes[1]. The four digits are
    // whether the outfit is a couple look, whether the hero wears his, and his two nHeroItem
    // flags: 1011 for hero 2, 0100 for hero 3. Heroes 0 and 9 have no entry and get no digits.
    std::array<HeroInfo, kHeroCount> heroes;
    heroes[1].nHeroItem = {1, 1};
    heroes[2].nHeroclothe = 31003;
    const struct {
        int nResNo, nHeroNo;
        std::string expected;
    } cases[] = {
        {31002, 2, "31002_1011.jpg"},
        {32005, 3, "32005_0100.jpg"},
        {30001, 0, "30001.jpg"},
        {32001, 9, "32001.jpg"},
    };
    for (const auto& c : cases) {
        ItemShopItem outfit;
        outfit.nResNo = c.nResNo;
        outfit.nHeroNo = c.nHeroNo;
        EXPECT_EQ(ShareFileName(outfit, heroes), c.expected);
    }
}

}  // namespace
}  // namespace seoga
