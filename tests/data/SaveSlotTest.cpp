#include "data/ServerFixture.h"
#include "data/records/HeroRecords.h"
#include "platform/Activity.h"

namespace seoga {
namespace {

class SaveSlotTest : public ServerTest {
protected:
    /// Downloads the server's copy, which is at that episode.
    void Download(int a_nVersion, std::optional<int> a_nEpisode) {
        const std::string data = a_nEpisode ? fmt::format("<scidx>{}</scidx>", *a_nEpisode) : "";
        WillAnswer(fmt::format("<rc>1</rc><version>{}</version><data>{}</data>", a_nVersion, data));
        Server().GetGameData(7);
        Settle();
    }

    static void ReadUpTo(int a_nEpisode) {
        Game().nSceneNo = a_nEpisode;
        Game().SaveData(true);
    }

    static int StoredEpisode() {
        SaveDataItem stored;
        stored.LoadData();
        return stored.nSceneNo;
    }
};

TEST_F(SaveSlotTest, IsStoredInItsFormatAndSurvivesARestart) {
    SaveDataItem& game = Game();
    game.strPlayerName = "하늘";
    game.nHeroIndex = 2;
    game.nSceneNo = 3;
    game.nAttractionPoint = 4;
    game.nMovieAdsSceneCountCur = 5;
    game.nPlayerItem = {30001};
    game.HeroInfos[0] = {1, 6, 7, 8, 9, -10, 31001, {0, 1}};
    game.isReplay = true;
    ASSERT_TRUE(game.SaveData());

    const std::string stored = DataManager::GetString("SAVE_GAME_DATA");
    EXPECT_THAT(
        stored,
        testing::StartsWith(
            "<idx>0</idx><pnm>하늘</pnm><hidx>2</hidx><scidx>3</scidx><apt>4</apt><macc>5</macc><date>2024.03.15</date>"
            "<pitm0>30001</pitm0><heroitems><heroitem><nHeroNo>1</nHeroNo><nScene>6</nScene><nLine>7</nLine><nBG>8</"
            "nBG>"
            "<nBGM>9</nBGM><nLovePoint>-10</nLovePoint><nHeroItem>0,1</nHeroItem><nHeroCloth>31001</nHeroCloth></"
            "heroitem>"));

    StartLoggedIn();
    EXPECT_EQ(Game().ToDataString(), stored);
    EXPECT_FALSE(Game().isReplay);
}

TEST(SaveDataItem, ReadsADamagedTextIntoAUsableSlot) {
    SaveDataItem slot;
    for (const auto& [text, hero] :
         {std::pair{"<hidx>3</hidx>", 3}, {"<hidx>0</hidx>", 1}, {"<hidx>9</hidx>", 5}, {"<", 1}}) {
        slot.FromDataString(text);
        EXPECT_EQ(slot.nHeroIndex, hero) << text;
        EXPECT_EQ(slot.nSceneNo, 1);
    }

    slot.SetLovePoint(1, 50);
    slot.FromDataString(
        "<heroitems><heroitem><nLovePoint>5</nLovePoint><nHeroItem>1,0,1</nHeroItem></heroitem></heroitems>");
    EXPECT_EQ(slot.HeroInfos[0], (HeroInfo{0, 0, 0, 0, 0, 5, 0, {1, 0}}));
    EXPECT_EQ(slot.HeroInfos[1], HeroInfo());

    slot.AddLovePoint(0, 3);
    slot.AddLovePoint(kHeroCount, 3);
    EXPECT_EQ(slot.GetLovePoint(0), 8);
    EXPECT_EQ(slot.GetLovePoint(kHeroCount), 0);
}

TEST_F(SaveSlotTest, ASideStoryLeavesTheMainSlotAlone) {
    Game().nSceneNo = 4;
    Game().SaveData();

    SaveDataItem side;
    side.subStoryItem = std::make_shared<SubStoryInfoItem>();
    EXPECT_FALSE(side.SaveData(true));
    EXPECT_FALSE(side.LoadData());
    Settle();
    EXPECT_EQ(StoredEpisode(), 4);
    EXPECT_TRUE(m_listener.Requests().empty());
}

TEST_F(SaveSlotTest, TheServersCopyWinsOnlyWhenItCannotLoseProgress) {
    constexpr int kMine = 4, kTheirs = 8;
    // Progress that the device kept and had failed to send goes up again at once, with the next version.
    const struct {
        bool unsent;
        int version;
        std::optional<int> copy;
        int episode, versionAfter;
        bool uploads;
    } cases[] = {
        {false, 4, kTheirs, kMine, 5, false},    {false, 5, kTheirs, kTheirs, 5, false},
        {false, 6, kTheirs, kTheirs, 6, false},  {true, 5, kTheirs, kMine, 6, true},
        {true, 6, kTheirs, kTheirs, 6, false},   {false, 5, std::nullopt, kMine, 5, false},
        {true, 6, std::nullopt, kMine, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        User().saveVersion = 5;
        Game().nSceneNo = kMine;
        Game().SaveData();
        SaveDataItem::SetUnsent(c.unsent);
        const std::size_t requests = m_listener.Requests().size();

        Download(c.version, c.copy);
        EXPECT_EQ(Game().nSceneNo, c.episode);
        EXPECT_EQ(StoredEpisode(), c.episode);
        EXPECT_EQ(User().saveVersion, c.versionAfter);
        const std::vector<HttpListener::Request> sent = m_listener.Requests();
        ASSERT_EQ(sent.size(), requests + (c.uploads ? 2 : 1));
        if (c.uploads) {
            EXPECT_EQ(FieldOf(sent.back(), "f"), "ReportGameData");
            EXPECT_EQ(FieldOf(sent.back(), "version"), std::to_string(c.versionAfter));
            EXPECT_THAT(FieldOf(sent.back(), "data").value_or(""), testing::HasSubstr("<scidx>4</scidx>"));
        }
    }
}

TEST_F(SaveSlotTest, ProgressMadeOfflineSurvivesTheNextLogin) {
    WillAnswer("<rc>1</rc>");
    ReadUpTo(2);
    Settle();
    EXPECT_FALSE(SaveDataItem::IsUnsent());

    StartLoggedIn();
    Network::SetOffline(true);
    ReadUpTo(3);

    StartLoggedIn();
    Download(1, 2);
    EXPECT_EQ(Game().nSceneNo, 3);
}

TEST_F(SaveSlotTest, OnlyTheLatestUploadsSuccessCountsAsSent) {
    WillAnswer("<rc>902</rc>");
    ReadUpTo(2);
    Settle();
    EXPECT_TRUE(SaveDataItem::IsUnsent());

    WillAnswer("<rc>1</rc>");
    ReadUpTo(3);
    ASSERT_TRUE(Activity::WaitUntilIdle(std::chrono::seconds(30)));
    Network::SetOffline(true);
    ReadUpTo(4);
    Settle();
    EXPECT_TRUE(m_log.Contains("nRcode : 1"));
    EXPECT_TRUE(SaveDataItem::IsUnsent());
    EXPECT_EQ(FieldOf(m_listener.Requests().back(), "version"), "2");
}

TEST_F(SaveSlotTest, ForgettingTheUserKeepsTheNovelAndOtherCounters) {
    Game().nSceneNo = 4;
    Game().HeroInfos[2].nScene = 9;
    Game().nPlayerItem = {30002};
    SaveDataItem::SetUnsent(true);
    User().saveVersion = 3;
    for (const int mission : {15001, 15014, 15015}) User().PlusMissionCount(mission);
    GetAppData().SaveData();

    User().ResetData();
    StartApp(m_listener.Address());
    EXPECT_EQ(std::tie(User().nUserNo, User().saveVersion, User().strUserLoginKey), std::make_tuple(0, 0, ""));
    EXPECT_EQ(std::tie(Game().nSceneNo, Game().HeroInfos[2].nScene, Game().nPlayerItem[0]), std::make_tuple(4, 1, 0));
    EXPECT_EQ(DataManager::GetInt("MISSON_15001_NOW") + DataManager::GetInt("MISSON_15014_NOW"), 0);
    EXPECT_EQ(DataManager::GetInt("MISSON_15015_NOW"), 1);
    EXPECT_FALSE(SaveDataItem::IsUnsent());
}

TEST_F(SaveSlotTest, ANewGameIsAFreshSlotOnTheDeviceOnly) {
    Game().nSceneNo = 4;
    Game().SaveData();

    GetAppData().ResetGameData();
    Settle();
    EXPECT_EQ(Game().nSceneNo, 1);
    EXPECT_EQ(StoredEpisode(), 1);
    EXPECT_EQ(User().nUserNo, 7);
    EXPECT_TRUE(m_listener.Requests().empty());
}

}  // namespace
}  // namespace seoga
