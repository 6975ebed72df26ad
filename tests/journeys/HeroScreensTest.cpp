/*
 * Checks the hero selection, the love point popup and the ending reward against game data that the
 * tests write directly. Each test begins on the main screen after a guest login, changes the live
 * save data and then opens the screen, which has to show it. Several tests also count the views on
 * the stack, because starting a story or leaving for the lobby must replace or close exactly the
 * right ones.
 */
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "journeys/AppTest.h"
#include "screens/Navigator.h"
#include "screens/heroes/HeroPopups.h"
#include "screens/heroes/UISelectHero.h"
#include "story/game/UIGame.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

class HeroScreens : public AppTest {
protected:
    void SetUp() override { StartAsGuest(); }

    // The running app's own data, not a copy, so a change made here is what the next screen opened
    // works from.
    SaveDataItem& Game() { return GetAppData().game; }

    void OpenSelection() {
        Navigator::shared().PushSelectHeroView();
        m_driver.Until("UISelectHero");
        m_driver.Wait(0.3f);
    }

    // Valid while the selection is open; after it has closed there is no current instance to
    // follow.
    Node& Screen() { return UISelectHero::current->GetNode(); }
    std::string TextOf(std::string_view a_strPath) { return Screen().Find<Text>(a_strPath)->GetText(); }
    // Asks whether the panel is active, since the panels are found in the screen even while they
    // are hidden.
    bool Shows(std::string_view a_strPanel) { return Screen().Find(a_strPanel)->IsActiveInScene(); }
    // Cards count from 1, whereas SelectedHero and HeroInfos count from 0. Card2 is therefore
    // selected hero 1, and its progress is in HeroInfos[1].
    std::string CardSprite(int a_nHero) {
        return Screen().Find<Image>(fmt::format("Cards/Card{}/Picture", a_nHero))->GetSprite()->strName;
    }
};

TEST_F(HeroScreens, TheSelectionShowsThePanelOfTheScenesThatAskForOneAndStartsTheOthers) {
    // One hero for each case: scene 6 asks for 30% and the 25 set below falls short, scene 14 asks
    // about the outfit, scene 20 shows the ending panel and scene 13 asks for nothing.
    Game().HeroInfos[0].nScene = 6;
    Game().HeroInfos[1].nScene = 14;
    Game().HeroInfos[2].nScene = 20;
    Game().HeroInfos[2].nLovePoint = 100;
    Game().HeroInfos[3].nScene = 13;
    Game().nAttractionPoint = 25;
    OpenSelection();
    Shot("hero-select");
    EXPECT_EQ(UISelectHero::current->SelectedHero(), 0) << "whatever the slot holds";
    EXPECT_TRUE(m_driver.Sees("5화: 서랍 속의 사탕"));
    EXPECT_THAT(CardSprite(5), testing::HasSubstr("hero5-hidden"));

    m_driver.Tap("OnStartBtn");
    EXPECT_TRUE(Shows("DatePopup"));
    EXPECT_TRUE(m_driver.Sees("필요 마력 : 30%") && m_driver.Sees("현재 마력 : 25%"));
    m_driver.Wait(0.3f);
    Shot("hero-select-date");
    m_driver.Tap("닫기");
    EXPECT_FALSE(Shows("DatePopup"));

    m_driver.Tap("Card2");
    EXPECT_EQ(UISelectHero::current->SelectedHero(), 1);
    // The cards that are not selected are tinted to half brightness, and the selected one keeps
    // its full colour.
    EXPECT_EQ(Screen().Find<Image>("Cards/Card1/Picture")->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Screen().Find<Image>("Cards/Card2/Picture")->GetColor(), kWhite);
    m_driver.Tap("OnStartBtn");
    EXPECT_EQ(TextOf("EventPopup/Panel/Text"), "한태오와 커플룩을 입고\n이야기를 진행하시겠습니까?");
    Shot("hero-select-couple");
    m_driver.Tap("Close");

    m_driver.Tap("Card3");
    m_driver.Tap("OnStartBtn");
    EXPECT_TRUE(Shows("EndingPopup"));
    EXPECT_EQ(TextOf("EndingPopup/Panel/LovePoint"), "호감도 66%");
    // The heart follows the whole percentage shown beside it: 100 points of 150 are 66.67%, cut to
    // 66, so the fill is 0.66 and not 0.667.
    EXPECT_FLOAT_EQ(Screen().Find<Image>("EndingPopup/Panel/heart")->Fill(), 0.66f);
    Shot("hero-select-ending");
    m_driver.Tap("Close");

    // Scene 13 asks for nothing: the story starts on the fourth hero, in the selection's place.
    const int views = HSuperView::shared().GetViewCount();
    m_driver.Tap("Card4");
    m_driver.Tap("OnStartBtn");
    m_driver.Frames(3);
    EXPECT_EQ(Game().nHeroIndex, 4);
    EXPECT_FALSE(Game().isReplay);
    EXPECT_EQ(HSuperView::shared().GetViewCount(), views);
    EXPECT_TRUE(UIGame::current);
    EXPECT_FALSE(UISelectHero::current);
    // A second object loaded from storage proves that the choice was saved and not just set in
    // memory.
    SaveDataItem stored;
    stored.LoadData();
    EXPECT_EQ(stored.nHeroIndex, 4);
}

