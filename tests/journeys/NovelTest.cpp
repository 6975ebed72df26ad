/*
 * Reads the novel as a player does, from the episode tiles of the main screen through the reader
 * to its endings, and checks the save slot, the stored points and lines, the purchases, the ads
 * and the captures. OpenEpisode and ReadOn carry most tests: the first opens the reader from a
 * tile, the second taps through the lines and answers each choice for the wanted heart. Other
 * tests load an episode directly or feed the reader tables written on the spot. Progress is kept
 * in preferences whose keys end in the novel's and the episode's number, and the tests read them
 * there.
 */
#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "data/user/SaveDataItem.h"
#include "journeys/AppTest.h"
#include "novel/MainPageViewItem.h"
#include "novel/NovelScreens.h"
#include "novel/TqDataManager.h"
#include "novel/TqGameData.h"
#include "novel/TqStoryData.h"
#include "novel/reader/TqUIGame.h"
#include "platform/Files.h"
#include "platform/Picture.h"
#include "platform/Preferences.h"
#include "screens/main/UIMain.h"

namespace seoga {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kNovelNo = 1;
// The episodes run from 1 to 22, so 23 serves as one that has no line table.
constexpr int kLastEpisode = 22;
/// An illustration ignores taps for longer than this.
constexpr float kIllustrationSeconds = 1.6f;
/// Answers: the one that gives an ending most points, or the one that gives none.
enum class Heart { Doyun, Haram, Nobody };

/// A row of either table, with its cells in the order given.
std::string Row(std::initializer_list<std::pair<std::string_view, std::string_view>> a_cells) {
    // Row({{"A", "1"}, {"B", "3"}}) gives <item><A>1</A><B>3</B></item>. Values go in unescaped,
    // which lets a cell carry tags of its own, such as a name or an ending check.
    std::string row = "<item>";
    for (const auto& [name, value] : a_cells) row += fmt::format("<{0}>{1}</{0}>", name, value);
    return row + "</item>";
}

// Helpers that read the reader need it to be open, since they use its current instance unchecked.
// Those that start from a tile need the main screen with nothing over it, and the tile on the page
// that shows.
class NovelJourney : public AppTest {
protected:
    static int Gold() { return GetAppData().user.nUserGold; }
    static int Pirra() { return GetAppData().user.nUserPirra; }
    static int SaveSlotEpisode() { return GetAppData().game.nSceneNo; }

    /// The episodes whose tiles show the check mark.
    static std::vector<int> CheckedTiles() {
        std::vector<int> checked;
        // A tile without an episode has nothing to number and is passed over.
        for (const Ref<MainPageViewSubItem>& tile :
             UIMain::current->GetNode().GetComponentsInChildren<MainPageViewSubItem>())
            if (tile->NovelSerialItem && tile->GetNode().Find("Check")->IsActiveInScene())
                checked.push_back(tile->NovelSerialItem->nSerialSeqNo);
        return checked;
    }

    static const TqStoryItem* CurrentLine() {
        // The line is looked up by the step stored in the novel's game data, so it follows the
        // reader without asking its screen. It can be null, and ReadOn allows for that.
        const TqStoryData& story = *TqUIGame::current->novelSerialItem->storyData;
        return story.storyItem().GetLineItem(TqDataManager::shared().appData.game.nStoryStep);
    }

    /// An actor or extra on the reader's stage, such as "TqActor0" or "Extra0".
    static Ref<Node> Figure(std::string_view a_strName) {
        return TqUIGame::current->GetNode().Find(fmt::format("World/Stage/Actors/{}", a_strName));
    }

