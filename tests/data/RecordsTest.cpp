#include "data/DataManager.h"
#include "data/records/EventRecords.h"
#include "data/records/StoryRecords.h"
#include "support/EngineTest.h"

namespace seoga {
namespace {

TEST(Records, MalformedFieldsReadAsZeroOrEmptyAndMissingOnesKeepTheirDefaults) {
    const auto hint = ParseRecord<HintItem>("7001`12`Title``300`1`surplus");
    EXPECT_EQ(std::tie(hint->nResNo, hint->nHintItemNo, hint->nHeroNo, hint->nScene, hint->nLine, hint->nPrice),
              std::make_tuple(7001, 12, 0, 0, 300, 1));

    EXPECT_EQ(ParseRecord<ItemShopItem>("1`2`3`옷`5`6`7`8`9")->strExtra, "");
    EXPECT_EQ(ParseRecord<ItemShopItem>("1`2`3`옷`5`6`7`8`9`<a>1</a>")->strExtra, "<a>1</a>");
    EXPECT_EQ(ParseRecord<HeroInfoItem>("1`1`이름`150`80`")->nLastScene, 0);
    EXPECT_EQ(ParseRecord<HeroInfoItem>("1`1`이름`150`80")->nLastScene, 20);
    EXPECT_EQ(ParseRecord<InGameCallItem>("1`2`3`4`5`6`7")->nActorNo, (std::array{7, 0}));
    EXPECT_EQ(ParseRecord<IllustItem>("")->strResName, "");
}

TEST(Records, SomeFieldsAreDerived) {
    const auto promotion = ParseRecord<ScenePromotionItem>("5`2`3`2`이름`77`9");
    EXPECT_EQ(promotion->nResNo, 200005);
    EXPECT_EQ(int(promotion->action), 77);
    EXPECT_EQ(ParseRecord<GoldEventInfoItem>("1`2`이름`4`5`6`위\\n아래")->strExtra, "위\n아래");

    const auto file = ParseRecord<ResFileItem>("<A>3</A><H>5000000000</H><J>extra</J>");
    EXPECT_EQ(std::tie(file->nResNo, file->lFileSize, file->strExtraData[1]),
              std::make_tuple(1000003, 5000000000, "extra"));

    RecordList<HeroInfoItem> heroes{ParseRecord<HeroInfoItem>("1`1`첫째")};
    EXPECT_EQ(promotion->strHeroName(heroes), "");
    heroes.push_back(ParseRecord<HeroInfoItem>("2`2`둘째"));
    EXPECT_EQ(promotion->strHeroName(heroes), "둘째");
}

using PlatformRecords = EngineTest;

TEST_F(PlatformRecords, ABannerIsActiveOnItsOwnPlatform) {
    const auto activeFlags = [] {
        std::vector<int> flags;
        for (const int flag : {0, 1, 10, 20})
            if (ParseRecord<EventBannerItem>(fmt::format("1`1`이름`{}`", flag))->bActive) flags.push_back(flag);
        return flags;
    };
    EXPECT_EQ(activeFlags(), (std::vector{1, 10}));
    std::swap(DataManager::shared().bIsAndroid, DataManager::shared().bIsIOS);
    EXPECT_EQ(activeFlags(), (std::vector{1, 20}));
}

}  // namespace
}  // namespace seoga
