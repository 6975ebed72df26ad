/*
 * Plays the story screen from a first start and checks how it moves through its lines, ends or
 * leaves a scene, and stages what a line asks for. Tests go on as a player would through Step, or
 * hand the screen lines of their own through ShowDialog. UIGame::current is null until the screen
 * is made and again once it has closed, and CurrentLine is null until the first line begins, so
 * most tests wait for both. Lines made by a test sit in a deque, since the screen keeps a pointer
 * to the one it shows.
 */
#include <deque>

#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "engine/draw/Graphic.h"
#include "engine/ui/Text.h"
#include "journeys/AppTest.h"
#include "screens/Navigator.h"
#include "screens/heroes/UISelectHero.h"
#include "story/StoryScreens.h"
#include "story/game/UIGame.h"
#include "story/rules/SceneEnd.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

// The loops in these helpers have a cap on their steps, so a story that no longer moves on fails a
// test instead of hanging it.
class StoryGame : public AppTest {
protected:
    /// From a first start to the hero's first scene, past the prologue.
    void FinishThePrologue() {
        StartAsGuest();
        Navigator::shared().PushGameView(nullptr);
        m_driver.Until("이름을 알려 주세요");
        m_driver.Tap("SetName");
        TapUntilTheSelection();
        // No card is picked first, so the story goes on with the hero the selection opens with.
        m_driver.Tap("OnStartBtn");
        TapToTheEnd();
    }

    void TapToTheEnd() {
        for (int step = 0; step < 200 && UIGame::current; ++step) {
            // An ended scene still has its screen for a moment. It gets frames and no more taps,
            // so that it can close by itself.
            if (UIGame::current->IsSceneEnded())
                m_driver.Frames();
            else
                Step();
        }
        m_driver.Frames(3);
        ASSERT_FALSE(UIGame::current);
    }

    /// Goes on through the lines as a player does, until the text shows, and at most that many steps: a tap, the
    /// first answer, or the profile card's button; the title animation and the opening hold taps back themselves.
    void TapUntil(std::string_view a_strText, int a_nSteps = 40) {
        // The screen has no line while the title card shows. Waiting here keeps those moments from
        // using up the steps.
        m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
        for (int step = 0; step < a_nSteps && !m_driver.Sees(a_strText); ++step) Step();
        m_driver.Until(a_strText);
    }

    /// The same up to the hero selection that the prologue opens near its end.
    void TapUntilTheSelection() {
        m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
        // The selection is recognised by being on top, not by a text, as it covers the story that
        // opened it.
        for (int step = 0; step < 400 && !m_driver.IsOnTop("UISelectHero"); ++step) Step();
        m_driver.Until("UISelectHero");
    }

    /// Goes on as Step does until a line begins to type a text of some length with no command, answers, illustration
    /// or name in it, and gives that line.
    const StorydataItem& BeginAPlainLine() {
        // The length is counted in bytes: a Korean syllable takes three in UTF-8, so 30 bytes are
        // about ten syllables, enough to be still typing when a test acts. Lines with the name
        // placeholder are left out because the screen shows the player's name there, and a search
        // for strDialog would not find it.
        const auto isPlain = [](const StorydataItem& a_line) {
            return a_line.strDevComment.empty() && !a_line.IsChoice() && a_line.nIilluNum < 0 &&
                   a_line.strDialog.size() >= 30 && a_line.strDialog.find("주인공이름") == std::string::npos;
        };
        for (int step = 0; step < 200; ++step) {
            const StorydataItem* before = UIGame::current->CurrentLine();
            for (const std::string_view control : {"SelectAnswer", "Onbtn", "OnNextBtn"}) {
                if (!m_driver.CanTap(control)) continue;
                m_driver.Tap(control);
                break;
            }
            // Two frames are enough for a tap to bring the next line, and few enough that its text
            // has barely begun. The longer wait below is for rounds that found no such line.
            m_driver.Frames(2);
            const StorydataItem* line = UIGame::current->CurrentLine();
            // A tap may merely finish the typing of the same line, so the line must differ from
            // the one before the tap to count as just begun.
            if (line != before && isPlain(*line)) return *line;
            m_driver.Wait(0.3f);
        }
        // The function returns a reference, and GoogleTest's fatal assertions need a void
        // function, so the failure is added and the current line given back.
        ADD_FAILURE() << "no plain line";
        return *UIGame::current->CurrentLine();
    }