    /// Opens the reader on episode 3 of tables written here, which name no picture or sound.
    void OpenTables(const std::string& a_strResources, std::string a_strLines) {
        // The episode is built by hand and not taken from the main screen, so no purchase or
        // download comes into it. The resources are parsed first, then the lines are set as raw
        // text and read by Init. As novel 1 and episode 3 it stores its progress under keys ending
        // in 1_3.
        const auto episode = std::make_shared<TqNovelSerialItem>();
        episode->nNovelNo = kNovelNo;
        episode->nSerialSeqNo = 3;
        episode->storyData = std::make_shared<TqStoryData>();
        episode->storyData->Parse(a_strResources);
        episode->storyData->storyItem().strOriginData = std::move(a_strLines);
        ASSERT_TRUE(episode->storyData->storyItem().Init());
        // A reader still closing would satisfy the wait for the new one, so the old one has to be
        // gone before the push.
        m_driver.Until([] { return !TqUIGame::current; }, "the last reader to close");
        NovelScreens::shared().PushTqGameView(episode);
        m_driver.Until("TqUIGame");
        m_driver.Wait(0.1f);
    }

    /// From the main screen with nothing over it, up to the first line.
    void OpenEpisode(int a_nEpisode) {
        TapWhenReady(fmt::format("{}화", a_nEpisode));
        m_driver.Until("TqUIGame");
        m_driver.Wait(0.1f);  // Its first frame sets it up.
        ASSERT_NE(CurrentLine(), nullptr);
    }

    /// Taps on, answering for that heart, until the line of that number or the reader's end.
    void ReadOn(Heart a_heart, int a_nUpToLine = 0) {
        // Each round takes the one step that the screen allows: answer, bring the bar back, go on,
        // or let a frame pass. Lines count from 1, so the default of 0 matches none and the
        // reading runs to the end. It also stops at an alert, which is left to the caller.
        for (int taps = 0; TqUIGame::current && !m_driver.IsOnTop("UIPopupAlert"); ++taps) {
            // Rounds that only let a frame pass count too, so this bound ends an episode that
            // hangs as well as one that goes in circles.
            if (taps > 500) throw DriveError("the episode does not end");
            const TqStoryItem* line = CurrentLine();
            if (line && line->nLine == a_nUpToLine) return;
            // Asked before the next button, so that a choice is answered and not passed over. The
            // control's number is 1 for the first answer while AnswerFor counts from 0, hence the
            // 1 added.
            if (m_driver.CanTap("OnBtnSelectBar")) {
                m_driver.Tap("OnBtnSelectBar", 1 + AnswerFor(*line, a_heart));
            } else if (m_driver.CanTap("OnBtnShowMessageBar")) {
                // The bar is hidden behind an illustration here, and a tap made too early would be
                // ignored.
                m_driver.Wait(kIllustrationSeconds);
                m_driver.Tap("OnBtnShowMessageBar");
            } else if (m_driver.CanTap("OnBtnMessageBarNext")) {
                m_driver.Tap("OnBtnMessageBarNext");
            } else if (TqUIGame::current->IsVisible() && m_driver.IsOnTop("TqUIGame") &&
                       Application::PopupNames().empty()) {
                // The reader is in front but offers nothing yet, as during a transition, so only
                // time is needed.
                m_driver.Frames();
            } else {
                // Something else lies over the reader, such as the ending popup, and the caller
                // has to deal with it.
                return;
            }
        }
    }

    /// Reads the episode through to the main screen, and closes what comes up over it.
    void ReadEpisode(int a_nEpisode, Heart a_heart = Heart::Nobody) {
        OpenEpisode(a_nEpisode);
        ReadOn(a_heart);
        m_driver.Until([] { return !TqUIGame::current; }, "the reader to close");
        m_driver.Until("UIMain");
    }

    /// Buys the range that holds the episode, with that currency's button.
    void Buy(int a_nEpisode, std::string_view a_strButton) {
        // The tile of an episode that is not owned opens the purchase popup instead of the reader.
        TapWhenReady(fmt::format("{}화", a_nEpisode));
        m_driver.Until("UIPopupBuyConfirm");
        TapWhenReady(a_strButton);
    }

