/*
 * Checks the state kept about a user: what is parsed from the server's user block, what is derived
 * from it together with the shop and event lists, and what survives a restart. Parsing replaces
 * the block's state, while scene access, missions and daily events are worked out when asked and
 * so depend on the global offers and the clock. Restart begins a new run, after which LoadData
 * brings stored values back.
 */
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

namespace seoga {
namespace {

using UserDataTest = EngineTest;

// Gives a user who owns the listed items and nothing else; the numbers are separated by backticks.
UserData Owning(const std::string& a_strItems) {
    UserData user;
    user.FromUserDataString("<usdt><uis>" + a_strItems + "</uis></usdt>");
    return user;
}

TEST_F(UserDataTest, AUserBlockReplacesEveryFieldAndAnAnswerWithoutOneNone) {
    UserData user;
    user.FromUserDataString(
        "<usdt><ug>1</ug><ug3>3</ug3><bo>1</bo><uis>12`345</uis><ues>6</ues><uaps>a.b`c.d</uaps></usdt>");
    // An answer without a user block leaves the earlier fields alone.
    user.FromUserDataString("<rc>101</rc>");
    EXPECT_EQ(std::tie(user.nUserPirra, user.nUserGold, user.bBannerOff), std::make_tuple(1, 3, true));
    EXPECT_TRUE(user.HasItem(12) && user.HasItem(345) && user.HasEvent(6) && user.HasApp("c.d"));
    // Entries match whole and with case: 45 is not found inside 345, nor "a" inside "a.b". Event 6
    // does not count as item 6.
    EXPECT_FALSE(user.HasItem(45) || user.HasItem(6) || user.HasApp("C.D") || user.HasApp("a"));

    // The new block omits nearly everything, and what it omits is reset. A bo of 2 reads as false.
    user.FromUserDataString("<usdt><bo>2</bo></usdt>");
    EXPECT_EQ(std::tie(user.nUserPirra, user.nUserGold, user.bBannerOff), std::make_tuple(0, 0, false));
    EXPECT_FALSE(user.HasItem(12) || user.HasEvent(6) || user.HasApp("c.d"));
}

TEST_F(UserDataTest, TheFirstBlockThatCoversAnEpisodeDecides) {
    const UserData user = Owning("3`5");
    // Owning items opens nothing until shop offers say which episodes they cover.
    EXPECT_FALSE(user.HasScene(1));

    std::string items;
    int number = 0;
    for (const auto& [type, price, range] :
         {std::tuple{0, 0, "1-2"}, {0, 9, "2-4"}, {0, 9, "4-5"}, {1, 0, "6-6"}, {0, 9, "7"}, {0, 0, "8-8-8"}})
        items += fmt::format(
            "<asitem><ShopItemNo>{}</ShopItemNo><Type>{}</Type><Price>{}</Price><Params>{}</Params></asitem>", ++number,
            type, price, range);
    GetAppData().offers.ParsingAppShopItems(items);

    std::vector<int> open;
    for (int episode = 0; episode <= 9; ++episode)
        if (user.HasScene(episode)) open.push_back(episode);
    // Episodes 1 and 2 lie in the free block. Block 2 covers 3 and 4 and is not owned; it also
    // decides 4, although the owned block 3 covers it too. Block 3 opens 5. The rest stay shut:
    // block 4 has another type, "7" and "8-8-8" are not two-part ranges, and 0 and 9 are not
    // covered.
    EXPECT_EQ(open, (std::vector{1, 2, 5}));
}

TEST_F(UserDataTest, MissionsCountOwnedItemsOrTheirCounters) {
    UserData user = Owning("11001`11005`11010`11011`30001`30004`30005`31005`60004`60005`60010`60020`60025");
    for (const int mission : {15002, 15006, 15006, 15007, 15008}) user.PlusMissionCount(mission);

    std::vector<int> progress;
    for (int mission = 15001; mission <= 15014; ++mission) progress.push_back(user.GetMissionCount(mission));
    // Mission 15002 was counted once and reads 1; 15006 was counted twice and reads 2. Mission
    // 15003 was never counted and reads 3 from owned items. For 15007 and 15008 the single call
    // does not show: they read 2 and 0.
    EXPECT_EQ(progress, (std::vector{0, 1, 3, 3, 3, 2, 2, 0, 2, 2, 1, 1, 4, 4}));
}

TEST_F(UserDataTest, ALoginKeyInThePlainStoreMovesToTheSecrets) {
    Preferences::SetString("USER_LOGIN_KEY", "old-key");
    GetAppData().LoadData();
    EXPECT_FALSE(Preferences::Has("USER_LOGIN_KEY"));

    // The plain copy is gone by now, so after the restart the key can only come from the secret
    // store.
    Restart();
    GetAppData().LoadData();
    EXPECT_EQ(GetAppData().user.strUserLoginKey, "old-key");
}

TEST_F(UserDataTest, OptionsAndTheDeviceIdSurviveARestart) {
    GetAppData().option = {0.25f, 0.5f, 0, false};
    GetAppData().SaveData();
    GetAppData().device.Init();
    const std::string id = GetAppData().device.strDeviceID;

    Restart();
    GetAppData().LoadData();
    const OptionData& option = GetAppData().option;
    EXPECT_EQ(std::tie(option.BGMVolume, option.EffectVolume, option.VoiceVolume, option.bPushEnable),
              std::make_tuple(0.25f, 0.5f, 0.0f, false));
    GetAppData().device.Init();
    // Two empty ids would compare equal, so the id has to be checked as well.
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(GetAppData().device.strDeviceID, id);
}

TEST_F(UserDataTest, AStoredMinusOneIsAnAbsentBool) {
    // Bools are stored as integers, and -1 marks an absent one. A stored false must therefore beat
    // the default, while -1 gives way to it.
    DataManager::SetBool("flag", false);
    EXPECT_FALSE(DataManager::GetBool("flag", true));
    DataManager::SetInt("flag", -1);
    EXPECT_TRUE(DataManager::GetBool("flag", true));
    EXPECT_FALSE(DataManager::GetBool("flag", false));
}

TEST_F(UserDataTest, OnlyADailyRewardIsCountedByTheDay) {
    m_options.lStartTime = DateTime{2024, 3, 5, 12, 0, 0}.ToUnixTime();
    Restart();
    // The key contains a space after the event number's underscore. Changing its form would leave
    // counts already stored under the old key unread. The date is added for limit type 2 but not
    // for type 1.
    EXPECT_EQ(PrefKey::EventRewardCount(7, 1, 501), "EVENT_REWARD_STATUS_7_ 1_501");
    EXPECT_EQ(PrefKey::EventRewardCount(7, 2, 501), "EVENT_REWARD_STATUS_7_ 2_501_20240305");
}

TEST_F(UserDataTest, TheServersListOfDoneEventsHoldsADailyOneOnlyOnItsOwnDay) {
    m_options.lStartTime = DateTime{2024, 3, 5, 23, 59, 50}.ToUnixTime();
    Restart();
    GetAppData().offers.ParsingAppEvents(
        "<aeitem><EventNo>1</EventNo><LimitType>2</LimitType></aeitem>"
        "<aeitem><EventNo>2</EventNo><LimitType>1</LimitType></aeitem>");
    UserData user;
    user.FromUserDataString("<usdt><ues>1`2`3</ues></usdt>");
    EXPECT_TRUE(user.HasEvent(1) && user.HasEvent(2) && user.HasEvent(3));

    // Ten seconds take the clock from 23:59:50 to midnight. The list has not changed; only its age
    // makes event 1 open again.
    Clock::Advance(10);
    EXPECT_FALSE(user.HasEvent(1)) << "a daily event, open again after midnight";
    EXPECT_TRUE(user.HasEvent(2) && user.HasEvent(3)) << "once only, or not among the launch's events";
    user.FromUserDataString("<usdt><ues>1</ues></usdt>");
    EXPECT_TRUE(user.HasEvent(1)) << "listed again on the new day";
}

}  // namespace
}  // namespace seoga