    // Makes at most one tap, on the first control that can take it. Answers come before OnNextBtn
    // so that a choice is answered and not tapped past. If nothing can be tapped, the step just
    // lets time pass.
    void Step() {
        for (const std::string_view control : {"SelectAnswer", "Onbtn", "OnNextBtn"}) {
            if (!m_driver.CanTap(control)) continue;
            m_driver.Tap(control);
            break;
        }
        m_driver.Wait(0.3f);
    }
};

TEST_F(StoryGame, ThePrologueIsPlayedWithANameAndItsCardsToItsEnd) {
    StartAsGuest();
    HSuperView& stacks = HSuperView::shared();
    Navigator::shared().PushGameView(nullptr);
    // The second push comes before the first has shown its screen, as a double tap would do. The
    // count of 2 below means the main screen and a single story.
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until("UIGame");
    m_driver.Frames(3);
    EXPECT_EQ(stacks.GetViewCount(), 2);

    m_driver.Until("이름을 알려 주세요");
    m_driver.Frames(2);
    Shot("story-name");
    m_driver.Tap("Name");
    m_driver.Type("하린");
    m_driver.Tap("SetName");
    EXPECT_EQ(GetAppData().game.strPlayerName, "하린");

    TapUntil("백 년 된 종소리", 100);
    m_driver.Wait(1);
    Shot("prologue-scraps");
    TapUntil("학생회장 강시우", 100);
    m_driver.Wait(2);
    Shot("prologue-line");
    TapUntilTheSelection();
    m_driver.Tap("Card1");
    m_driver.Tap("OnStartBtn");
    TapToTheEnd();
    // The prologue is shared: finishing it moves each hero to scene 2, not just the chosen one.
    for (const HeroInfo& hero : GetAppData().game.HeroInfos) EXPECT_EQ(hero.nScene, 2);
    EXPECT_TRUE(DataManager::GetBool(SceneEnd::SeenKey(1, 1)));
    m_driver.Until("UILobby");
}

TEST_F(StoryGame, ASceneEndsOnceThoughTheAdvanceIsAskedAgainBeforeThePop) {
    FinishThePrologue();
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
    UIGame& game = *UIGame::current;
    for (int step = 0; step < 300 && !game.IsSceneEnded(); ++step) {
        if (m_driver.CanTap("SelectAnswer"))
            m_driver.Tap("SelectAnswer");
        else
            game.OnNextBtn();
        // Once the scene has ended no time may pass, because the next frames close the screen and
        // the calls below need it still there.
        if (!game.IsSceneEnded()) m_driver.Wait(0.1f);
    }
    ASSERT_TRUE(game.IsSceneEnded());
    // hero refers to the live data and ended is a copy of it, so the checks below compare the
    // state before and after the repeated calls.
    const HeroInfo& hero = GetAppData().game.HeroInfos[0];
    const HeroInfo ended = hero;
    EXPECT_EQ(ended.nScene, 3);

    // These ask for the next line of a scene that has already ended. If the end ran again, the
    // hero would move past scene 3 or earn the points twice.
    for (int again = 0; again < 3; ++again) game.ShowNext();
    game.OnNextBtn();
    m_driver.Frames(3);
    EXPECT_FALSE(UIGame::current);
    EXPECT_EQ(hero.nScene, ended.nScene);
    EXPECT_EQ(hero.nLovePoint, ended.nLovePoint);
    EXPECT_TRUE(DataManager::GetBool(SceneEnd::SeenKey(1, 2)));
}