    void BuyEverything() {
        // Three ranges at 300 gold each: 5 to 10, 11 to 16 and 17 to 22. The first four episodes
        // are free.
        SetBalance(900);
        for (const int first : {5, 11, 17}) {
            Buy(first, "OnBtnGold");
            AnswerAlertKey("BUY_ITEM_SUCCESS");
        }
        ASSERT_TRUE(GetAppData().user.HasScene(kLastEpisode));
    }

    /// Reads episodes 1 to 21, and 22 up to its ending.
    void ReadTheWholeNovel(Heart a_heart) {
        // Finishing an episode moves the slot on by one, but only to an episode that is owned, so
        // BuyEverything has to come first. Episode 22 stays open at its end, because the callers
        // look at the ending themselves.
        for (int episode = 1; episode < kLastEpisode; ++episode) {
            ReadEpisode(episode, a_heart);
            ASSERT_EQ(SaveSlotEpisode(), episode + 1);
            CloseWhatComesUp();
        }
        OpenEpisode(kLastEpisode);
        ReadOn(a_heart);
    }

    /// The interstitial and the review request.
    void CloseWhatComesUp() {
        // What follows an episode opens with a delay. Looking at once could miss it, and it would
        // then cover the tile of the next episode.
        m_driver.Wait(1);
        if (m_driver.Sees("전면 광고")) TapWhenReady("StandInAccept");
        if (m_driver.IsOnTop("UIReview")) TapWhenReady("OnBtnClose");
        m_driver.Wait(0.5f);
        ASSERT_THAT(Application::PopupNames(), IsEmpty());
        ASSERT_FALSE(m_driver.Sees("전면 광고"));
    }

    static std::vector<std::string> MediaScans(const StandIns& a_standIns) {
        std::vector<std::string> paths;
        for (const AndroidStandIn::Call& call : a_standIns.android->ltCalls)
            if (call.strMethod == "CallMediaScanFile") paths.push_back(call.strArgument.value_or(""));
        // A call recorded without an argument appears as an empty string, so it still counts and
        // makes a comparison fail.
        return paths;
    }

