/*
 * Runs the start of the content against a local service and checks three things: the result code,
 * the files asked for and what can be loaded afterwards. A run goes through Launch, Init and
 * Update in that order, and StartWithContent does all three. TakeDownloads empties its list, so an
 * expected list covers only the time since the previous call. A change set with Tamper lasts until
 * it is ended with null, which is why the tests lift it before they expect a good start.
 */
#include <set>

#include "data/PrefKeys.h"
#include "data/content/ContentFixture.h"
#include "platform/Files.h"

namespace seoga {
namespace {

using namespace ResultCode::Content;
using testing::ElementsAre;
using testing::IsEmpty;
using Reply = LocalService::Reply;

// Leaves the body whole and sets only the point where sending ends, so the transfer itself is seen
// to break off.
void CutOff(Reply& a_reply) {
    a_reply.nCutAfter = a_reply.strBody.size() / 2;
}

/// As if the server had sent a shorter file whole.
void Shorten(Reply& a_reply) {
    // The transfer ends normally, so only a check of the content can find the missing byte. The
    // body must not be empty.
    a_reply.strBody.pop_back();
}

TEST_F(ContentTest, IsDownloadedOnceAndLoadedByName) {
    const auto expectContent = [] {
        EXPECT_TRUE(Res().IsReady());
        EXPECT_EQ(Res().GetHeroName(1), "노아");
        EXPECT_EQ(Res().LoadText("p-1"), "첫 줄");
        EXPECT_NEAR(Res().GetAssetbundleAudioClip("bgm1")->Seconds(), 0.5f, 0.01f);
        const LoadSpriteItemPtr body = Res().LoadSprite("a_body0", 1);
        ASSERT_TRUE(body->sprite);
        // The place comes from the position database and the picture from a bundle, so this needs
        // both kinds of download to have worked.
        EXPECT_EQ(body->rcPos.Min(), Vec2(20, 15));
        EXPECT_EQ(body->rcPos.Size(), body->sprite->Size());
    };
    StartWithContent();
    EXPECT_EQ(GetAppData().resManager, &Res());
    EXPECT_THAT(TakeDownloads(), ElementsAre("records", "positions", "art", "sounds", "texts"));
    expectContent();

    // The second start asks for nothing even with the network there, and the third shows that the
    // network is not needed at all. Update is not called, because no bundle is missing.
    for (const bool offline : {false, true}) {
        m_options.bOffline = offline;
        Launch();
        EXPECT_EQ(Init(), kReady);
        EXPECT_FALSE(Res().NeedFileDownload());
        EXPECT_THAT(TakeDownloads(), IsEmpty());
        expectContent();
    }
    EXPECT_THAT(m_log.Lines(Log::Level::Warning), IsEmpty());
}

TEST_F(ContentTest, NewContentReplacesWhatChanged) {
    StartWithContent();
    TakeDownloads();
    // Changes one catalogue file and one text, so of the five downloads just "records" and "texts"
    // have to be repeated.
    Publish({{"catalogue/heroinfo.csv", "1,1,로하,150,80,20"}, {"bundles/texts/p-1.txt", "고친 줄"}});

    StartWithContent();
    EXPECT_THAT(TakeDownloads(), ElementsAre("records", "texts"));
    EXPECT_EQ(Res().GetHeroName(1), "로하");
    EXPECT_EQ(Res().LoadText("p-1"), "고친 줄");
    // Two files are the records and the positions, and three are the bundles. A higher count would
    // mean that a replaced version had been left behind.
    EXPECT_EQ(CountFiles("Binary"), 2);
    EXPECT_EQ(CountFiles("bundles"), 3);
}

TEST_F(ContentTest, AFileThatFailsIsReportedAndFetchedAgainAtTheNextStart) {
    // The records are fetched before the positions. When the records fail nothing is kept, and
    // when the positions fail the one good file, the records, stays.
    for (const auto& [file, keptCount] : {std::pair("records", 0), std::pair("positions", 1)}) {
        for (const auto harm : {CutOff, Shorten}) {
            SCOPED_TRACE(fmt::format("{} {}", file, harm == CutOff ? "cut off" : "shortened"));
            // The run is stopped before its data folder is removed, and each pass then starts from
            // an empty folder. Otherwise the files kept by the pass before would make the download
            // unnecessary.
            Stop();
            Files::Remove(m_options.dataFolder);
            Tamper(file, harm);
            Launch();
            EXPECT_EQ(Init(), kDownloadFailed);
            EXPECT_FALSE(Res().IsReady());
            EXPECT_EQ(CountFiles("Binary"), keptCount);

            // The folder is left as the failed start left it, so this also shows that such a state
            // does not block the next start.
            Tamper(file, nullptr);
            Launch();
            EXPECT_EQ(Init(), kReady);
        }
    }
}

TEST_F(ContentTest, AFailedDownloadSaysWhyInItsLogLine) {
    const struct {
        std::function<void(Reply&)> harm;
        std::string_view strCause;
    } cases[] = {
        {CutOff, "cut off"},
        {[](Reply& a_reply) { a_reply.nStatus = 404; }, "status 404"},
        {[](Reply& a_reply) { a_reply.bHangUp = true; }, "cut off"},
    };
    // A connection that is hung up has the same cause in the log as a body that breaks off, so two
    // of the three cases look for "cut off".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strCause);
        Stop();
        Files::Remove(m_options.dataFolder);
        // Without this, a line from an earlier case could satisfy the search, since "cut off" is
        // expected twice.
        m_log.Clear();
        Tamper("records", c.harm);
        Launch();
        EXPECT_EQ(Init(), kDownloadFailed);
        const std::vector<std::string> lines = m_log.Lines(Log::Level::Warning);
        // Both texts must stand in the same line; a cause logged apart from the failure does not
        // count.
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& a_strLine) {
            return a_strLine.find("Download Failed") != a_strLine.npos && a_strLine.find(c.strCause) != a_strLine.npos;
        })) << testing::PrintToString(lines);
    }
}

