#include "data/ServerFixture.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace seoga {
namespace {

using testing::ElementsAre;

constexpr std::string_view kPlatformPath = "/melko/api/common/melko_api.php";
constexpr std::string_view kGamePath = "/game/api";
constexpr std::string_view kUsableSettings =
    "<USE_ASSET_BUNDLE>1</USE_ASSET_BUNDLE><ASSET_BUNDLE_URL>http://cdn</ASSET_BUNDLE_URL>";

std::string Success(std::string_view a_strValues) {
    return fmt::format("<rc>1</rc><AppValues>{}</AppValues>", a_strValues);
}

class LaunchTest : public ServerTest {
protected:
    LaunchTest() { ServeAnswers(Success(PlatformValues()), Success(kUsableSettings)); }

    void ServeAnswers(std::string_view a_strBootstrap, std::string_view a_strLaunch) {
        m_listener.Serve(std::string(kPlatformPath), a_strBootstrap);
        m_listener.Serve(std::string(kGamePath), a_strLaunch);
    }

    std::vector<bool> Start() {
        StartApp(m_listener.Address());
        return InitMelko();
    }

    void StartOn(DateTime a_time, bool a_bOffline = false) {
        m_options.lStartTime = a_time.ToUnixTime();
        m_options.bOffline = a_bOffline;
        EXPECT_THAT(Start(), ElementsAre(true));
    }

    /// "fly flm ld" of the last launch request.
    std::string LastLaunch() const {
        std::string last = "none";
        for (const auto& request : m_listener.Requests())
            if (request.strPath == kGamePath)
                last = fmt::format("{} {} {}", *FieldOf(request, "fly"), *FieldOf(request, "flm"),
                                   *FieldOf(request, "ld"));
        return last;
    }
};

TEST_F(LaunchTest, TheFirstStartAsksThePlatformAndThenTheGameServer) {
    EXPECT_THAT(Start(), ElementsAre(true));
    EXPECT_THAT(InitMelko(), ElementsAre(true)) << "asked again within the run, which sends nothing";

    const auto requests = m_listener.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(Describe(requests[0]), "/melko/api/common/melko_api.php f=getAppData&pn=app.seoga.reader&apiver=2");
    EXPECT_EQ(Describe(requests[1]),
              "/game/api f=userAppLaunch&pn=app.seoga.reader&fly=1&flm=1&ld=20240315`1`1&aver=1.0&pt=10&apiver=2");
}

TEST_F(LaunchTest, WithoutStoredAnswersTheLiveOnesDecideOnce) {
    const std::string platform = Success(PlatformValues());
    const struct {
        std::string bootstrap, launch;
        bool started;
    } cases[] = {
        {"<rc>900</rc>", Success(kUsableSettings), false},
        {Success("<CDN_URL>http://cdn</CDN_URL>"), Success(kUsableSettings), false},
        {platform, "not an answer", false},
        {platform, Success("<USE_ASSET_BUNDLE>1</USE_ASSET_BUNDLE><LAST_SCENE>3</LAST_SCENE>"), false},
        {platform, Success("<LAST_SCENE>0</LAST_SCENE>"), false},
        {platform, Success("<LAST_SCENE>3</LAST_SCENE>"), true},
    };
    for (const auto& c : cases) {
        Stop();
        Files::Remove(m_options.dataFolder);
        ServeAnswers(c.bootstrap, c.launch);
        EXPECT_THAT(Start(), ElementsAre(c.started)) << c.bootstrap << c.launch;
    }
}

TEST_F(LaunchTest, OfflineNeedsBothStoredAnswers) {
    m_options.bOffline = true;
    EXPECT_THAT(Start(), ElementsAre(false));

    m_options.bOffline = false;
    ServeAnswers(Success(PlatformValues()), "<rc>902</rc>");
    EXPECT_THAT(Start(), ElementsAre(false));
    m_options.bOffline = true;
    EXPECT_THAT(Start(), ElementsAre(false));
}

TEST_F(LaunchTest, StoredAnswersStartAtOnceAndTheLiveOnesRefresh) {
    Start();
    ServeAnswers(Success(PlatformValues()), Success("<LAST_SCENE>9</LAST_SCENE>") +
                                                "<AppEvents><aeitem><EventNo>5</EventNo></aeitem></AppEvents>");
    StartApp(m_listener.Address());

    std::vector<bool> heard;
    Server().InitMelko([&](bool a_bResult) { heard.push_back(a_bResult); });
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_TRUE(GetAppData().appValue.bUseAssetBundle);

    Settle();
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_EQ(GetAppData().appValue.nAppLastScene, 9);
    EXPECT_EQ(GetAppData().offers.AppEventItems().size(), 1u);
    EXPECT_EQ(m_listener.Requests().size(), 4u);
}

TEST_F(LaunchTest, LaunchesWaitUntilTheServerHasHeardOfThem) {
    StartOn({2024, 3, 30, 9, 0, 0});
    StartOn({2024, 3, 30, 10, 0, 0});
    EXPECT_EQ(LastLaunch(), "0 0 20240330`1`0");

    StartOn({2024, 3, 30, 23, 59, 0}, true);
    EXPECT_EQ(GetAppData().dbItem.AppLaunch(), 3);
    m_listener.Serve(std::string(kGamePath), "<rc>902</rc>");
    StartOn({2024, 4, 1, 0, 0, 1});
    m_listener.Serve(std::string(kGamePath), Success(kUsableSettings));
    StartOn({2024, 4, 1, 8, 0, 0});
    EXPECT_EQ(LastLaunch(), "0 1 20240401`2`1,20240330`1`0");

    StartOn({2025, 4, 1, 8, 0, 0});
    EXPECT_EQ(LastLaunch(), "1 1 20250401`1`1");
}

TEST_F(LaunchTest, StartsWithoutAUsableLaunchDatabase) {
    const std::filesystem::path resources = m_folder / "resources";
    std::filesystem::create_directories(resources);
    std::filesystem::copy(Platform::ResourceFolder() / "String", resources / "String");
    m_options.resourceFolder = resources;

    for (const bool isDamaged : {false, true}) {
        Stop();
        Files::Remove(m_options.dataFolder);
        if (isDamaged) Files::Write(m_options.dataFolder / "dataDefault.bytes", AsBytes("this is no database"));
        EXPECT_THAT(Start(), ElementsAre(true));
        EXPECT_EQ(LastLaunch(), "1 1 ");
    }
}

TEST_F(LaunchTest, TheUserLogKeepsItsLinesEncoded) {
    DBItem& database = GetAppData().dbItem;
    EXPECT_FALSE(database.WriteLog(""));
    EXPECT_TRUE(database.WriteLog("it's 가"));

    const auto rows = database.dbItem()->ExecuteQuery("select * from UserLog;")->Rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Text("UserLogData"), "it%27s%20%EA%B0%80");
    EXPECT_EQ(rows[0].Text("UserLogName") + rows[0].Text("UserLogCat"), "infonone");
}

}  // namespace
}  // namespace seoga