    // Returns the index of the best answer, counted from 0. Say the first gives 2 points to ending
    // 0 and the second 1 point to ending 1. Doyun scores them 2 and -1 and takes the first, Haram
    // scores them -2 and 1 and takes the second, and Nobody scores them -2 and -1 and also takes
    // the second, which gives less.
    static int AnswerFor(const TqStoryItem& a_line, Heart a_heart) {
        int best = 0;
        // The answers fill the array from the front, so the first empty one ends the list.
        for (int i = 0; i < TqStoryItem::MAX_ANSWER_COUNT && !a_line.strAnswer[i].empty(); ++i) {
            const auto score = [&](int a_nAnswer) {
                const int points = a_line.nAnswerPoint[a_nAnswer];
                if (a_heart == Heart::Nobody) return -points;
                return a_line.nAnswerPointType[a_nAnswer] == int(a_heart) ? points : -points;
            };
            // Only a higher score replaces the choice, so among equals the first answer stays.
            if (score(i) > score(best)) best = i;
        }
        return best;
    }
};

TEST_F(NovelJourney, AFreeEpisodeReadToItsEndMovesTheCheckMarkAndTheBackKeyLeavesOnlyWhenAsked) {
    StartAsGuest();
    EXPECT_THAT(CheckedTiles(), ElementsAre(1));

    OpenEpisode(1);
    ReadOn(Heart::Doyun, 5);
    m_driver.Wait(1.2f);  // The stage shakes at line 3.
    EXPECT_TRUE(m_driver.Sees("어서 오세요."));
    Shot("novel-talk");
    EXPECT_EQ(Preferences::GetInt("NOVEL_LINE_CUR_1_1"), 5);
    ReadOn(Heart::Doyun, 8);
    m_driver.Wait(0.5f);
    Shot("novel-choice");
    ReadOn(Heart::Doyun);
    m_driver.Until("UIMain");

    EXPECT_EQ(SaveSlotEpisode(), 2);
    EXPECT_THAT(CheckedTiles(), ElementsAre(2));
    m_driver.Wait(0.5f);
    Shot("novel-check-moved");
    EXPECT_EQ(Preferences::GetInt("NOVEL_LINE_CUR_1_1", -1), 0);
    // One number for each ending: the answers gave 2 points to ending 0 and none to ending 1.
    EXPECT_EQ(Preferences::GetString("GAME_POINT_1_1"), "2,0");
    m_driver.Until(
        [&] {
            // The upload runs on its own after the reader has closed, so the server's copy is
            // decoded again on each try until it holds episode 2.
            SaveDataItem uploaded;
            uploaded.FromDataString(ServerUser().strSaveData);
            return uploaded.nSceneNo == 2;
        },
        "the upload");

    // Leaving halfway stores nothing but the line, and the back key asks first.
    OpenEpisode(1);
    ReadOn(Heart::Nobody, 3);
    m_driver.Back();
    AnswerAlert("이전 화면으로 돌아가시겠습니까?", "아니오");
    EXPECT_TRUE(m_driver.IsOnTop("TqUIGame"));
    m_driver.Tap("OnBtnMessageBarNext");
    m_driver.Wait(0.3f);
    EXPECT_EQ(CurrentLine()->nLine, 4);
    m_driver.Wait(0.3f);
    m_driver.Back();
    AnswerAlert("이전 화면으로 돌아가시겠습니까?", "예");
    m_driver.Until("UIMain");
    // Opening episode 1 again took the slot back from 2 to 1. The points are still those of the
    // reading that was finished, as a reading broken off does not replace them.
    EXPECT_EQ(SaveSlotEpisode(), 1);
    EXPECT_THAT(CheckedTiles(), ElementsAre(1));
    EXPECT_EQ(Preferences::GetInt("NOVEL_LINE_CUR_1_1"), 4);
    EXPECT_EQ(Preferences::GetString("GAME_POINT_1_1"), "2,0");
}

TEST_F(NovelJourney, EachLinePreparesThePicturesOfTheLinesThatMayFollow) {
    // Line 7 first shows this face of 도윤, and the choice of line 8, which lets it go, leads to line 9 with another
    // face of his or to line 11 with this one again.
    StartAsGuest();
    OpenEpisode(1);
    ReadOn(Heart::Doyun, 8);
    ASSERT_EQ(CurrentLine()->nLine, 8);
    const TqActorItem& doyun = *TqUIGame::current->novelSerialItem->storyData->FindActor(0);
    m_driver.Frames();
    // A picture that the cache does not hold would be prepared anew, for the line asked for.
    const auto keptUpTo = [](const TqPreDataItemPtr& a_row) {
        return ResManager::shared().PrepareSprite(a_row->strResName, {}, {}, 0, 0)->nUseLine.load();
    };
    EXPECT_EQ(keptUpTo(doyun.Face[1]), 11);
    EXPECT_EQ(keptUpTo(doyun.Face[4]), 9);
}

TEST_F(NovelJourney, ALoadHoldsTheSkinAndWhatTheFirstFiveLinesNameAndFailsWithoutALineTable) {
    m_bMayLackContent = true;
    StartAsGuest();
    std::vector<bool> results;
    const auto load = [&](const TqNovelSerialItemPtr& a_episode) {
        a_episode->InitStoryData(1, [&](bool a_bLoaded) { results.push_back(a_bLoaded); });
    };
    const auto episode = std::make_shared<TqNovelSerialItem>();
    episode->nNovelNo = kNovelNo;
    episode->nSerialSeqNo = 1;
    // Asked for twice in a row on purpose. The request made while the first is running is dropped
    // with its callback, not queued, so a single result arrives.
    load(episode);
    load(episode);
    m_driver.Until([&] { return !results.empty(); }, "the load");
    // Gives a second answer the time to turn up, which would make the list one too long.
    m_driver.Wait(0.5f);
    ASSERT_THAT(results, ElementsAre(true)) << "the second request came while the first ran";

    const TqStoryData& story = *episode->storyData;
    EXPECT_EQ(story.storyItem().StoryItems.size(), 13);
    EXPECT_EQ(story.GAME_BEFORE_NICKNAME, "주인공이름");
    EXPECT_NE(story.GAME_UI[TqResourceTable::kSpeechBox]->spriteData, nullptr);
    EXPECT_NE(story.FindBG(3)->spriteData, nullptr) << "line 1";
    EXPECT_NE(story.FindBG(0)->spriteData, nullptr) << "line 5";
    const TqActorItem& doyun = *story.FindActor(0);
    for (const auto& row : {doyun.Body, doyun.Acc, doyun.Face[0]}) EXPECT_NE(row->spriteData, nullptr);
    EXPECT_NE(story.FindBGM(0)->audioClip, nullptr) << "line 1";
    EXPECT_NE(story.FindEffectSound(2)->audioClip, nullptr) << "line 3";
    // Line 9 is the first to show this face: it is asked for, not awaited.
    EXPECT_TRUE(doyun.Face[4]->bPreLoaded);
    EXPECT_EQ(doyun.Face[4]->spriteData, nullptr);

    // The result is checked with no frame in between, so the callback must have run inside the
    // call.
    load(episode);
    EXPECT_THAT(results, ElementsAre(true, true)) << "a loaded episode answers at once";

    const auto missing = std::make_shared<TqNovelSerialItem>();
    missing->nNovelNo = kNovelNo;
    missing->nSerialSeqNo = kLastEpisode + 1;
    load(missing);
    m_driver.Until([&] { return results.size() == 3; }, "the failed load");
    EXPECT_FALSE(results.back());
    EXPECT_EQ(missing->storyData, nullptr);
    // A failed load must leave neither a story nor the loading mark behind, since an episode still
    // marked as loading would ignore the next request.
    EXPECT_FALSE(missing->IsLoading());
}

TEST_F(NovelJourney, LinesBeyondTheRulesOfTheTablesNeitherBreakNorLoop) {
    StartAsGuest();
    std::string actors = Row({{"A", "1"}, {"B", "3"}, {"C", "5-2-2-none"}});
    for (const char* number : {"1", "2", "3", "4"})
        actors +=
            Row({{"A", "2"}, {"B", number}, {"C", "<name>배우</name>"}}) + Row({{"A", "3"}, {"B", number}, {"C", "1"}});
    // The first line names five actors, of whom 150 is not in the table and is left out with a
    // warning. The second offers two answers, and the third leads to itself.
    OpenTables(actors, Row({{"A", "1"}, {"B", "1"}, {"E", "0,0,0,0,0"}, {"F", "0,1,2,3,150"}, {"H", "넷이 함께"}}) +
                           Row({{"A", "1"},
                                {"B", "2"},
                                {"C", "1"},
                                {"H", "고르기"},
                                {"M", "하나"},
                                {"N", "둘"},
                                {"Q", "3"},
                                {"R", "3"},
                                {"U", "5"},
                                {"V", "5"},
                                {"Y", "7"},
                                {"Z", "0"}}) +
                           Row({{"A", "1"}, {"B", "3"}, {"H", "제자리"}, {"K", "3"}}));
    m_driver.Wait(0.5f);
    for (const char* actor : {"TqActor0", "TqActor1", "TqActor2", "TqActor3"}) {
        ASSERT_TRUE(Figure(actor)->IsActive()) << actor;
        // With four on the stage no side places are given out, and all of them stand in the
        // middle.
        EXPECT_FLOAT_EQ(Figure(actor)->LocalPosition().x, 0) << actor;
    }
    m_driver.Tap("OnBtnMessageBarNext");
    m_driver.Until("고르기");
    m_driver.Tap("OnBtnSelectBar", 1);
    m_driver.Until("제자리");
    // The answer's points go to ending 7, which the episode lacks. They are dropped with a
    // warning, and the total of its only ending stays 0.
    EXPECT_THAT(TqDataManager::shared().appData.game.nGamePoint, ElementsAre(0));
    m_driver.Tap("OnBtnMessageBarNext");
    m_driver.Wait(0.3f);
    // The line names itself as the next one, so the tap must leave the reader where it is, open
    // and still answering.
    EXPECT_EQ(CurrentLine()->nLine, 3);
    EXPECT_TRUE(m_driver.IsOnTop("TqUIGame"));
    EXPECT_EQ(m_log.Lines(Log::Level::Warning).size(), 2) << "the actor 150 and the ending 7";
    m_driver.Back();
    AnswerAlert("이전 화면으로 돌아가시겠습니까?", "예");

    // Two lines whose endings send each other back end the episode.
    const std::string ending = "<checkending>1</checkending>";
    OpenTables(Row({{"A", "1"}, {"B", "3"}, {"C", "5-2-1-none"}}),
               Row({{"A", "1"}, {"B", "1"}, {"L", ending}}) + Row({{"A", "1"}, {"B", "2"}, {"L", ending}}));
    m_driver.Until([] { return !TqUIGame::current; }, "the reader to close");
    EXPECT_TRUE(m_log.Contains("never end"));
    // The episode ended as one read to its end does: its points are stored and its line is back at
    // 0. The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetString("GAME_POINT_1_3"), "0");
    EXPECT_EQ(Preferences::GetInt("NOVEL_LINE_CUR_1_3", -1), 0);
}

TEST_F(NovelJourney, RangesAreBoughtWithGoldOrPirraAndRefusedForLackOfEither) {
    StartAsGuest();
    // One short of the price of 300 in both currencies, so each button has to refuse.
    SetBalance(299, 299);
    for (const auto& [button, currency] : {std::pair{"OnBtnGold", "골드가"}, {"OnBtnPirra", "피라이"}}) {
        Buy(5, button);
        AnswerAlert(fmt::format("{} 부족해요", currency));
        // The answer leads to the gold shop, which is another screen's: it closes by the back key, and where it is
        // not built yet, its push is refused with the one error of its missing template.
        m_driver.Wait(0.5f);
        for (int i = 0; i < 3 && !Application::PopupNames().empty(); ++i) {
            m_driver.Back();
            m_driver.Wait(0.5f);
        }
        ASSERT_THAT(Application::PopupNames(), IsEmpty());
        EXPECT_THAT(m_log.Lines(Log::Level::Error), testing::Each(testing::HasSubstr("there is no template")));
        m_log.Clear();
    }
    EXPECT_FALSE(GetAppData().user.HasScene(5));

    SetBalance(300, 300);
    Buy(5, "OnBtnGold");
    AnswerAlertKey("BUY_ITEM_SUCCESS");
    // Asks for the last episode of its range, not the first: buying 16 must also bring 11, but not
    // 17. Gold paid for the first range and pirra pays for this one, so both balances end at 0.
    Buy(16, "OnBtnPirra");
    AnswerAlertKey("BUY_ITEM_SUCCESS");
    m_driver.Until([] { return Gold() == 0 && Pirra() == 0; }, "the balance");
    for (const int episode : {5, 10, 11, 16}) EXPECT_TRUE(GetAppData().user.HasScene(episode)) << episode;
    EXPECT_FALSE(GetAppData().user.HasScene(17));

    // An actor who leaves and comes back at once stays on the stage.
    OpenEpisode(9);
    ReadOn(Heart::Nobody, 2);
    m_driver.Wait(0.5f);
    ASSERT_TRUE(Figure("TqActor1")->IsActive());
    m_driver.Tap("OnBtnMessageBarNext");
    // Short on purpose, so that the actor is called back right after being sent off. The half
    // second after the next tap gives a leaving that was not called off the time to hide the
    // figure.
    m_driver.Wait(0.1f);
    m_driver.Tap("OnBtnMessageBarNext");
    m_driver.Wait(0.5f);
    EXPECT_EQ(CurrentLine()->nLine, 4);
    EXPECT_TRUE(Figure("TqActor1")->IsActive());
    m_driver.Back();
    AnswerAlert("이전 화면으로 돌아가시겠습니까?", "예");
    m_driver.Until("UIMain");

    // An illustration holds the bar back for a moment, and its capture keeps it on show.
    OpenEpisode(6);
    ReadOn(Heart::Nobody, 4);
    EXPECT_FALSE(m_driver.CanTap("OnBtnMessageBarNext"));
    // Taps one second in, while the illustration still ignores them. The wait after it completes
    // the 1.6 seconds, and the bar that is still away shows that the early tap was not kept for
    // later.
    m_driver.Wait(1);
    m_driver.Tap("OnBtnShowMessageBar");
    m_driver.Wait(kIllustrationSeconds - 1);
    Shot("novel-illustration");
    EXPECT_FALSE(m_driver.CanTap("OnBtnMessageBarNext"));
    m_driver.Tap("OnBtnCaptureBG");
    // The capture is named after novel, episode and line.
    const std::filesystem::path capture = m_options.dataFolder / "1-6-4.png";
    m_driver.Until([&] { return Files::Exists(capture); }, "the capture");
    const std::optional<Picture> picture = Picture::Decode(Files::Read(capture).value());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->nWidth, 720);
    EXPECT_EQ(picture->nHeight, 1280);
    EXPECT_TRUE(picture->IsOpaque());
    m_driver.Frames(2);
    // The gallery is told of the file once, with the path it was written to.
    EXPECT_THAT(MediaScans(GetStandIns()), ElementsAre(capture.string()));
    m_driver.Tap("OnBtnShowMessageBar");
    m_driver.Frames();
    EXPECT_TRUE(m_driver.CanTap("OnBtnMessageBarNext"));
    EXPECT_FALSE(m_driver.CanTap("OnBtnCaptureBG"));
}

