#include "data/AppData.h"
#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "engine/ui/Text.h"
#include "journeys/AppTest.h"
#include "journeys/SceneStart.h"
#include "screens/Navigator.h"
#include "screens/album/UIPopupEnding.h"
#include "screens/lobby/UILobby.h"
#include "screens/shop/UIPackagePopup.h"
#include "story/StoryScreens.h"
#include "story/game/UIGame.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

/// Where the illustration popup's close button stands on the design screen.
constexpr Vec2 kCloseButton{412, 38};

/// The endings of 강시우's scenes that open the illustration popup, and the looks around them.
class IllustrationEnds : public AppTest {
protected:
    /// From the lobby, with hero 1 at that scene.
    void EnterTheLobby(int a_nScene, int a_nLovePoint = 0) {
        SaveDataItem& game = GetAppData().game;
        game.strPlayerName = "하린";
        for (HeroInfo& hero : game.HeroInfos) hero.nScene = 2;
        game.HeroInfos[0].nScene = a_nScene;
        game.HeroInfos[0].nLovePoint = a_nLovePoint;
        game.SaveData(false);
        TapWhenReady("OnContinueBtn");
        m_driver.Until("UILobby");
        BackToTheLobby();
    }

    /// Taps through the scene, the first answer at each choice, until the popup opens; no time passes after that tap.
    void PlayUntilThePopup() {
        StartScene(m_driver, 1);
        for (int step = 0; step < 400 && !UIPopupEnding::current; ++step) {
            for (const std::string_view control : {"SelectAnswer", "UnShowIllust", "OnNextBtn"})
                if (m_driver.CanTap(control)) {
                    m_driver.Tap(control);
                    break;
                }
            if (!UIPopupEnding::current) m_driver.Wait(0.25f);
        }
        ASSERT_TRUE(UIPopupEnding::current) << "the scene's end opens the illustration popup";
    }
};

struct CloseMoment {
    int nScene;
    /// Frames between the opening and the tap.
    int nFrames;
};

void PrintTo(const CloseMoment& a_moment, std::ostream* a_pOut) {
    *a_pOut << "scene " << a_moment.nScene << ", " << a_moment.nFrames << " frames";
}

class IllustrationClose : public IllustrationEnds, public testing::WithParamInterface<CloseMoment> {};

// While the story is being popped, just after, and once it has gone; within the 3 s that the buttons stay up.
TEST_P(IllustrationClose, OneTapOnTheCloseButtonClosesThePopup) {
    StartAsGuest();
    EnterTheLobby(GetParam().nScene);
    PlayUntilThePopup();
    m_driver.Frames(GetParam().nFrames);
    m_driver.Tap(kCloseButton);
    m_driver.Frames(2);
    EXPECT_FALSE(UIPopupEnding::current);
    EXPECT_EQ(HSuperView::shared().GetPopupCount(), 0);
    EXPECT_TRUE(m_driver.IsOnTop("UILobby"));
}

INSTANTIATE_TEST_SUITE_P(AtTheEnds, IllustrationClose,
                         testing::Values(CloseMoment{4, 1}, CloseMoment{4, 20}, CloseMoment{4, 120}, CloseMoment{14, 1},
                                         CloseMoment{14, 20}, CloseMoment{14, 120}, CloseMoment{17, 1},
                                         CloseMoment{17, 120}));

// After the buttons have hidden, a tap on the picture brings them back, and the close button then closes.
TEST_F(IllustrationEnds, TheCloseButtonClosesAlsoOnceTheButtonsHaveComeBack) {
    StartAsGuest();
    EnterTheLobby(4);
    PlayUntilThePopup();
    m_driver.Wait(4);
    EXPECT_FALSE(m_driver.CanTap("OnBtnBack")) << "the buttons have hidden";
    m_driver.Tap("OnIlustSwitch");
    m_driver.Wait(0.5f);
    m_driver.Tap(kCloseButton);
    m_driver.Frames(2);
    EXPECT_FALSE(UIPopupEnding::current);
}

// The reader's taps go on at the story's pace after the last line, onto the picture, each bringing the buttons back.
// The close button that shows afterwards closes the popup, also by a press held as a person holds it, which ends
// after the moment that the hiding begun at the opening would have come.
TEST_F(IllustrationEnds, TheCloseButtonClosesAfterTheReadersTapsOnThePicture) {
    StartAsGuest();
    EnterTheLobby(4);
    PlayUntilThePopup();
    for (int i = 0; i < 3; ++i) {
        m_driver.Wait(0.4f);
        m_driver.Tap("OnIlustSwitch");
    }
    m_driver.Wait(1.85f);
    ASSERT_TRUE(m_driver.CanTap("OnBtnBack")) << "the close button shows";
    m_driver.Press(kCloseButton);
    m_driver.Frames(9);
    m_driver.Release();
    m_driver.Frames(2);
    EXPECT_FALSE(UIPopupEnding::current);
    EXPECT_TRUE(m_driver.IsOnTop("UILobby"));
}