TEST_F(StoryGame, TheTitleCardsPicturesLeaveTheSpriteBudgetWithTheCard) {
    FinishThePrologue();
    Navigator::shared().PushGameView(nullptr);
    const std::string hero = fmt::format("title_illust0{}", GetAppData().game.nHeroIndex);
    // Waits until the card has marked its picture with a line above 0. The 0 found at the end can
    // then only come from a picture prepared anew.
    m_driver.Until([&] { return ResManager::shared().LoadSprite(hero, 0)->nUseLine > 0; }, "the card's picture");
    m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
    // A picture that the cache no longer holds is prepared anew, for the line asked for.
    EXPECT_EQ(ResManager::shared().PrepareSprite(hero, {}, {}, 0, 0)->nUseLine, 0);
}

TEST_F(StoryGame, TheTitleCardShowsPicturesDecodedWhileTheScreenWasOnItsWay) {
    FinishThePrologue();
    const std::vector<std::string> pictures = UIGame::TitleCardPictures(GetAppData().game, nullptr);
    // The order is background, character, shadow, and the checks below rely on it. Hero 1 gives
    // the 01 in both names.
    EXPECT_THAT(pictures, testing::ElementsAre("ep_title_bg", "title_illust01", "date_shadow01"));
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until([] { return UIGame::current != nullptr; }, "the story screen");
    // Made, and its first frame still to come.
    for (const std::string& name : pictures) EXPECT_TRUE(InUse(name)) << name;

    // One frame is all the card gets, so pictures still being decoded at this point would fail the
    // checks.
    m_driver.Frames();
    const Node& card = *UIGame::current->GetNode().Find("SceneInfo");
    const auto shows = [&](std::string_view a_strPath, const std::string& a_strName) {
        // Compares the sprite object itself, so the card must use the very picture that was
        // prepared ahead.
        return card.Find<SpriteGraphic>(a_strPath)->GetSprite() == ResManager::shared().GetAssetbundleSprite(a_strName);
    };
    EXPECT_TRUE(shows("BG", pictures[0]));
    EXPECT_TRUE(shows("Chara", pictures[1]));
    EXPECT_TRUE(shows("Shadow", pictures[2]));
}

TEST_F(StoryGame, TheHeroSelectionsBackgroundIsDecodedWhileTheLineBeforeItIsRead) {
    StartAsGuest();
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until("이름을 알려 주세요");
    m_driver.Tap("SetName");
    m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
    bool heldBeforeItOpened = false;
    for (int step = 0; step < 400 && !m_driver.IsOnTop("UISelectHero"); ++step) {
        // Overwritten before each step, so after the loop it tells how things stood just before
        // the step that opened the selection.
        heldBeforeItOpened = InUse(UISelectHero::kBackground);
        Step();
    }
    ASSERT_TRUE(m_driver.IsOnTop("UISelectHero"));
    EXPECT_TRUE(heldBeforeItOpened);
}

TEST_F(StoryGame, ASideStoryPlaysOnACopyAndLeavesTheMainSlotAsItWas) {
    FinishThePrologue();
    SaveDataItem& main = GetAppData().game;
    // Values a played scene would overwrite, saved at once so that both the memory and the stored
    // slot can be compared afterwards.
    main.HeroInfos[0].nLine = 7;
    main.HeroInfos[0].nBG = 3;
    main.SaveData(false);
    const auto before = main.HeroInfos;

    const auto side = std::make_shared<SaveDataItem>();
    // A save with a side story in it is what makes the screen play that story; the other tests
    // pass null and get the main game.
    side->subStoryItem = FindByResNo(ResManager::shared().SubStoryInfoItems(), 20001);
    ASSERT_TRUE(side->subStoryItem);
    Navigator::shared().PushGameView(side);
    m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
    Shot("story-side-story");
    TapToTheEnd();
    EXPECT_EQ(main.HeroInfos, before);
    // Read back from storage, as a side story could leave the memory alone and still write over
    // the saved slot.
    SaveDataItem reloaded;
    reloaded.LoadData();
    EXPECT_EQ(reloaded.HeroInfos, before);
    EXPECT_EQ(side->nHeroIndex, 1);
}

