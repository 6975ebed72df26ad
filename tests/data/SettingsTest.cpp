/*
 * Feeds hand-written answers and resource files to the settings code and checks what the app would
 * then read. The AppValues tests parse bootstrap and launch answers, often several into the same
 * object, so they also show which values an answer resets. The BuildResources tests swap the
 * resource folder for one the test fills, then read Config, Language and the language selector
 * through their normal entry points. The last tests run on the real string table instead.
 */
#include <set>

#include "core/HKeyValueDataNode.h"
#include "data/DataManager.h"
#include "data/settings/Config.h"
#include "data/settings/HLanguageSelector.h"
#include "data/settings/Language.h"
#include "engine/Resources.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace seoga {
namespace {

using AppValuesTest = EngineTest;

// Builds the eight RES_FILE lists that together make one resolution table. The background scale
// has its own argument so that a test can make just that list shorter than the other seven.
std::string ResolutionLists(std::string_view a_strScalesBG, std::string_view a_strOthers) {
    std::string lists = HString::ToXmlString("RES_FILE_SCALE_BG", a_strScalesBG);
    for (const std::string key : {"RESOLUTION", "SCALE_ACTOR", "SCALE_EXTRA", "SCALE_ILLUST", "SPRITE_CACHE_SIZE",
                                  "AUDIO_CACHE_SIZE", "PRELOAD_LINE_COUNT"})
        lists += HString::ToXmlString("RES_FILE_" + key, a_strOthers);
    return lists;
}

// The API host is drawn anew on every parse. If both hosts are equally likely, forty draws miss
// one of them about once in 2^39 runs, so the set comparison is stable in practice.
TEST_F(AppValuesTest, TheBootstrapDrawsAmongItsHostsAndPrefersTheLanguagesCdn) {
    AppValues values;
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
        values.FromMelkoDataString(
            "<API_URL>http://a`http://b</API_URL><CDN_URL>http://any</CDN_URL><CDN_URL_23></CDN_URL_23>");
        drawn.insert(values.strGameApiURL());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"http://a/game/api", "http://b/game/api"}));
    // A language tag that is present but empty does not override the general CDN address.
    EXPECT_EQ(values.strMelkoCdnBaseURL(), "http://any");
    EXPECT_EQ(values.strMelkoFileBaseURL(), "");

    // With Korean as the device language, CDN_URL_23 wins over both the general address and the
    // one tagged 10. The assertion on Device::Language stops the test early if the environment
    // change did not take effect.
    setenv("LANG", "ko_KR.UTF-8", 1);
    ASSERT_EQ(Device::Language(), "ko");
    values.FromMelkoDataString(
        "<CDN_URL>http://any</CDN_URL><CDN_URL_10>http://en</CDN_URL_10><CDN_URL_23>http://ko</CDN_URL_23>");
    EXPECT_EQ(values.strMelkoCdnBaseURL(), "http://ko");
}

TEST_F(AppValuesTest, AddressesAreExpanded) {
    AppValues values;
    values.FromMelkoDataString("<CDN_URL>http://cdn</CDN_URL>");
    // Placeholders are replaced wherever they occur, even twice, and are case-sensitive: [cdn_url]
    // stays as it is. [IOS_APP_NO] becomes nothing here. In the last two cases a fixed cdn1 or
    // cdn2 host, along with its port, gives way to the configured CDN while the path is kept.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"[CDN_URL]/[RESOLUTION]/[PKG_NAME]/[RESOLUTION][IOS_APP_NO][cdn_url]",
         "http://cdn/450/app.seoga.reader/450[cdn_url]"},
        {"http://cdn2.seoga.invalid:780/a.png", "http://cdn/a.png"},
        {"http://cdn1.seoga.invalid/a.png", "http://cdn/a.png"},
    };
    for (const auto& [pattern, address] : cases) EXPECT_EQ(values.ConvertUrl(pattern), address);
}