TEST_F(NovelJourney, EpisodeFourAsksForAReviewOnceAndEveryThirdOtherEndShowsAnInterstitial) {
    StartAsGuest();
    for (const int episode : {1, 2}) {
        ReadEpisode(episode);
        m_driver.Wait(0.5f);
        EXPECT_THAT(Application::PopupNames(), IsEmpty()) << episode;
    }
    OpenEpisode(3);
    ReadOn(Heart::Nobody, 12);
    m_driver.Wait(1.2f);  // The stage shakes at line 4.
    Shot("novel-three-actors");
    // Three actors stand 1.2 apart around the middle. Their places do not follow their numbers:
    // actor 2 stands between 0 and 1.
    for (const auto& [actor, x] : {std::pair{"TqActor0", -1.2f}, {"TqActor2", 0.0f}, {"TqActor1", 1.2f}}) {
        ASSERT_TRUE(Figure(actor)->IsActive()) << actor;
        EXPECT_FLOAT_EQ(Figure(actor)->LocalPosition().x, x) << actor;
    }
    ReadOn(Heart::Nobody);
    m_driver.Until("UIMain");
    // The third end since the start, after episodes 1 and 2 passed without an ad.
    m_driver.Until("전면 광고");
    TapWhenReady("StandInAccept");
    EXPECT_EQ(SaveSlotEpisode(), 4);

    ReadEpisode(4);
    m_driver.Until("UIReview");
    EXPECT_FALSE(m_driver.Sees("전면 광고"));
    TapWhenReady("OnBtnClose");
    // The slot moves on only to an episode that the player may read, so it stays at 4 and the
    // check mark with it.
    EXPECT_EQ(SaveSlotEpisode(), 4) << "episode 5 is not owned";
    EXPECT_THAT(CheckedTiles(), ElementsAre(4));
    // The ad after episode 3 set the count back to 0, and episode 4 with its review request did
    // not add to it.
    EXPECT_EQ(GetAppData().game.nMovieAdsSceneCountCur, 0);

    ReadEpisode(4);
    m_driver.Wait(1);
    EXPECT_THAT(Application::PopupNames(), IsEmpty());
    ReadEpisode(1);
    m_driver.Wait(1);
    EXPECT_THAT(Application::PopupNames(), IsEmpty());
    // Two episodes were read since, but the count is 1: the end of episode 4 stays out of it even
    // when no review is asked for.
    EXPECT_EQ(GetAppData().game.nMovieAdsSceneCountCur, 1);
}

