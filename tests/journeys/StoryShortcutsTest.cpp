/*
 * Drives the story screen's shortcuts: auto play, the fast skip, the jump skip, the backlog, the
 * options, the picture alone and the way to the gold shop. EnterScene opens one known scene, and
 * the tests then compare the line number before and after timed waits to see whether the story
 * moved by itself or stood still. The waits are therefore part of the checks: they are chosen
 * around the auto play delay, so a change to that delay or to the scene's lines must be followed
 * here.
 */
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/sound/SoundManager.h"
#include "journeys/AppTest.h"
#include "screens/Navigator.h"
#include "story/game/UIGame.h"
#include "story/rules/SceneEnd.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

/// The first hero's second scene: lines 1 to 4, the choice of line 5 whose first answer leads to line 6, then lines
/// 9 to 11. Lines 2 and 6 have voices.
constexpr int kHero = 1;
constexpr int kScene = 2;
constexpr int kChoiceLine = 5;
constexpr std::string_view kFirstAnswer = "아직 모르겠어요. 그래도 도망치고 싶진 않아요.";

class StoryShortcuts : public AppTest {
protected:
    /// The scene plays from its first line, with a name given.
    void EnterScene(bool a_bSeen = false) {
        StartAsGuest();
        SaveDataItem& game = GetAppData().game;
        game.strPlayerName = "하린";
        game.nHeroIndex = kHero;
        game.HeroInfos[kHero - 1].nScene = kScene;
        // Set before the story opens, as the fast skip is offered only in a scene already seen.
        if (a_bSeen) DataManager::SetBool(SceneEnd::SeenKey(kHero, kScene), true);
        Navigator::shared().PushGameView(nullptr);
        m_driver.Until("UIGame");
        m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
        m_driver.Frames(2);
    }

    // Gives 0 when there is no story or no line yet. The scene's lines start at 1, so 0 matches
    // none of them and the waits can call this at any time.
    static int Line() {
        return UIGame::current && UIGame::current->CurrentLine() ? UIGame::current->CurrentLine()->nLineNum : 0;
    }

    void OpenMenu() {
        m_driver.Tap("ShowBtns");
        m_driver.Wait(0.5f);
    }

    // One tap may only complete a line still being typed, so taps are not counted as lines; the
    // line number decides when to stop. A choice in between has to be answered first, as the next
    // button does not pick an answer.
    void TapToLine(int a_nLine) {
        for (int tap = 0; tap < 20 && Line() != a_nLine; ++tap) {
            m_driver.Tap("OnNextBtn");
            m_driver.Wait(0.2f);
        }
        ASSERT_EQ(Line(), a_nLine);
    }
};

TEST_F(StoryShortcuts, AutoPlayGoesOnAfterItsDelayWaitsAtAChoiceAndStopsOnATap) {
    EnterScene();
    EXPECT_FALSE(m_driver.CanTap("SetSkip")) << "fast skip is for scenes already seen";
    OpenMenu();
    EXPECT_FALSE(m_driver.Sees("3초")) << "the delay shows only while auto play is on";
    m_driver.Tap("OnBtnAutoPlay");
    ASSERT_TRUE(UIGame::current->IsAutoPlay());
    EXPECT_TRUE(m_driver.Sees("3초"));
    Shot("story-menu");
    // Brackets the delay of 3 seconds: after 2.8 the first line still stands, and after 3.2 in all
    // the second one shows.
    m_driver.Wait(2.8f);
    EXPECT_EQ(Line(), 1);
    m_driver.Wait(0.4f);
    EXPECT_EQ(Line(), 2);

    // The button goes round from 3 to 4, 5, 2 and back to 3, so the rest of the test runs with the
    // delay it began with.
    for (const std::string_view delay : {"4초", "5초", "2초", "3초"}) {
        m_driver.Tap("OnBtnAutoPlayTime");
        EXPECT_TRUE(m_driver.Sees(delay)) << delay;
    }

    m_driver.Until([] { return Line() == kChoiceLine; }, "the choice");
    // Ten seconds is twice the longest delay, so a story that did not wait for the answer would
    // have moved on.
    m_driver.Wait(10);
    EXPECT_EQ(Line(), kChoiceLine) << "auto play waits for the answer";
    EXPECT_TRUE(UIGame::current->IsAutoPlay());
    m_driver.Tap(kFirstAnswer);
    m_driver.Until([] { return Line() == 9; }, "line 9 by itself after the answer");

    m_driver.Tap("OnNextBtn");
    EXPECT_FALSE(UIGame::current->IsAutoPlay());
    // Read after the tap, which may itself have gone on a line; only movement without a tap counts
    // as a failure.
    const int line = Line();
    m_driver.Wait(8);
    EXPECT_EQ(Line(), line);
}