// With a second illustration popup over the first, each close button closes its own popup.
TEST_F(IllustrationEnds, EachIllustrationPopupClosesByItsOwnButton) {
    StartAsGuest();
    const auto illust = ResManager::shared().IllustItems().front();
    Navigator::shared().PushEndingPopup(illust);
    m_driver.Frames();
    const Ref<UIPopupEnding> first = UIPopupEnding::current.Get();
    Navigator::shared().PushEndingPopup(illust);
    m_driver.Wait(0.5f);
    ASSERT_EQ(HSuperView::shared().GetPopupCount(), 2);

    m_driver.Tap(kCloseButton);
    m_driver.Frames(2);
    ASSERT_EQ(HSuperView::shared().GetPopupCount(), 1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(m_driver.IsOnTop("UIPopupEnding"));
    m_driver.Tap(kCloseButton);
    m_driver.Frames(2);
    EXPECT_FALSE(first) << "the first popup's close button closes it";
    EXPECT_EQ(HSuperView::shared().GetPopupCount(), 0);
}

// The small ending illustration leaves the text box free while its line types on.
TEST_F(IllustrationEnds, TheSmallEndingIllustrationLeavesTheTextBoxFree) {
    StartAsGuest();
    EnterTheLobby(20, 200);
    StartScene(m_driver, 1);
    for (int step = 0; step < 100 && UIGame::current->CurrentLine()->nLineNum < 9; ++step) {
        m_driver.Tap(m_driver.CanTap("SelectAnswer") ? "SelectAnswer" : "OnNextBtn");
        m_driver.Wait(0.4f);
    }
    ASSERT_EQ(UIGame::current->CurrentLine()->nLineNum, 9);
    m_driver.Wait(1);
    Node& screen = UIGame::current->GetNode();
    const Ref<Node> picture = screen.Find("MiniIllu/Image");
    ASSERT_TRUE(picture && picture->IsActiveInScene()) << "the line shows the small illustration";
    const Rect shown = picture->ScreenRect();
    const Rect box = screen.Find("View/Dialog")->ScreenRect();
    // Screen y grows upwards: the picture's lower edge stays above the box's upper one.
    EXPECT_GE(shown.y, box.y + box.height) << "picture from " << shown.y << ", box up to " << box.y + box.height;
    Shot("ending-small-illustration");
}

// The strip's label names what the heroine wears, whichever outfit the carousel centres.
TEST_F(IllustrationEnds, TheLobbyNamesTheOutfitThatTheHeroineWears) {
    StartAsGuest();
    GetAppData().game.nPlayerItem[0] = 31001;
    EnterTheLobby(3);
    EXPECT_EQ(UILobby::current->GetNode().Find<Text>("Wardrobe/Strip/Kind")->GetText(), "오늘의 옷 · 밤하늘 코트");
    Shot("lobby-worn-outfit");
}

// Scene 3 ends on the voice packs; their background is decoded while the last line is read, not as the popup opens.
TEST_F(IllustrationEnds, TheVoicePacksThatASceneEndOpensAreDecodedWhileItsLastLineIsRead) {
    StartAsGuest();
    EnterTheLobby(3);
    const std::string background = UIPackagePopup::Background(StoryScreens::kVoiceTab);
    StartScene(m_driver, 1);
    m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
    EXPECT_FALSE(InUse(background)) << "nothing holds it while the scene is far from its end";
    bool heldBeforeItOpened = false;
    for (int step = 0; step < 400 && !m_driver.IsOnTop("UIPackagePopup"); ++step) {
        heldBeforeItOpened = InUse(background);
        for (const std::string_view control : {"SelectAnswer", "UnShowIllust", "OnNextBtn"})
            if (m_driver.CanTap(control)) {
                m_driver.Tap(control);
                break;
            }
        if (!m_driver.IsOnTop("UIPackagePopup")) m_driver.Wait(0.25f);
    }
    ASSERT_TRUE(m_driver.IsOnTop("UIPackagePopup")) << "the scene's end opens the voice packs";
    EXPECT_TRUE(heldBeforeItOpened);
    m_driver.Frames(3);
    Shot("scene-end-voice-packs");
}

}  // namespace
}  // namespace seoga
