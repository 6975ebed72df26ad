/*
 * Checks the cards shown around the story: title cards, lens flare, profile card, mini
 * illustration, particle preview, stored conversations and outfit cells. The first tests call
 * rules directly; those on the Cards fixture show a template, move time on with the driver, tap or
 * press, and then look at the nodes. Probe components take the place of the story screen and the
 * outfit carousel and record the calls that reach them. The waits within a test add up, so
 * changing one shifts each later check.
 */
#include <map>

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "data/records/HeroRecords.h"
#include "data/user/SaveDataItem.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/cards/IllustManager.h"
#include "story/cards/PrologProfileManager.h"
#include "story/cards/SceneInfoManager.h"
#include "story/cards/StagingEffects.h"
#include "story/game/UIGame.h"
#include "story/messenger/KaTalkMessage.h"
#include "support/EngineTest.h"

namespace seoga {

/// Stands in for the story screen and counts what the cards ask of it.
class StoryScreenProbe : public Component {
public:
    int nShowNext = 0;
    int nAnimationEnd = 0;

private:
    friend Description<StoryScreenProbe>;
    void ShowNext() { ++nShowNext; }
    void OnAnimationEnd() { ++nAnimationEnd; }
};

// The handlers are private, so the description needs the friend declaration in the class to name
// them.
DESCRIBE(StoryScreenProbe, Component) {
    HANDLER(ShowNext);
    HANDLER(OnAnimationEnd);
}

/// Stands in for the lobby's outfit carousel.
class CarouselProbe : public Component {
public:
    // Keeps the cell numbers in the order they arrive, so a repeated preview would show as an
    // extra element.
    std::vector<int> ltPreviews;
    int nUnpreviews = 0;

private:
    friend Description<CarouselProbe>;
    void PreviewItem(int a_nCell) { ltPreviews.push_back(a_nCell); }
    void UnPreviewItem() { ++nUnpreviews; }
};

DESCRIBE(CarouselProbe, Component) {
    HANDLER(PreviewItem);
    HANDLER(UnPreviewItem);
}

namespace {

// The divisor is a float on purpose: 102 / 255 in integers would be 0.
constexpr Color kSky{102 / 255.0f, 170 / 255.0f, 1, 1};
constexpr Color kDate{252 / 255.0f, 204 / 255.0f, 231 / 255.0f, 1};
constexpr Color kEvent{214 / 255.0f, 200 / 255.0f, 254 / 255.0f, 1};

// Scene number and hero both count. Scene 9 gives hero 3 art 2 with animation and hero picture,
// while hero 0 keeps the same background but gets art 4 and neither of the two. Scene 1 has no
// background at all, which nullopt stands for.
TEST(TitleCardLookFor, ChoosesByKindOfScene) {
    const struct {
        int hero, scene;
        bool replay;
        std::optional<std::string> background;
        int art;
        Color shadow;
        bool animate, showHero;
    } cases[] = {
        {3, 9, false, "date_title_bg", 2, kDate, true, true},    {2, 4, false, "date_title_bg", 2, kDate, true, true},
        {1, 12, false, "event_title_bg", 1, kEvent, true, true}, {4, 20, false, "ending_title_bg", 3, kSky, true, true},
        {5, 7, false, "ep_title_bg", 0, kSky, true, true},       {2, 1, false, std::nullopt, 4, kSky, false, false},
        {2, 14, true, "ep_title_bg", 0, kSky, true, true},       {0, 9, false, "date_title_bg", 4, kSky, false, false},
    };
    for (const auto& c : cases) {
        const TitleCardLook look = TitleCardLookFor(c.hero, c.scene, c.replay);
        EXPECT_EQ(look.strBackground, c.background) << c.hero << ", " << c.scene;
        EXPECT_EQ(look.nTitleArt, c.art) << c.hero << ", " << c.scene;
        EXPECT_EQ(look.shadow, c.shadow) << c.hero << ", " << c.scene;
        EXPECT_EQ(look.bAnimate, c.animate) << c.hero << ", " << c.scene;
        EXPECT_EQ(look.bShowHero, c.showHero) << c.hero << ", " << c.scene;
    }
}

// Hero 0 falls back to the pictures of hero 1. The replayed slot stands at scene 12 but replays 9,
// so it must give the date background and not the event one. A side story overrides the main
// slot's hero, and one with hero 0 needs only its background.
TEST(TitleCardPictures, AreThoseOfTheSceneThatTheVisitWillPlay) {
    const auto slot = [](int a_nHero, int a_nScene) {
        SaveDataItem main;
        main.nHeroIndex = a_nHero;
        // Sets the scene for each hero, so the result does not hinge on which record the slot's
        // hero index leads to.
        for (HeroInfo& hero : main.HeroInfos) hero.nScene = a_nScene;
        return main;
    };
    const auto sideStory = [](int a_nHeroNo, int a_nResNo) {
        auto story = std::make_shared<SubStoryInfoItem>();
        story->nHeroNo = a_nHeroNo;
        story->nResNo = a_nResNo;
        auto side = std::make_shared<SaveDataItem>();
        side->subStoryItem = story;
        return side;
    };
    SaveDataItem replaying = slot(2, 12);
    replaying.isReplay = true;
    replaying.nReplay = 9;
    const struct {
        SaveDataItem main;
        std::shared_ptr<SaveDataItem> side;
        std::vector<std::string> pictures;
    } cases[] = {
        {slot(0, 0), nullptr, {"title_illust01", "date_shadow01"}},
        {slot(2, 4), nullptr, {"date_title_bg", "title_illust02", "date_shadow02"}},
        {replaying, nullptr, {"date_title_bg", "title_illust02", "date_shadow02"}},
        {slot(1, 6), sideStory(3, 20003), {"ep_title_bg", "title_illust03", "date_shadow03"}},
        {slot(1, 6), sideStory(0, 20006), {"ep_title_bg"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIGame::TitleCardPictures(c.main, c.side.get()), c.pictures) << c.pictures.front();
}

TEST(LensFlareTexts, TakesTheMarkedLinesFromTheFirstUpToTheFirstUnmarked) {
    struct Line {
        std::string strDevComment, strDialog;
    };
    const std::map<int, Line> lines = {{1, {"높은 건물 렌즈 플레어 효과", "그날 밤"}},
                                       {2, {"렌즈 플레어 효과", "비가 왔다"}},
                                       {3, {"", "버스가 왔다"}},
                                       {4, {"렌즈 플레어 효과", "너무 늦었다"}}};
    const auto at = [&](const std::map<int, Line>& a_lines) {
        // Returns a pointer into the map, or null for a missing line; the map is held by reference
        // and has to outlive the look-up.
        return [&a_lines](int a_nLine) {
            const auto found = a_lines.find(a_nLine);
            return found == a_lines.end() ? nullptr : &found->second;
        };
    };
    EXPECT_THAT(LensFlareTexts(at(lines)), testing::ElementsAre("그날 밤", "비가 왔다"));
    const std::map<int, Line> gap = {{2, {"렌즈 플레어 효과", "둘"}}};
    EXPECT_THAT(LensFlareTexts(at(gap)), testing::IsEmpty());
}

class Cards : public EngineTest {
protected:
    // Creates the probe on the first call and returns the same one afterwards, so its counts run
    // through the whole test. A test has to call this before the action whose message it wants
    // counted.
    StoryScreenProbe& Probe() {
        if (!m_probe) m_probe = Scene::Root().CreateChild("UIGame(Clone)")->AddComponent<StoryScreenProbe>();
        return *m_probe;
    }

    Ref<StoryScreenProbe> m_probe;
};

TEST_F(Cards, TheLensFlareTypesEachTextAndGoesHalfASecondAfterTheLast) {
    const Ref<Node> stage = Show(R"xml(
<Canvas name="Stage">
  <Include template="story/LensFlare" m_Dialog="그날 밤, 비가 왔다, 끝"/>
</Canvas>)xml");
    const Ref<Node> intro = stage->Find("LensFlare");
    Text& text = *intro->Find<Text>("Text");
    // Typing starts at 2 s, so nothing is shown at 1.9 s, and at 2.15 s two characters are out.
    m_driver.Wait(1.9f);
    EXPECT_EQ(text.ShownText(), "");
    m_driver.Wait(0.25f);
    EXPECT_EQ(text.ShownText(), "그날");
    // Now at 2.95 s: the first text was complete at 2.4 s and stayed until 2.9 s, so the second
    // shows just its first character.
    m_driver.Wait(0.8f);
    EXPECT_EQ(text.ShownText(), "비");
    m_driver.Wait(0.6f);
    Shot("lens-flare-engine");
    // 2 s, then 4, 5 and 1 characters of 0.1 s, each text followed by 0.5 s: 4.5 s in all.
    m_driver.Wait(0.8f);
    // At 4.35 s the node still has to exist; the next wait reaches 4.75 s, past the end at 4.5 s.
    EXPECT_TRUE(intro);
    m_driver.Wait(0.4f);
    EXPECT_FALSE(intro);
}

TEST_F(Cards, TheProfileCardGoesOnOnlyOnceItHasAppeared) {
    const Ref<Node> stage = Show(R"xml(
<Canvas name="Stage">
  <Include template="story/ProfileCard"/>
</Canvas>)xml");
    const Ref<Node> card = stage->Find("ProfileCard");
    card->GetComponent<PrologProfileManager>()->SetAvatar(9);
    EXPECT_FALSE(card->Find("Profile")->IsActive()) << "no hero 9";
    // The probe has to exist before the first tap, or a count of 0 would prove nothing about the
    // card.
    Probe();
    m_driver.Wait(0.5f);
    m_driver.Tap("Onbtn");
    m_driver.Frames();
    EXPECT_EQ(Probe().nShowNext, 0);
    EXPECT_TRUE(card);

    m_driver.Wait(1);
    // At 1.5 s isDelete is set, and only now does the tap count: it asks for the next step once
    // and removes the card.
    EXPECT_TRUE(card->GetComponent<PrologProfileManager>()->isDelete);
    m_driver.Tap("Onbtn");
    m_driver.Frames();
    EXPECT_EQ(Probe().nShowNext, 1);
    EXPECT_FALSE(card);
}

TEST_F(Cards, TheTitleAnimationLetsTheStoryGoOnAtItsEndAndLeavesItsParticles) {
    const Ref<Node> stage = Show(R"xml(
<Canvas name="Stage">
  <Include template="story/TitleAnimation"/>
</Canvas>)xml");
    Probe();
    m_driver.Wait(1.3f);
    Shot("title-animation-bats");
    EXPECT_TRUE(stage->Find("TitleBurst(Clone)")) << "the bats are out";
    // The end is reported between 1.3 s and 4.8 s. The last check, at 5.3 s, makes sure that it is
    // not reported a second time.
    EXPECT_EQ(Probe().nAnimationEnd, 0);
    m_driver.Wait(3.5f);
    EXPECT_EQ(Probe().nAnimationEnd, 1);
    m_driver.Wait(0.5f);
    EXPECT_FALSE(stage->Find("TitleAnimation")->IsActive());
    EXPECT_EQ(Probe().nAnimationEnd, 1);
}

TEST_F(Cards, TheParticlePreviewStepsWithinItsListAndClearsEachAfterFourSeconds) {
    const Ref<Node> stage = Show(R"xml(<Include template="story/ParticlePreview"/>)xml");
    ParticleManager& preview = *stage->Find<ParticleManager>("Preview");
    // One child of Preview is not an effect and is left out of the count.
    const auto shown = [&] { return stage->Find("Preview")->ChildCount() - 1; };
    EXPECT_EQ(shown(), 1);
    // Stepping back at index 0 must neither leave the list nor add a second effect.
    preview.Pre();
    EXPECT_EQ(preview.Index, 0);
    EXPECT_EQ(shown(), 1);
    // Eight steps from 0 reach 8, the last index; one more tap has to leave it there.
    for (int i = 1; i <= 8; ++i) m_driver.Tap("Following");
    EXPECT_EQ(preview.Index, 8);
    m_driver.Wait(0.5f);
    Shot("particles-leaves");
    m_driver.Tap("Following");
    EXPECT_EQ(preview.Index, 8);
    m_driver.Wait(4);
    EXPECT_EQ(shown(), 0);
}

TEST_F(Cards, TheMiniIllustrationHidesOnATapOnlyAfterItsDelay) {
    const Ref<Node> stage = Show(R"xml(
<Canvas name="Stage">
  <Include template="story/MiniIllust" active="true"/>
</Canvas>)xml");
    const Ref<Node> mini = stage->Find("MiniIllu");
    // The picture number goes to the Image child, while it is the parent node that hides.
    Scene::SendMessage(mini->Find("Image"), "SetIllust", 12);
    m_driver.Wait(1);
    m_driver.Tap("UnShowIllust");
    EXPECT_TRUE(mini->IsActive());
    m_driver.Wait(1.1f);
    m_driver.Tap("UnShowIllust");
    EXPECT_FALSE(mini->IsActive());

    // Shown again before its delay is up, it waits the whole delay anew.
    mini->SetActive(true);
    Scene::SendMessage(mini->Find("Image"), "SetIllust", 12);
    // The delay runs out somewhere between 1 s and 2.1 s. After the second SetIllust only 0.8 s
    // pass, although 2.3 s have gone by since the first, so a delay that did not restart would let
    // the tap hide the picture.
    m_driver.Wait(1.5f);
    Scene::SendMessage(mini->Find("Image"), "SetIllust", 12);
    m_driver.Wait(0.8f);
    m_driver.Tap("UnShowIllust");
    EXPECT_TRUE(mini->IsActive());

    // An item picture is for keeps.
    mini->SetActive(true);
    Scene::SendMessage(mini->Find("Image"), "SetIllust", 1001);
    m_driver.Wait(3);
    m_driver.Tap("UnShowIllust");
    EXPECT_TRUE(mini->IsActive());
}

TEST_F(Cards, AConversationIsReadFromItsPreference) {
    // The messages stand side by side without a common root, and their fields come in differing
    // order. The second one has a sender that is no number, which reads as 0.
    DataManager::SetString("MSG_3",
                           "<message><SendUserNo>2</SendUserNo><Data>내일 봐</Data><MessageNo>7</MessageNo>"
                           "<SendDt>2026.12.29 21:04</SendDt><Type>1</Type></message>"
                           "<message><Data>응!</Data><SendUserNo>x</SendUserNo></message>");
    const std::vector<KaTalkMessage> messages = MessageItem::LoadMSG(3);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].SendIndex, 2);
    EXPECT_EQ(messages[0].message, "내일 봐");
    EXPECT_EQ(messages[0].num, 7);
    EXPECT_EQ(messages[0].time, "2026.12.29 21:04");
    EXPECT_EQ(messages[0].messageType, 1);
    EXPECT_EQ(messages[0].strName, "");
    EXPECT_EQ(messages[1].SendIndex, 0);
    EXPECT_EQ(messages[1].message, "응!");
    // Nothing was stored for conversation 4, which gives an empty list.
    EXPECT_TRUE(MessageItem::LoadMSG(4).empty());
}

TEST_F(Cards, AnOutfitCellTellsTheCarouselWhileItIsHeld) {
    // The carousel sits on a node of its own outside the stage, and the number it receives, 4,
    // matches the end of the cell's node name.
    const CarouselProbe& carousel = *Scene::Root().CreateChild("ShopScroll")->AddComponent<CarouselProbe>();
    Show(R"xml(
<Canvas name="Stage">
  <Node name="ShopItem_4" size="200">
    <Image name="Button" anchor="fill"><Button/><Shopitem/></Image>
  </Node>
</Canvas>)xml");
    // The press is held across the frames, so the preview has to arrive before the release, and
    // the end of the preview only after it.
    m_driver.Press({225, 400});
    m_driver.Frames();
    EXPECT_THAT(carousel.ltPreviews, testing::ElementsAre(4));
    EXPECT_EQ(carousel.nUnpreviews, 0);
    m_driver.Release();
    m_driver.Frames();
    EXPECT_EQ(carousel.nUnpreviews, 1);
}

}  // namespace
}  // namespace seoga