TEST_F(StoryShortcuts, FastSkipInASeenSceneRunsToTheChoiceAndTheAnswerEndsIt) {
    EnterScene(true);
    m_driver.Tap("SetSkip");
    ASSERT_TRUE(UIGame::current->IsSkip());
    m_driver.Wait(1.2f);
    EXPECT_EQ(Line(), kChoiceLine);
    m_driver.Wait(2);
    EXPECT_EQ(Line(), kChoiceLine) << "the skip stands still at the answers";
    EXPECT_TRUE(UIGame::current->IsSkip());
    m_driver.Tap(kFirstAnswer);
    EXPECT_FALSE(UIGame::current->IsSkip());
    EXPECT_EQ(Line(), 6);
    m_driver.Wait(2);
    EXPECT_EQ(Line(), 6);
}

TEST_F(StoryShortcuts, FastSkipWaitsWhileTheHeroSelectionThatALineOpensCoversTheStory) {
    StartAsGuest();
    // Marks the hero's first scene as seen, which makes the fast skip available in the scene a new
    // guest starts with.
    DataManager::SetBool(SceneEnd::SeenKey(kHero, 1), true);
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until("이름을 알려 주세요");
    m_driver.Frames(2);
    m_driver.Tap("SetName");
    m_driver.Tap("SetSkip");
    m_driver.Until("UISelectHero");
    const int line = Line();
    // A skip still running under the hero selection would change the line, or even end the scene,
    // within these three seconds.
    m_driver.Wait(3);
    ASSERT_TRUE(UIGame::current);
    EXPECT_EQ(Line(), line);
    EXPECT_FALSE(UIGame::current->IsSceneEnded());
}

TEST_F(StoryShortcuts, TheJumpSkipShowsTheNextDecisionWithTheSceneryOfThePathAndThenEndsTheScene) {
    EnterScene();
    OpenMenu();
    m_driver.Tap("OnSkipBtn");
    ASSERT_EQ(Line(), kChoiceLine);
    const StorydataItem& choice = *UIGame::current->CurrentLine();
    EXPECT_EQ(choice.nBG, 2) << "the background of line 1";
    EXPECT_EQ(choice.nBgmNum, 0) << "the music of line 1";
    m_driver.Until("왜 여기 남기로 했지?");
    EXPECT_TRUE(m_driver.Sees(kFirstAnswer));
    EXPECT_EQ(GetAppData().game.HeroInfos[kHero - 1].nLine, kChoiceLine);

    m_driver.Tap(kFirstAnswer);
    // No further decision lies ahead after this answer, so the same button now runs to the scene's
    // end and the scene counts as seen.
    m_driver.Tap("OnSkipBtn");
    m_driver.Until([] { return !UIGame::current || UIGame::current->IsSceneEnded(); }, "the scene's end");
    EXPECT_TRUE(DataManager::GetBool(SceneEnd::SeenKey(kHero, kScene)));
}

TEST_F(StoryShortcuts, TheBacklogListsTheLinesOnThePathOfTheAnswerWithTheirNames) {
    EnterScene();
    TapToLine(kChoiceLine);
    m_driver.Wait(1);
    m_driver.Tap(kFirstAnswer);
    TapToLine(10);
    OpenMenu();
    m_driver.Tap("ShowBacklog");
    m_driver.Until("학생회실 앞에는");
    m_driver.Wait(0.5f);
    for (const std::string_view text :
         std::initializer_list<std::string_view>{"학생회실 앞에는", "들어와. 어제 지각한 신입생, 하린. 맞지?", "강시우",
                                                 kFirstAnswer, "…솔직하군.", "그는 서류철을 덮고"})
        EXPECT_TRUE(m_driver.Sees(text)) << text;
    EXPECT_FALSE(m_driver.Sees("재미라.")) << "an answer not picked";
    EXPECT_FALSE(m_driver.Sees("왜 여기 남기로 했지?")) << "the answered choice line itself";
    Shot("story-backlog");
    m_driver.Tap("PlayVoice");  // The scenes up to the third play their voices again without a voice pack.
    m_driver.Frames(2);
    EXPECT_TRUE(SoundManager::current->Voice.IsPlaying());
    // The backlog is part of the story screen and not a popup, so the popup count stays 0 while it
    // is open.
    EXPECT_FALSE(HSuperView::shared().GetPopupCount());

    m_driver.Back();
    m_driver.Frames(2);
    EXPECT_EQ(HSuperView::shared().GetPopupCount(), 0) << "the back key closes the backlog and asks nothing";
    EXPECT_FALSE(m_driver.Sees("학생회실 앞에는"));
    EXPECT_FALSE(SoundManager::current->Voice.IsPlaying()) << "closing stops the voice";
    EXPECT_EQ(Line(), 10);
}

