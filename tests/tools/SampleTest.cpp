/*
 * Holds the sample's catalogue, the packed Android bundles and the service's rulebook against one
 * another. The fixture loads the catalogue and the rulebook anew for each test. One test looks for
 * picture and voice names in the opened bundles, the other gathers item numbers and looks them up
 * among the goods.
 */
#include <gtest/gtest.h>

#include "engine/bundles/Bundle.h"
#include "engine/bundles/BundleManifest.h"
#include "pack/Catalogue.h"
#include "service/Rulebook.h"

namespace seoga {
namespace {

const std::filesystem::path kContent = SEOGA_CONTENT_FOLDER;

class Sample : public testing::Test {
protected:
    const std::vector<pack::Record>& Group(const char* a_szName) const { return m_catalogue.Groups().at(a_szName); }

    const pack::Catalogue m_catalogue{SEOGA_SAMPLE_FOLDER "/catalogue"};
    const service::Rulebook m_rules = service::Rulebook::Load(kContent / "service.json");
};

TEST_F(Sample, TheAppFindsWhatTheCatalogueNamesInTheBundles) {
    const BundleManifest manifest = BundleManifest::Load(kContent / "ab_and/Android").value();
    std::vector<BundlePtr> bundles;
    for (const auto& entry : manifest.ltBundles)
        ASSERT_TRUE(bundles.emplace_back(Bundle::Open(kContent / "bundles/900" / entry.strName))) << entry.strName;

    std::vector<std::string> names;
    for (const auto& illustration : Group("illustitems")) names.push_back(illustration.Text("Picture"));
    for (const auto& title : Group("episodetextitems"))
        if (!title.Text("Voice").empty()) names.push_back("v" + title.Text("Voice"));

    for (const std::string& name : names)
        EXPECT_TRUE(std::ranges::any_of(bundles, [&](const BundlePtr& a_pBundle) { return a_pBundle->Contains(name); }))
            << name;
}

TEST_F(Sample, EverythingThatTheAppOffersIsForSale) {
    std::vector items = {14001, 30001, 30002, 30003, 30004};
    for (int hero = 1; hero <= 5; ++hero) {
        // Hero 1 gives 10001, 11002, 31001, 32001, 32002 and 50001; hero 2 goes on with 32003 and
        // 32004, so the paired numbers do not collide.
        items.insert(items.end(),
                     {10000 + hero, 11000 + 2 * hero, 31000 + hero, 31999 + 2 * hero, 32000 + 2 * hero, 50000 + hero});
        for (int answer = 0; answer < 5; ++answer) items.push_back(60000 + 5 * hero - answer);
    }
    for (const auto& offer : Group("promotionpopupitems"))
        if (offer.Int("Action") == 1) items.push_back(offer.Int("Item"));
    for (const int item : items) EXPECT_TRUE(service::FindByNo(m_rules.Goods, item)) << item;

    int next = 1;
    // The exchange yields the start expected here and stores the one after this range's end.
    // Ranges 1-4 and 5-9 take next from 1 to 5 to 10; a gap or an overlap fails at the later
    // range.
    for (const service::EpisodeRange& range : m_rules.Episodes)
        EXPECT_EQ(range.First, std::exchange(next, range.Last + 1));
    EXPECT_EQ(next - 1, m_rules.Setting("LAST_SCENE", -1));
}

}  // namespace
}  // namespace seoga