TEST_F(AppValuesTest, WhatALaunchAnswerLacksFallsBackToItsDefault) {
    AppValues values;
    // An empty answer leaves the quit popup on. The answer parsed next has content but no tag for
    // that popup, and there the flag comes out false.
    values.FromDataString("");
    EXPECT_TRUE(values.bUseQuitPopup);

    values.FromDataString(
        "<APP_LATEST_VER>1.5</APP_LATEST_VER><USE_FAD_POPUP>2</USE_FAD_POPUP><FREE_CHARGE_INDEX_2>9</"
        "FREE_CHARGE_INDEX_2>"
        "<MOVIE_AD_MAX_COUNT_PER_DAY>8</MOVIE_AD_MAX_COUNT_PER_DAY><LOBBY_BUBBLE_MESSAGE>a`b</LOBBY_BUBBLE_MESSAGE>");
    EXPECT_EQ(std::make_tuple(values.fAppVerLatest(), values.bUseFad, values.bUseQuitPopup),
              std::make_tuple(1.5f, true, false));
    // The tags count from 1, so FREE_CHARGE_INDEX_2 sets the second entry while the others keep
    // their defaults 1, 3 and 4.
    EXPECT_EQ(values.nFreeChargeIndex, (std::array{1, 9, 3, 4}));
    EXPECT_EQ(values.strLobbyBubbleMessages.size(), 2u);

    // On iOS the indexes come from the tags with IOS in their names. The plain tag's 9 is
    // therefore ignored, and the 9 left by the previous answer falls back to 2, while the third
    // entry becomes 7.
    DataManager::shared().bIsIOS = true;
    values.FromDataString(
        "<FREE_CHARGE_INDEX_2>9</FREE_CHARGE_INDEX_2><FREE_CHARGE_INDEX_IOS_3>7</FREE_CHARGE_INDEX_IOS_3>");
    // These values were 1.5 and 8 for the version and the ad limit a moment ago. A later answer
    // that omits them brings back the defaults rather than keeping the old ones.
    EXPECT_EQ(std::tie(values.strAppVerLatest, values.nMovieAdMaxCountPerDay, values.nFreeChargeMainIndex),
              std::make_tuple("", 5, 1));
    EXPECT_EQ(values.nFreeChargeIndex, (std::array{1, 2, 7, 4}));
    // A missing message list yields one empty string, not an empty vector, so code that tests for
    // messages cannot rely on the size alone.
    EXPECT_EQ(values.strLobbyBubbleMessages, std::vector<std::string>{""});
}

TEST_F(AppValuesTest, TheResolutionTableIsReplacedWholeOrNotAtAll) {
    const std::string bundles = "<ASSET_BUNDLE_URL>http://cdn</ASSET_BUNDLE_URL>";
    DataManager::SetInt("RES_FILE_TYPE_CUR", 1);
    AppValues values;
    // Three tables that must change nothing: none at all, one whose background list has two
    // entries among lists of three, and one where the lists agree but are all too short. Agreement
    // in length is not enough; three entries are needed.
    for (const std::string& lists : {std::string(), ResolutionLists("1,2", "1,2,3"), ResolutionLists("1,2", "1,2")}) {
        values.FromDataString(bundles + lists);
        EXPECT_EQ(values.fSprRenScaleActor(), 2);
        EXPECT_EQ(values.strAssetbundleURL(), "http://cdn/450/");
    }
    EXPECT_EQ(DataManager::GetInt("RE_DOWNLOAD_ASSET_BUNDLE"), 0);

    // A full table takes effect at once, and the third entry of each list is used: 0.5 for the
    // background, 3 for actors and audio. The bundle folder moves from 450 to 900, so the bundles
    // on disk no longer fit and the download flag is raised.
    values.FromDataString(bundles + ResolutionLists("1,2,0.5", "1,2,3"));
    EXPECT_EQ(std::make_tuple(values.fSprRenScaleBG(), values.fSprRenScaleActor(), values.lAudioCacheSize()),
              std::make_tuple(0.5f, 3.0f, 3));
    EXPECT_EQ(values.strAssetbundleURL(), "http://cdn/900/");
    EXPECT_EQ(DataManager::GetInt("RE_DOWNLOAD_ASSET_BUNDLE"), 1);
}

/// A run on resources that the test writes.
class BuildResources : public EngineTest {
protected:
    // The theme and the picture are read while the platform still serves the real resource folder;
    // the changed option takes hold with Restart. Reading them afterwards would look in the test's
    // own folder.
    BuildResources() {
        m_options.resourceFolder = m_folder / "resources";
        Ship("templates/theme.xml", Files::ReadText(Platform::ResourceFolder() / "templates/theme.xml").value());
        m_strPicture = Files::ReadText(Platform::ResourceFolder() / "art/icons/heart.png").value();
        Restart();
    }

    void Ship(const std::string& a_strPath, std::string_view a_strContent) {
        Files::Write(m_options.resourceFolder / a_strPath, AsBytes(a_strContent));
    }

    // Bytes of a real PNG, so that a test can place a decodable image under whatever name it
    // needs.
    std::string m_strPicture;
};