TEST_F(StoryShortcuts, TheOptionsStoreTheTypingSpeedAndTheVolumesAtOnce) {
    EnterScene();
    OpenMenu();
    m_driver.Tap("ShowOptionPopup");
    m_driver.Until("글자 속도");
    // Level 3 is stored at once and starts a typed sample. Level 5 is refused while that sample
    // runs, and after the three second wait level 1 is accepted.
    m_driver.Tap("SetTypingLevel", 3);
    EXPECT_EQ(DataManager::GetInt(PrefKey::kTypingSpeed, 0), 3);
    m_driver.Tap("SetTypingLevel", 5);
    EXPECT_EQ(DataManager::GetInt(PrefKey::kTypingSpeed, 0), 3) << "the sample is still typing";
    m_driver.Wait(3);
    m_driver.Tap("SetTypingLevel", 1);
    EXPECT_EQ(DataManager::GetInt(PrefKey::kTypingSpeed, 0), 1);

    m_driver.Tap("SetBGMVolume");
    // The slider's value in memory and the stored one must agree right after the tap, with nothing
    // closed or confirmed in between.
    const float volume = GetAppData().option.BGMVolume;
    EXPECT_LT(volume, 1);
    EXPECT_FLOAT_EQ(DataManager::GetFloat(PrefKey::kBGMVolume, 1), volume);
    m_driver.Tap("SetFXVolume");
    EXPECT_FLOAT_EQ(DataManager::GetFloat(PrefKey::kEffectVolume, 1), GetAppData().option.EffectVolume);
    EXPECT_LT(GetAppData().option.EffectVolume, 1);
    m_driver.Wait(0.5f);
    Shot("story-options");

    m_driver.Tap("UnShowOptionPopup");
    EXPECT_FALSE(m_driver.Sees("글자 속도"));
    m_driver.Tap("OnNextBtn");
    m_driver.Frames(2);
    m_driver.Tap("OnNextBtn");
    EXPECT_EQ(Line(), 3) << "at level 1 the whole line shows at once, so one tap goes on";

    // The menu may still be open from before, so its button is tapped only when the options cannot
    // be reached.
    if (!m_driver.CanTap("ShowOptionPopup")) OpenMenu();
    m_driver.Tap("ShowOptionPopup");
    m_driver.Until("글자 속도");
    m_driver.Back();
    m_driver.Frames(2);
    EXPECT_FALSE(m_driver.Sees("글자 속도"));
    EXPECT_EQ(HSuperView::shared().GetPopupCount(), 0) << "the back key closes the options and asks nothing";
}

TEST_F(StoryShortcuts, TheMenuShowsThePictureAloneAndOpensTheGoldShopWithAutoPlayStopped) {
    EnterScene();
    m_driver.Until("'지각생 면담'");
    OpenMenu();
    m_driver.Tap("ShowFullScreen");
    EXPECT_FALSE(m_driver.Sees("'지각생 면담'"));
    EXPECT_FALSE(m_driver.CanTap("OnBackBtn"));
    m_driver.Tap("UnShowFullScreen");
    EXPECT_TRUE(m_driver.Sees("'지각생 면담'"));
    EXPECT_EQ(Line(), 1) << "the tap that brings the story back does not go on with it";

    m_driver.Tap("OnBtnAutoPlay");
    m_driver.Tap("OnPlusBtn");
    m_driver.Until("UIBuyGoldPopup");
    EXPECT_FALSE(UIGame::current->IsAutoPlay());
    m_driver.Wait(5);
    EXPECT_EQ(Line(), 1);
}

}  // namespace
}  // namespace seoga
