/*
 * Parses small catalogue texts and checks how records are grouped and looked up, then does the
 * same for the position database. The catalogue reads resource groups itself but takes events from
 * the launch offers it was built on, so the fixture holds both. Lookups hand back a record or
 * null; the database instead throws when it cannot be read.
 */
#include <gmock/gmock.h>

#include "data/content/AppInfoDBItem.h"
#include "data/content/Catalogue.h"
#include "support/EngineTest.h"

namespace seoga {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class CatalogueTest : public EngineTest {
protected:
    // Declared before the catalogue, which takes it on construction; members are built in the
    // order of declaration.
    LaunchOffers m_offers;
    Catalogue m_catalogue{m_offers};
};

TEST_F(CatalogueTest, EachGroupIsReadFromItsOwnBlock) {
    std::string text;
    int number = 0;
    // Each group gets one record with its own number, 1 to 17 in this order. A group read from the
    // wrong block would show a neighbour's number below.
    for (const char* group :
         {"goldevent", "eventbanner", "heroinfo", "substory", "dressshopitems", "voiceshopitems", "illustitems",
          "dresssetitems", "voicesetitems", "hintitems", "illuansweritems", "checkendingitems", "episodetextitems",
          "ingamecallitems", "ingamemessageitems", "promotionpopupitems", "scenepromotionitems"})
        text += fmt::format("<{0}><item>{1}</item></{0}>", group, ++number);
    m_catalogue.ParsingResInfo(text);

    // at(0) throws if a group stayed empty, so a missing block cannot pass unnoticed.
    const auto firstOfEach = [](const auto&... a_ltGroups) { return std::vector{a_ltGroups.at(0)->nResNo...}; };
    const Catalogue& c = m_catalogue;
    // Scene promotions carry an offset of 200,000 on their number, so 17 becomes 200,017.
    EXPECT_THAT(
        firstOfEach(c.GoldEventInfoItems(), c.EventBannerItems(), c.HeroInfoItems(), c.SubStoryInfoItems(),
                    c.DressShopItems(), c.VoiceShopItems(), c.IllustItems(), c.DressSetItems(), c.VoiceSetItems(),
                    c.HintItems(), c.IllustAnswerItems(), c.CheckEndingItems(), c.EpisodeTextItems(),
                    c.InGameCallItems(), c.InGameMessageItems(), c.PromotionPopupItems(), c.ScenePromotionItems()),
        testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 200'017));
    // The shop lookup reaches into the voice sets, but number 7, an illustration, is not a shop
    // item.
    EXPECT_EQ(c.GetShopItem(9), c.VoiceSetItems()[0]);
    EXPECT_FALSE(c.GetShopItem(7));

    // Reading stops at the empty item: of four, the first two remain and 4 is lost. The groups
    // this text does not name are emptied as well.
    m_catalogue.ParsingResInfo("<heroinfo><item>1</item><item>2</item><item></item><item>4</item></heroinfo>");
    EXPECT_THAT(c.HeroInfoItems(), SizeIs(2));
    EXPECT_THAT(c.HintItems(), IsEmpty());
}

TEST_F(CatalogueTest, ALookupGivesTheFirstMatchOrNull) {
    m_catalogue.ParsingResInfo(
        "<heroinfo><item>1`1`노아</item></heroinfo>"
        "<hintitems><item>1`1`2`3`5`10</item><item>2`2`2`3`4`20</item><item>3`3`2`3`4`30</item></hintitems>"
        "<scenepromotionitems><item>1`2`3`2`끝</item><item>2`2`3`1`처음</item></scenepromotionitems>");

    // Records 2 and 3 both fit 2, 3, 4, and the earlier one wins with a price of 20. Record 1 has
    // 5 in the last place, and no record starts its key with 1.
    EXPECT_EQ(m_catalogue.GetHintItem(2, 3, 4)->nPrice, 20);
    EXPECT_FALSE(m_catalogue.GetHintItem(1, 3, 4));
    // The flag picks by the fourth field: true finds the record with 1, false the one with 2.
    EXPECT_EQ(m_catalogue.GetScenePromotionItem(2, 3, true)->strName, "처음");
    EXPECT_EQ(m_catalogue.CheckScenePromotion(2, 3, false)->strName, "끝");
    EXPECT_FALSE(m_catalogue.GetScenePromotionItem(2, 4, true));
    for (const int absent : {std::numeric_limits<int>::min(), 0, 2}) EXPECT_FALSE(m_catalogue.GetHeroInfoItem(absent));
    EXPECT_FALSE(m_catalogue.GetAppEventItem(1));
}

TEST_F(CatalogueTest, EventsAreThoseOfTheLaunchAnswer) {
    m_catalogue.ParsingAppEvents(
        "<aeitem><EventNo>1</EventNo><Category>Charge</Category></aeitem>"
        "<aeitem><EventNo>2</EventNo><Category>Share</Category></aeitem>"
        "<aeitem><EventNo>3</EventNo><Category>Charge</Category></aeitem>");
    EXPECT_EQ(m_catalogue.GetAppEventItem(2)->strCategory, "Share");
    // The result holds the very entries of the offers, in the order of the answer.
    EXPECT_EQ(m_catalogue.GetAppEventItems("Charge"),
              RecordList<AppEventItem>({m_offers.AppEventItems()[0], m_offers.AppEventItems()[2]}));
    EXPECT_THAT(m_catalogue.GetAppEventItems("Other"), IsEmpty());
}

using AppInfoDBItemTest = EngineTest;

TEST_F(AppInfoDBItemTest, FindsNamesLiterallyAndRefusesWhatIsIncomplete) {
    AppInfoDBItem positions;
    // Reading fails with an exception both before Init and after it as long as the table does not
    // exist; an existing empty table counts 0.
    EXPECT_THROW(positions.GetPosDataItemCount(), SqliteException);
    positions.Init("positions.bytes", {});
    EXPECT_THROW(positions.GetPosDataItemCount(), SqliteException);

    positions.dbItem()->ExecuteNonQuery("CREATE TABLE SlicedInfo(ResNo, ResName, ResPath, PosX, PosY, Width, Height)");
    EXPECT_EQ(positions.GetPosDataItemCount(), 0);
    // The first row tests an escaped quote and a text in a number column, which reads as 0. The
    // second has a NULL position: looking it up throws, yet it still counts as a row.
    positions.dbItem()->ExecuteNonQuery(
        "INSERT INTO SlicedInfo VALUES (1, 'it''s', 'p', 'left', -2.5, 30, 40), (2, 'half', 'p', 1, NULL, 3, 4)");

    const AppInfoDBItem::PosInfo found = positions.GetPosInfo("it's").value();
    EXPECT_EQ((Rect{found.fPosX, found.fPosY, found.fWidth, found.fHeight}), (Rect{0, -2.5f, 30, 40}));
    // The name is compared as plain text, so quotes in it do not alter the query and nothing is
    // found.
    EXPECT_FALSE(positions.GetPosInfo("' OR ''='"));
    EXPECT_THROW(positions.GetPosInfo("half"), SqliteException);
    EXPECT_EQ(positions.GetPosDataItemCount(), 2);
}

}  // namespace
}  // namespace seoga