TEST_F(StoryGame, AutoPlayGoesOnByItselfButWaitsForAnAnswer) {
    FinishThePrologue();
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
    UIGame::current->SetAutoPlay(true);
    m_driver.Until([&] { return m_driver.CanTap("SelectAnswer"); }, "a choice");
    const int choice = UIGame::current->CurrentLine()->nLineNum;
    // Nothing has been tapped since the first line, so a number above 1 means that auto play went
    // on by itself.
    EXPECT_GT(choice, 1);
    // Ten seconds is far longer than auto play should need for a line, so staying on the choice is
    // no matter of timing.
    m_driver.Wait(10);
    EXPECT_EQ(UIGame::current->CurrentLine()->nLineNum, choice) << "auto play waits for the answer";

    m_driver.Tap("SelectAnswer");
    for (int answer = 0; answer < 20 && UIGame::current; ++answer) {
        // After the last answer the scene runs to its end and the screen closes, so the wait
        // accepts either outcome and the tap below checks again.
        m_driver.Until([&] { return !UIGame::current || m_driver.CanTap("SelectAnswer"); }, "a choice or the end");
        if (UIGame::current) m_driver.Tap("SelectAnswer");
    }
    EXPECT_FALSE(UIGame::current);
    EXPECT_EQ(GetAppData().game.HeroInfos[0].nScene, 3);
}

TEST_F(StoryGame, UnderAutoPlayThePhoneCallComesAndGoesWithItsLines) {
    FinishThePrologue();
    GetAppData().game.HeroInfos[0].nScene = 7;  // It opens with the hero's call, on lines 2 to 4.
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
    UIGame::current->SetAutoPlay(true);
    // Looks the node up at each call and needs the story to be open.
    const auto call = [] { return UIGame::current->GetNode().Find("View/World/Stage/StadingObj/Call"); };
    const auto onLine = [](int a_nLine) {
        // The number is captured by value, as the returned condition outlives the call. It asks
        // for the line or a later one, because auto play could pass the exact line between two
        // looks.
        return [a_nLine] { return UIGame::current && UIGame::current->CurrentLine()->nLineNum >= a_nLine; };
    };
    m_driver.Until(onLine(3), "the call's second line");
    EXPECT_TRUE(call()->IsActive());
    m_driver.Until(onLine(6), "the line after the call");
    // Gives the call time to leave the screen after its last line.
    m_driver.Wait(1);
    EXPECT_FALSE(call()->IsActive()) << "the call has ended";
}

TEST_F(StoryGame, AReplaysChoiceThatLeadsBackToItselfEndsTheSceneInsteadOfOverflowing) {
    FinishThePrologue();
    GetAppData().game.isReplay = true;
    GetAppData().game.nReplay = 4;
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
    // The scene's own line, made a choice whose first answer goes to the line itself.
    auto& line = const_cast<StorydataItem&>(*UIGame::current->CurrentLine());
    line.nTalkType = 1;
    line.strSelect[0] = "다시";
    line.nSelectGotoLine[0] = line.nLineNum;
    UIGame::current->ShowDialog(line.nLineNum);
    // Checked with no frame in between, so the scene must have ended within the ShowDialog call.
    EXPECT_TRUE(UIGame::current->IsSceneEnded());
}