TEST_F(BuildResources, TheModesSectionOverlaysTheCommonOne) {
    // Without the file the lookup throws. The failure is not remembered: once the file is shipped,
    // the same call succeeds within the same run.
    EXPECT_ANY_THROW(Config::GetString("A"));
    Ship("String/config.json", R"({"COMMON": {"A": "a", "B": "b", "C": {"x": "1"}},
                                   "MODE_NORMAL": {"B": "mode", "C": {"y": "2"}}, "MODE_TEST": {"A": "test"}})");
    EXPECT_EQ(Config::GetString("A"), "a");
    EXPECT_EQ(Config::GetString("B"), "mode");
    // The overlay works by top-level key and does not merge nested nodes. C from the mode section
    // replaces the common C whole, so x is gone.
    EXPECT_FALSE(Config::GetNode("C")->ContainsKey("x"));
    EXPECT_EQ(Config::GetString("D"), "");
    EXPECT_EQ(Config::GetNode("D"), nullptr);
}

TEST_F(BuildResources, TheStringTableUnescapesAndKeepsTheFirstOfTwins) {
    setenv("LANG", "en_US.UTF-8", 1);
    Ship("String/ko_strings.xml", R"(<?xml version="1.0"?><resources><!-- note -->
        <string name="A">위\n&amp;lt;아래&gt; &amp;amp;lt;</string><string name="B">first</string><string name="B">second</string>
        </resources>)");
    // The text is unescaped once more after XML parsing. The parser turns &amp;lt; into &lt;,
    // which the table turns into <; the doubly escaped &amp;amp;lt; therefore ends as &lt;. A
    // written backslash and n become a line break.
    EXPECT_EQ(Language::GetString("A"), "위\n<아래> &lt;");
    EXPECT_EQ(Language::GetString("B"), "first");
    EXPECT_EQ(Language::GetString("C"), "");
    EXPECT_TRUE(m_log.Contains("language : exist key => B"));
    // The fallback of -1 tells a stored 0 from a missing value. Loading has recorded the language
    // type, and it is 0 although the environment asks for English.
    EXPECT_EQ(DataManager::GetInt("LANGUAGE_TYPE", -1), 0);
}

TEST_F(BuildResources, ASelectorLocalisesItsTextAndFollowsItsImage) {
    Ship("String/ko_strings.xml", R"(<resources><string name="HELLO">안녕</string></resources>)");
    // Only ui/title has a counterpart under Images/ko; ui/plain has none and shows what happens
    // without one.
    for (const std::string path : {"ui/title", "ui/plain", "Images/ko/title"})
        Ship("art/" + path + ".png", m_strPicture);
    const Ref<Node> root = Show(R"(<Node name="Root">
        <Text name="Keyed"><HLanguageSelector LanguageStringName="HELLO" LanguageFontSize="50"/></Text>
        <Text name="Own"><HLanguageSelector LanguageStrings="직접" LanguageStringName="HELLO" LanguageFont="bold"/></Text>
        <Image name="Picture" sprite="ui/plain"><HLanguageSelector LanguageImageCheckAndChangePrefix="true"/></Image>
    </Node>)");
    EXPECT_EQ(root->Find<Text>("Keyed")->GetText(), "안녕");
    EXPECT_EQ(root->Find<Text>("Keyed")->FontSize(), 50);
    // Text given directly on the selector wins over a key into the string table.
    EXPECT_EQ(root->Find<Text>("Own")->GetText(), "직접");

    const Ref<Image> image = root->Find<Image>("Picture");
    EXPECT_EQ(image->GetSprite(), Resources::LoadSprite("ui/plain"));
    // The selector keeps watching its image: a sprite set after the scene was shown is exchanged
    // for its Korean counterpart once a frame has run.
    image->SetSprite(Resources::LoadSprite("ui/title"));
    m_driver.Frames();
    EXPECT_EQ(image->GetSprite(), Resources::LoadSprite("Images/ko/title"));
}

using ShippedStrings = EngineTest;

TEST_F(ShippedStrings, NoKeyIsGivenTwice) {
    Language::Init(true);
    // Loading logs an "exist key" line when a name occurs twice and then keeps the first text, so
    // the log is where a duplicate shows.
    for (const std::string& line : m_log.Lines()) EXPECT_EQ(line.find("exist key"), std::string::npos) << line;
}

// Said before the data folder, and with it the chosen language, may be opened: the words of the loaded table.
TEST_F(ShippedStrings, TheTableReadWithoutTheDataFolderSaysWhatTheLoadedOneSays) {
    Language::Init(true);
    for (const std::string key : {"APP_NAME", "DATA_FOLDER_IN_USE", "POPUP_OK"}) {
        // Unknown keys give an empty string from both readers, so without this check two missing
        // entries would pass as equal.
        EXPECT_NE(Language::GetShippedString(key), "") << key;
        EXPECT_EQ(Language::GetShippedString(key), Language::GetString(key)) << key;
    }
    EXPECT_EQ(Language::GetShippedString("NO_SUCH_KEY"), "");
}

}  // namespace
}  // namespace seoga