TEST_F(NovelJourney, TheWholeNovelEndsHappilyWithTheOneWhoWasChosen) {
    StartAsGuest();
    BuyEverything();
    // Runs the novel twice on the same save, so the second run also shows that the first left no
    // points that could tip the ending.
    for (const auto& [heart, ending] : {std::pair{Heart::Doyun, 0}, {Heart::Haram, 1}}) {
        ReadTheWholeNovel(heart);
        m_driver.Until("TqUIPopupEnding");
        // Long enough for buttons that come by themselves to appear. The close button must still
        // be missing, as only the back key brings it here.
        m_driver.Wait(5);
        Shot(fmt::format("novel-ending{}", ending));
        EXPECT_FALSE(m_driver.CanTap("EndingClose"));
        // An ending clears the points of every episode before it, and those of episode 22 are
        // checked further down.
        for (int episode = 1; episode < kLastEpisode; ++episode)
            EXPECT_THAT(TqGameData::LoadPoint(kNovelNo, episode), IsEmpty()) << episode;

        // On a phone without the buttons the back key shows them, and only the close button closes.
        m_driver.Back();
        m_driver.Wait(0.5f);
        Shot(fmt::format("novel-ending{}-buttons", ending));
        m_driver.Tap("EndingCapture");
        const std::filesystem::path capture = m_options.dataFolder / fmt::format("1-22-ending{}.png", ending);
        m_driver.Until([&] { return Files::Exists(capture); }, "the capture");
        EXPECT_TRUE(Picture::Decode(Files::Read(capture).value()));
        m_driver.Tap("EndingClose");
        m_driver.Until([] { return !TqUIGame::current; }, "the reader to close");
        m_driver.Until("UIMain");
        EXPECT_THAT(Application::PopupNames(), IsEmpty());
        EXPECT_EQ(SaveSlotEpisode(), kLastEpisode);
        EXPECT_EQ(Preferences::GetString("GAME_POINT_1_22"), "");
        // The slot stands at 22, so the main screen shows the second page, and the next run needs
        // the tile of episode 1. Dragging right turns the page back.
        m_driver.Drag({80, 530}, {380, 530});  // Back to the first page.
        m_driver.Wait(0.5f);
    }
}

TEST_F(NovelJourney, TheWholeNovelEndsSadlyWhenNobodyWasChosen) {
    StartAsGuest();
    BuyEverything();
    ReadTheWholeNovel(Heart::Nobody);
    m_driver.Until("UIPopupAlert");
    m_driver.Wait(0.5f);
    Shot("novel-sad-ending");
    // Without a chosen heart there is no ending popup but an alert, at which ReadOn has stopped.
    // Answering it closes the reader.
    AnswerAlert("아쉽게도 새드엔딩이였네요.");
    m_driver.Until([] { return !TqUIGame::current; }, "the reader to close");
    m_driver.Until("UIMain");
    EXPECT_EQ(SaveSlotEpisode(), kLastEpisode);
    EXPECT_EQ(Preferences::GetString("GAME_POINT_1_22"), "");
    // The stored line stays at 305 here, while an ordinary end puts it back to 0.
    EXPECT_EQ(Preferences::GetInt("NOVEL_LINE_CUR_1_22"), 305);
}

}  // namespace
}  // namespace seoga