TEST_F(StoryGame, TheBackKeyAsksAndLeavesWithoutMovingTheHeroOn) {
    FinishThePrologue();
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until("UIGame");
    m_driver.Wait(0.5f);
    // Makes sure that the title card is still up, otherwise the first Back would test the wrong
    // moment.
    ASSERT_FALSE(UIGame::current->CurrentLine());
    m_driver.Back();  // The title card shows: nothing happens.
    m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
    EXPECT_EQ(HSuperView::shared().GetPopupCount(), 0);

    m_driver.Back();
    AnswerAlertKey("BACK_CONFIRM_MESSAGE", "취소");
    EXPECT_TRUE(UIGame::current);
    m_driver.Back();
    AnswerAlertKey("BACK_CONFIRM_MESSAGE");
    m_driver.Frames(3);
    EXPECT_FALSE(UIGame::current);
    // Leaving is not finishing: the hero stays in scene 2 and the scene is not marked as seen.
    EXPECT_EQ(GetAppData().game.HeroInfos[0].nScene, 2);
    EXPECT_FALSE(DataManager::GetBool(SceneEnd::SeenKey(1, 2)));
}

TEST_F(StoryGame, ALineWithATextTypesItsOwnAndStopsTheTypingOfTheLineBefore) {
    FinishThePrologue();
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");

    std::deque<StorydataItem> lines;
    const auto line = [&](std::string a_strText) -> StorydataItem& {
        // The deque leaves earlier lines where they are as more are added, so the screen's pointer
        // to the line before stays valid.
        StorydataItem& added = lines.emplace_back();
        added.nLineNum = 2;
        added.strDialog = std::move(a_strText);
        return added;
    };
    UIGame& game = *UIGame::current;
    game.ShowDialog(&line("먼저 나온 줄이 아주 길게, 아주 천천히 쳐지고 있는 중이었다."));
    // After 0.1 s the long line has hardly begun, so its typing is still running when the next
    // line replaces it.
    m_driver.Wait(0.1f);
    game.ShowDialog(&line("다음 줄."));
    // Long enough for the first line's typing, had it gone on, to write over the new text.
    m_driver.Wait(2);
    EXPECT_TRUE(m_driver.Sees("다음 줄."));
    EXPECT_FALSE(m_driver.Sees("먼저 나온 줄"));

    // Finished by a tap, the text leaves the next line typing its own all the same.
    game.ShowNext();
    game.ShowDialog(&line("세 번째 줄."));
    m_driver.Wait(2);
    EXPECT_TRUE(m_driver.Sees("세 번째 줄."));
    // A line without a text of its own leaves the last text standing.
    StorydataItem& silent = line("");
    silent.nActor = {1};  // Something to show, so that the line waits.
    game.ShowDialog(&silent);
    m_driver.Frames();
    EXPECT_TRUE(m_driver.Sees("세 번째 줄."));
}

TEST_F(StoryGame, AnExtraDialogTypesTheLineInItsCommandsLookAndThenGoesOn) {
    StartAsGuest();
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until("이름을 알려 주세요");
    m_driver.Tap("SetName");

    std::deque<StorydataItem> lines;
    const auto line = [&](std::string a_strCommand) -> StorydataItem& {
        StorydataItem& added = lines.emplace_back();
        added.nLineNum = 6;  // Past the prologue's opening.
        added.strDialog = "별이 진다";
        added.strDevComment = std::move(a_strCommand);
        return added;
    };
    UIGame& game = *UIGame::current;
    Text& extra = *game.GetNode().Find<Text>("View/ExtraDialogs/Extra2");
    Text& other = *game.GetNode().Find<Text>("View/ExtraDialogs/Extra1");
    const float ownSize = other.FontSize();
    // The command's parts are split by slashes: its name, the font size 40 and the colour 1,0,0,
    // which is red.
    StorydataItem& typed = line("덧붙인 대사/40/1,0,0");
    game.ShowDialog(&typed);
    // The index counts from 0, so 1 types into Extra2 and the 0 further down into Extra1.
    game.ExtreTyping(&typed, 1);
    m_driver.Wait(0.25f);
    EXPECT_TRUE(extra.GetNode().IsActive());
    // At 0.1 s a character, with the first shown at once, 0.25 s gives three characters, and the
    // space is the third.
    EXPECT_EQ(extra.ShownText(), "별이 ");
    EXPECT_EQ(extra.FontSize(), 40);
    EXPECT_EQ(extra.GetColor(), (Color{1, 0, 0, 1}));
    m_driver.Wait(0.3f);
    Shot("story-extra-typing");

    // Five characters at 0.1 s, held 0.5 s: then the text goes, and so does the line.
    m_driver.Wait(0.7f);
    EXPECT_EQ(extra.GetText(), "");
    // By now 1.25 s have passed, more than the 0.5 s of typing and the 0.5 s of holding, so the
    // story has gone on by itself.
    EXPECT_NE(game.CurrentLine(), &typed);

    // Without both the size and the colour it keeps its own look; the next line stops it and clears it.
    StorydataItem& plain = line("덧붙인 대사/40");
    game.ShowDialog(&plain);
    game.ExtreTyping(&plain, 0);
    m_driver.Wait(0.25f);
    EXPECT_EQ(other.ShownText(), "별이 ");
    EXPECT_EQ(other.FontSize(), ownSize);
    game.ShowDialog(&line(""));
    m_driver.Wait(0.1f);
    EXPECT_EQ(other.GetText(), "");
    // Passes the moment when the stopped typing would have ended. The line must still be current
    // afterwards, so a stopped typing no longer moves the story on.
    m_driver.Wait(1);
    EXPECT_EQ(game.CurrentLine(), &lines.back());
}