TEST_F(HeroScreens, TheFifthHeroIsRevealedByHisFifthSceneAndCanBeStartedEitherWay) {
    // Both passes share one run, so the second selection opens after a story has already been
    // started. The card's picture changes with the flag, but the start must work in both.
    for (const bool known : {false, true}) {
        DataManager::SetBool(PrefKey::SkipScene(5, 5), known);
        OpenSelection();
        EXPECT_EQ(CardSprite(5).find("hidden") == std::string::npos, known) << CardSprite(5);
        if (known) Shot("hero-select-known");
        m_driver.Tap("Card5");
        m_driver.Tap("OnStartBtn");
        m_driver.Frames(3);
        EXPECT_EQ(Game().nHeroIndex, 5);
        // Put back to another hero, so that the 5 expected in the second pass comes from its own
        // tap. The log is cleared because the fixture would judge what the story's start wrote to
        // it.
        Game().nHeroIndex = 1;
        m_log.Clear();
    }
}

TEST_F(HeroScreens, TheBackKeyClosesTheSelection) {
    const int views = HSuperView::shared().GetViewCount();
    OpenSelection();
    m_driver.Back();
    m_driver.Frames(2);
    EXPECT_EQ(HSuperView::shared().GetViewCount(), views);
    EXPECT_EQ(HSuperView::shared().GetPopupCount(), 0) << "no quit popup";
    EXPECT_FALSE(UISelectHero::current);
}

TEST_F(HeroScreens, LeavingForTheLobbyClosesTheStoryAtOnceAndTheSelectionTwoPassesLater) {
    HSuperView& stacks = HSuperView::shared();
    const int views = stacks.GetViewCount();
    // A bare view named UIGame takes the story's place under the selection, so no scene has to be
    // played.
    stacks.PushView(Template::Define("test/UIGame", R"(<HView name="UIGame"><Canvas/></HView>)").Instantiate<HView>());
    OpenSelection();
    EXPECT_EQ(stacks.GetViewCount(), views + 2);

    // The first argument is the alert's button: 1 is cancel and leaves both views, 0 confirms.
    UISelectHero::current->GoLobby(1, {});
    m_driver.Frames(3);
    EXPECT_EQ(stacks.GetViewCount(), views + 2) << "the alert's cancel leaves both";

    UISelectHero::current->GoLobby(0, {});
    // Checked without a frame in between: the story closes within the call, while the selection is
    // still the current view and goes during the frames that follow.
    EXPECT_EQ(stacks.GetViewCount(), views + 1);
    EXPECT_EQ(stacks.GetCurView(), UISelectHero::current);
    m_driver.Frames(4);
    EXPECT_EQ(stacks.GetViewCount(), views);
    EXPECT_FALSE(UISelectHero::current);
}

TEST_F(HeroScreens, TheLovePopupFillsFiveSegmentsAHero) {
    // Full is 150 points. 75 gives 50%, 400 is capped at 100%, -10 gives -6.67%, cut towards zero
    // to -6, and 15 gives 10%.
    const int love[] = {75, 400, -10, 0, 15};
    // SetLovePoint counts heroes from 0, while the popup's rows count from 1.
    for (int hero = 0; hero < 5; ++hero) Game().SetLovePoint(hero, love[hero]);
    Navigator::shared().PushLovePointView();
    m_driver.Until("UILovePoint");
    m_driver.Wait(0.5f);
    Shot("love-points");

    Node& popup = UILovePoint::current->GetNode();
    const auto fill = [&](int a_nHero, int a_nSegment) {
        return popup.Find<Image>(fmt::format("Rows/Row{}/Bar/Full{}", a_nHero, a_nSegment))->Fill();
    };
    const auto percent = [&](int a_nHero) {
        return popup.Find<Text>(fmt::format("Rows/Row{}/Text", a_nHero))->GetText();
    };
    EXPECT_EQ(percent(1), "50%");
    // Each of the five segments holds 20%, and they fill from number 9 down to 5. 50% is two and a
    // half segments: 9 and 8 full, 7 half, 6 empty. A negative value leaves even segment 9 at 0.
    EXPECT_EQ(std::vector<float>({fill(1, 9), fill(1, 8), fill(1, 7), fill(1, 6)}),
              std::vector<float>({1, 1, 0.5f, 0}));
    EXPECT_EQ(percent(2), "100%");
    EXPECT_EQ(fill(2, 5), 1);
    EXPECT_EQ(percent(3), "-6%");
    EXPECT_EQ(fill(3, 9), 0);
    EXPECT_EQ(percent(5), "10%");
    EXPECT_TRUE(m_driver.Sees("유노아"));

    m_driver.Tap("OnBackBtn");
    m_driver.Frames(2);
    EXPECT_FALSE(UILovePoint::current);
}

TEST_F(HeroScreens, TheEndingRewardNamesTheKeepsakeOfTheHeroJustPlayed) {
    // Counts from 1, so both the name in the text and the picture keepsake2 belong to the second
    // hero.
    Game().nHeroIndex = 2;
    Navigator::shared().PushEndingrewardPopup();
    m_driver.Until("UIEndingReward");
    m_driver.Wait(1);
    Shot("ending-reward");
    EXPECT_TRUE(m_driver.Sees("한태오의 바람 깃털 획득했습니다!"));
    EXPECT_THAT(UIEndingReward::current->GetNode().Find<Image>("Panel/Key")->GetSprite()->strName,
                testing::EndsWith("keepsake2"));
    m_driver.Back();
    m_driver.Frames(2);
    EXPECT_FALSE(UIEndingReward::current);
}

}  // namespace
}  // namespace seoga