TEST_F(ContentTest, SettingsWithoutACatalogueAreReported) {
    Restart();
    // Init runs without Launch here, so no launch answer has come in. The result is the same code
    // as for a download that fails.
    EXPECT_EQ(Init(), kDownloadFailed);
}

TEST_F(ContentTest, PositionsWithoutRowsAreFetchedOnceMore) {
    Launch();
    // The key has to be changed between the two calls, because Launch brings the settings and Init
    // uses them.
    GetAppData().appValue.strAppInfoKey = "";
    EXPECT_EQ(Init(), kNoPositions);
    // Positions that give no rows are fetched a second time before the start gives up, and there
    // is no third try.
    EXPECT_THAT(TakeDownloads(), ElementsAre("records", "positions", "positions"));

    Launch();
    EXPECT_EQ(Init(), kReady);
    EXPECT_THAT(TakeDownloads(), ElementsAre("records", "positions"));
    // The default passed is true, so false can only come from a stored value.
    EXPECT_FALSE(DataManager::GetBool(PrefKey::kOverwriteResInfo, true));
}

TEST_F(ContentTest, ADamagedPositionDatabaseIsMadeAgain) {
    StartWithContent();
    Files::Write(Res().AppInfoDB()->dbItem()->PathDB(), AsBytes("no database"));
    // A picture still loads when its place cannot be read; it then has an empty rectangle.
    const LoadSpriteItemPtr unplaced = Res().LoadSprite("a_body0", 0);
    EXPECT_TRUE(unplaced->sprite);
    EXPECT_EQ(unplaced->rcPos, Rect());

    StartWithContent();
    EXPECT_EQ(Res().LoadSprite("a_body0", 0)->rcPos.x, 20);
}

TEST_F(ContentTest, AFailedUpdateIsTakenUpWhereItStopped) {
    StartWithContent();
    for (const auto harm : {CutOff, Shorten}) {
        // Makes the next start treat the bundles as missing although they are on disk. It is set
        // again in each pass, because the pass before ends with all bundles in place.
        DataManager::SetInt(PrefKey::kRedownloadBundles, 1);
        TakeDownloads();
        Tamper("sounds", harm);
        Launch();
        Init();
        EXPECT_LT(Update(), 0);
        // The update stops at the first bundle that fails, so "texts" is not asked for. The next
        // update begins with "sounds" and does not repeat "art".
        EXPECT_THAT(TakeDownloads(), ElementsAre("art", "sounds"));
        EXPECT_TRUE(Res().NeedFileDownload());
        EXPECT_FALSE(Res().IsExistAssetbundle("bgm1"));

        Tamper("sounds", nullptr);
        StartWithContent();
        EXPECT_THAT(TakeDownloads(), ElementsAre("sounds", "texts"));
        EXPECT_TRUE(Res().IsExistAssetbundle("bgm1"));
    }
}

TEST_F(ContentTest, TheProgressRisesAndIsCompleteOnlyWhenTheLastBundleHasPassed) {
    Tamper("texts", Shorten);
    Launch();
    Init();
    EXPECT_EQ(Res().GetAssetBundleDownloadProgress(), 0);
    EXPECT_EQ(Res().GetAssetBundleProgress(), -1);

    // The second call must not start a second update: the list at the end of the test has "art"
    // and "sounds" once each.
    Res().StartDownloadAssetBundles();
    Res().StartDownloadAssetBundles();
    std::vector<float> figures;
    std::set<std::string> texts;
    // Notes both figures at every poll and ends at the first negative progress, which is how a
    // failed update shows itself.
    m_driver.Until([&] {
        texts.insert(Res().GetAssetBundleProgressString());
        return figures.emplace_back(Res().GetAssetBundleDownloadProgress()) < 0;
    });
    // The last figure is the negative one that ended the wait. It has to go before the check that
    // the figures rise.
    figures.pop_back();
    EXPECT_TRUE(std::ranges::is_sorted(figures));
    // With three bundles, one finished bundle is 100 / 3 = 33.3.
    EXPECT_THAT(figures, testing::Contains(testing::FloatNear(33.3f, 0.1f)));
    // The shortened "texts" arrives to its end and is then refused, so a progress of 100 would
    // have promised too much.
    EXPECT_LT(figures.back(), 100);
    EXPECT_THAT(texts, ElementsAre("( 1 / 3 )", "( 2 / 3 )", "( 3 / 3 )"));

    Tamper("texts", nullptr);
    EXPECT_EQ(Update(), 100);
    // "texts" appears twice, once for the refused file and once for the good one.
    EXPECT_THAT(TakeDownloads(), ElementsAre("records", "positions", "art", "sounds", "texts", "texts"));
    EXPECT_FALSE(Res().IsDownloadingAssetBundles());
    EXPECT_EQ(Res().GetAssetBundleProgressString(), "");
}

TEST_F(ContentTest, WithoutAManifestThereAreNoBundles) {
    // The manifest is taken from the server before the first start. The start still succeeds, with
    // no bundles to fetch and no text to find.
    Files::Remove(m_folder / "content/ab_and");
    Launch();
    EXPECT_EQ(Init(), kReady);
    EXPECT_FALSE(Res().NeedFileDownload());
    EXPECT_EQ(Res().LoadText("p-1"), std::nullopt);
}

}  // namespace
}  // namespace seoga