TEST_F(StoryGame, EveryStagingEffectIsDrawnOverALineOfTwoActors) {
    StartAsGuest();
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until("이름을 알려 주세요");
    m_driver.Tap("SetName");

    std::deque<StorydataItem> lines;
    // Shows the same two actors and text with one command after another, so the pictures differ
    // just by the effect. The wait is short for the flash and the shake, which must be caught
    // while they run.
    const auto play = [&](std::string a_strCommand, std::string a_strShot, float a_fSeconds = 1.2f) {
        StorydataItem& line = lines.emplace_back();
        line.nLineNum = 6;  // Past the prologue's opening.
        line.nBG = 5;
        line.nActor = {1, 2};
        line.nFace = {2, 3};
        line.nDiologActor = 0;
        line.strName = "주인공이름";
        line.strDialog = "둘 다 그렇게 보지 마. 나도 지금 막 들은 얘기라고!";
        line.strDevComment = std::move(a_strCommand);
        UIGame::current->ShowDialog(&line);
        m_driver.Wait(a_fSeconds);
        Shot("story-" + a_strShot);
    };
    play("", "two-actors");
    play("연출2", "flash", 0.15f);
    play("연출3", "gloom");
    play("연출4", "glory");
    play("비내리는 효과", "rain");
    play("인터넷 기사글/학생회장 강시우, 새 학기 첫날부터 벌점 폭탄", "scrap1");
    play("인터넷 기사글/전학생 주인공이름, 0번 버스를 타고 오다", "scrap2");
    play("집중선", "focus-lines");
    play("알람시계", "alarm-clock");
    play("연출11", "flashback");
    play("연출8", "shake", 0.25f);
    play("실루엣=1", "silhouette");
    const Ref<Node> silhouette = UIGame::current->GetNode().Find("View/UpDialog");
    EXPECT_TRUE(silhouette->IsActive());
    play("배경에 타이핑/48/1,1,1", "background-typing");
    // Checked after the following line was shown, since it is that line which has to hide the
    // silhouette's words.
    EXPECT_FALSE(silhouette->IsActive()) << "the silhouette's words stay with its line";
    play("연출10", "zoom");

    // This one has no actors and no command, so the picture shows the illustration alone with its
    // text.
    StorydataItem& illustrated = lines.emplace_back();
    illustrated.nLineNum = 7;
    illustrated.nIilluNum = 10;
    illustrated.strDialog = "그 순간, 하늘 가득 별이 쏟아졌다.";
    UIGame::current->ShowDialog(&illustrated);
    m_driver.Wait(1.5f);
    Shot("story-illustration");
    play("/~타이틀 제목~/", "title", 2.5f);
}

TEST_F(StoryGame, TheLineThatOpensTheHeroSelectionTypesOnOnceAHeroIsStarted) {
    StartAsGuest();
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until("이름을 알려 주세요");
    m_driver.Tap("SetName");
    TapUntilTheSelection();
    const int selectionLine = UIGame::current->CurrentLine()->nLineNum;
    // Copied before the story moves on, to be looked for once the selection has closed.
    const std::string text = UIGame::current->CurrentLine()->strDialog;
    ASSERT_FALSE(m_driver.Sees(text)) << "the selection opens as the line begins to type";

    m_driver.Tap("OnStartBtn");
    // No tap is made in this time: the typing that the selection interrupted must pick up and
    // finish by itself.
    m_driver.Wait(8);
    Shot("prologue-after-selection");
    EXPECT_TRUE(m_driver.Sees(text)) << "typed out with no tap";
    m_driver.Tap("OnNextBtn");
    m_driver.Wait(0.3f);
    // A tap on a line still typing finishes its text and stays on it. A higher number after one
    // tap therefore shows that the typing was done.
    EXPECT_GT(UIGame::current->CurrentLine()->nLineNum, selectionLine) << "so the first tap goes on";
}

TEST_F(StoryGame, ALineCoveredByWhatTheStoryOpensTypesOnWhenTheStoryShowsAgain) {
    StartAsGuest();
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until("이름을 알려 주세요");
    m_driver.Tap("SetName");
    StoryScreens& screens = StoryScreens::shared();
    // The closures hold just a view of the name, which stays valid because the names passed in are
    // string literals.
    const auto tap = [this](std::string_view a_strClose) { return [=, this] { m_driver.Tap(a_strClose); }; };
    const auto backKey = [this] { m_driver.Back(); };
    const auto fromTheMenu = [this](std::string_view a_strControl) {
        return [=, this] {
            // The menu's buttons may be folded away; ShowBtns brings them out, and TapWhenReady
            // then waits until the wanted one can be tapped.
            if (!m_driver.CanTap(a_strControl)) m_driver.Tap("ShowBtns");
            m_driver.TapWhenReady(a_strControl);
        };
    };
    // Each case pairs what covers the story with the way back from it. The first three are opened
    // through the story's own controls, the others by calling the screens directly.
    const struct {
        const char* what;
        std::function<void()> open, close;
    } covers[] = {
        {"the gold shop", [this] { m_driver.Tap("OnPlusBtn"); }, tap("OnPopupClosed")},
        {"the backlog", fromTheMenu("ShowBacklog"), tap("UnShowBacklog")},
        {"the options", fromTheMenu("ShowOptionPopup"), tap("UnShowOptionPopup")},
        // These the scene's offers open, at its start.
        {"the hero screen", [&] { screens.PushHeroView(1); }, tap("OnbackBtn")},
        {"the love points", [&] { screens.PushLovePointView(); }, backKey},
        {"the review request", [&] { screens.PushReviewView(); }, tap("OnBtnClose")},
        {"the voice packs", [&] { screens.PushPackagePopup(StoryScreens::kVoiceTab); }, tap("OnBtnClose")},
    };
    for (const auto& cover : covers) {
        // The line has only just begun to type, so the cover opens in the middle of it.
        const StorydataItem& line = BeginAPlainLine();
        cover.open();
        m_driver.Wait(2);
        cover.close();
        m_driver.Wait(4);
        // The same line must still be current: neither opening nor closing the cover may move the
        // story on.
        ASSERT_TRUE(UIGame::current && UIGame::current->CurrentLine() == &line) << cover.what;
        EXPECT_TRUE(m_driver.Sees(line.strDialog)) << cover.what << ": typed out with no tap";
        // One tap must be enough to leave the line. Had the typing stopped under the cover, this
        // tap would merely complete the text.
        m_driver.Tap("OnNextBtn");
        m_driver.Frames(2);
        EXPECT_NE(UIGame::current->CurrentLine(), &line) << cover.what << ": so the first tap goes on";
    }
}

}  // namespace
}  // namespace seoga
