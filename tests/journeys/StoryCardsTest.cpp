/*
 * Puts the story's cards and messenger on a canvas above the main screen and checks what their
 * components make of it. A test has Stage build the canvas from template markup, drives the card
 * through its component, waits for its animation, and then reads nodes and sprites. ClearStage
 * removes one stage before the next is built in the same test. Pictures are compared either by
 * sprite name or by identity with the sprite the resource manager gives out for that name.
 */
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/content/ResManager.h"
#include "engine/draw/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "journeys/AppTest.h"
#include "story/PreviewActor.h"
#include "story/cards/PrologProfileManager.h"
#include "story/cards/SceneInfoManager.h"
#include "story/messenger/MessagePlayers.h"
#include "story/messenger/UIKatalk.h"

namespace seoga {
namespace {

/// The cards as the story screen shows them, over the main screen, with the sample's pictures.
class StoryCards : public AppTest {
protected:
    void SetUp() override { StartAsGuest(); }

    // The result is also kept in m_stage, which holds just the latest stage. Call ClearStage
    // before staging again, or the earlier canvas stays in the scene with no handle left to remove
    // it.
    Ref<Node> Stage(const std::string& a_strInner) {
        m_stage = Template::Define("test/Stage", R"(<Canvas name="Canvas" layer="UI">)" + a_strInner + "</Canvas>")
                      .Instantiate();
        m_driver.Frames();
        return m_stage;
    }
    void ClearStage() {
        if (m_stage) m_stage->Destroy();
        m_driver.Frames();
    }

    // Gives an empty string for an image without a sprite. The path itself must lead to an Image,
    // since the result of Find is used unchecked.
    static std::string SpriteOf(const Node& a_node, std::string_view a_strPath) {
        const SpritePtr& sprite = a_node.Find<Image>(a_strPath)->GetSprite();
        return sprite ? sprite->strName : "";
    }

    /// Whether it shows that picture of the bundles, which the cards keep cached.
    static bool ShowsBundled(const Node& a_node, std::string_view a_strPath, std::string_view a_strName) {
        const SpritePtr& sprite = a_node.Find<SpriteGraphic>(a_strPath)->GetSprite();
        // This compares pointers, not names, so a second decoded copy of the same picture would
        // not pass. The null check comes first, so an empty renderer never counts as a match.
        return sprite && sprite == ResManager::shared().LoadSprite(a_strName, 1)->sprite;
    }

    Ref<Node> m_stage;
};

// The number on a card is one less than its scene, because scene 1 is the prologue: scene 9 reads
// "8화" and scene 7 "6화". The four cases cover a date, an ending, an ordinary episode and the
// prologue.
TEST_F(StoryCards, TheTitleCardDressesItselfForTheKindOfScene) {
    const struct {
        int hero, scene;
        const char *number, *name, *shot;
    } cards[] = {{3, 9, "8화", "딸기 케이크 한 조각", "title-card-date"},
                 {1, 20, "마지막 화", "나의 북극성", "title-card-ending"},
                 {4, 7, "6화", "유리 온실의 비밀", "title-card-episode"},
                 {2, 1, "프롤로그", "0번 버스", "title-card-prologue"}};
    for (const auto& card : cards) {
        const Ref<Node> stage = Stage(R"(<Include template="story/SceneInfo"/>)");
        Node& info = *stage->Find("SceneInfo");
        info.Find<Text>("Texts/SceneNumText")->SetText(card.number);
        info.Find<Text>("Texts/SceneNameText")->SetText(card.name);
        info.GetComponent<SceneInfoManager>()->SetSceneInfo(card.hero, card.scene, false);
        m_driver.Wait(1.5f);
        Shot(card.shot);

        // The prologue belongs to no single hero, so its card hides the character and keeps the
        // animator off. The picture's name is therefore checked just for the other kinds, such as
        // title_illust03 for hero 3.
        const bool prologue = card.scene == 1;
        EXPECT_EQ(info.Find("Chara")->IsActive(), !prologue) << card.shot;
        EXPECT_EQ(info.GetComponent<Animator>()->IsEnabled(), !prologue) << card.shot;
        if (!prologue) {
            EXPECT_TRUE(ShowsBundled(info, "Chara", fmt::format("title_illust0{}", card.hero))) << card.shot;
        }
        ClearStage();
    }

    const Ref<Node> stage = Stage(R"(<Include template="story/SceneInfo"/>)");
    Node& info = *stage->Find("SceneInfo");
    // No frame runs between this call and the checks, so the pictures and the colour must be set
    // within SetSceneInfo itself. For hero 3 the title and the shadow carry the hero's number,
    // while the date background does not.
    info.GetComponent<SceneInfoManager>()->SetSceneInfo(3, 9, false);
    EXPECT_TRUE(ShowsBundled(info, "BG", "date_title_bg"));
    EXPECT_EQ(SpriteOf(info, "Title"), "title3");
    EXPECT_TRUE(ShowsBundled(info, "Shadow", "date_shadow03"));
    EXPECT_EQ(info.Find<Image>("Shadow")->GetColor(), (Color{252 / 255.0f, 204 / 255.0f, 231 / 255.0f, 1}));
    // Read at the end, after the loop's four cards and this one, so a warning logged for one of
    // them fails the test here.
    EXPECT_THAT(m_log.Lines(Log::Level::Warning), testing::IsEmpty()) << "every picture exists";
}

TEST_F(StoryCards, TheProfileCardShowsTheHeroAndOnlyTheFifthWithHisHairpin) {
    // Hero 5 stands for the case with a front layer, hero 1 for those without. The body must be
    // drawn for both, so an empty front is not mistaken for an actor that failed to load.
    for (const int hero : {1, 5}) {
        const Ref<Node> stage = Stage(R"(<Include template="story/ProfileCard"/>)");
        Node& card = *stage->Find("ProfileCard");
        card.GetComponent<PrologProfileManager>()->SetAvatar(hero);
        m_driver.Wait(1.6f);
        Shot(fmt::format("profile-card-{}", hero));
        EXPECT_TRUE(ShowsBundled(card, "BG", fmt::format("ph{}_bg", hero))) << hero;
        EXPECT_EQ(SpriteOf(card, "Profile"), fmt::format("profile{}", hero));
        if (hero == 5)
            EXPECT_TRUE(ShowsBundled(card, "Stage/Actor/Front", "f_head0"));
        else
            EXPECT_FALSE(card.Find<SpriteRenderer>("Stage/Actor/Front")->GetSprite());
        EXPECT_TRUE(card.Find<SpriteRenderer>("Stage/Actor/Body")->GetSprite()) << hero;
        ClearStage();
    }
    EXPECT_THAT(m_log.Lines(Log::Level::Warning), testing::IsEmpty());
}

TEST_F(StoryCards, TheOpeningAndTheTitleAnimationPlayOverTheStory) {
    // The returned node is not needed here, as ClearStage finds the stage through m_stage. The
    // m_Dialog attribute hands the template the text to show.
    Stage(R"(<Include template="story/LensFlare" m_Dialog="그날 밤은 유난히 비가 많이 왔다."/>)");
    m_driver.Wait(3.2f);
    Shot("lens-flare");
    ClearStage();

    const Ref<Node> stage = Stage(R"(<Include template="story/TitleAnimation"/>)");
    m_driver.Wait(1.25f);
    Shot("title-animation-door");
    m_driver.Wait(1.2f);
    Shot("title-animation");
    // With the two waits before it this makes about 5.5 seconds, by which time the animation must
    // have switched its own node off.
    m_driver.Wait(3);
    EXPECT_FALSE(stage->Find("TitleAnimation")->IsActive());
}

TEST_F(StoryCards, TheMiniIllustrationPutsItsIllustrationIntoTheAlbum) {
    const Ref<Node> stage = Stage(R"(<Include template="story/MiniIllust" active="true"/>)");
    Node& picture = *stage->Find("MiniIllu/Image");
    picture.GetComponent<Image>()->SetSprite(ResManager::shared().LoadSprite("illust14", 0)->sprite);
    picture.GetComponent<Image>()->SetNativeSize();
    picture.SetSize(picture.Size() * 0.75f);
    // The handler is found by its name, so renaming SetIllust would break this without an error
    // from the compiler. The number sent is that of the picture, 14, while the album keeps it
    // under 11001.
    Scene::SendMessage(&picture, "SetIllust", 14);
    m_driver.Wait(0.8f);
    Shot("mini-illustration");
    EXPECT_TRUE(DataManager::GetBool(PrefKey::Illust(11001)));
}

TEST_F(StoryCards, TheMessengerStacksBubblesAndNamesTheOneWhoWrites) {
    GetAppData().game.strPlayerName = "새봄";
    const Ref<Node> stage = Stage(R"(<Include template="story/messenger/Katalk"/>)");
    UIKatalk& katalk = *stage->Find<UIKatalk>("Katalk");
    const auto send = [&](int a_nSender, std::string a_strName, std::string a_strText) {
        // ShowMessage is a routine, so its bubble is not there when StartRoutine returns. The two
        // frames let it arrive before the caller looks.
        katalk.StartRoutine(katalk.ShowMessage({.SendIndex = a_nSender, .message = a_strText, .strName = a_strName}));
        m_driver.Frames(2);
    };
    // Both lambdas look at the screen anew at each call, so they give the state after the latest
    // message.
    const auto title = [&] { return stage->Find<Text>("Katalk/Image/Title")->GetText(); };
    const auto bubbles = [&] { return stage->Find("Katalk/Chat/Content")->Children(); };

    send(1, "강시우", "내일 아침 8시, [도서관] 앞.");
    EXPECT_EQ(title(), "강시우");
    // Sender 0 is the player. The name in the data is a placeholder that becomes the player's
    // name, and the square brackets are taken out of the text: "[알겠어]요!" is shown as "알겠어요!".
    send(0, "주인공이름", "[알겠어]요!");
    EXPECT_EQ(title(), "강시우") << "the player's own name is no title";
    EXPECT_EQ(bubbles().back()->Name(), "PlayerBubble(Clone)");
    EXPECT_EQ(bubbles().back()->Find<Text>("Image/Text")->GetText(), "알겠어요!");
    send(-3, "주인공이름", "늦지 않을게.");
    // Here the placeholder is part of a longer name, so it must be replaced inside the text and
    // not just when it is the whole name.
    send(7, "주인공이름의 룸메이트", "시우 선배가 먼저 연락했다고? 자세히 말해 줘, 오늘 밤에 기숙사에서 기다릴게!");
    EXPECT_EQ(title(), "새봄의 룸메이트");
    Node& last = *bubbles().back();
    EXPECT_EQ(last.Find<Text>("Meassage/Name")->GetText(), "새봄의 룸메이트");
    EXPECT_EQ(SpriteOf(last, "Profile/Face"), "face0");
    EXPECT_EQ(katalk.n_index, 4);
    EXPECT_EQ(bubbles().size(), 4u);

    // Index 1 is the player's second message of the four, short enough to stay below the full
    // width. The roommate's long text must stop at 520 and wrap.
    const float shortWidth = bubbles()[1]->Find("Image/Text")->Size().x;
    const float longWidth = last.Find("Meassage/Image/Text")->Size().x;
    EXPECT_LT(shortWidth, 300) << "a short bubble hugs its text";
    EXPECT_FLOAT_EQ(longWidth, 520) << "a long one keeps the bubble's width";
    m_driver.Wait(0.5f);
    Shot("messenger");
}

TEST_F(StoryCards, AMessageShowsOneOfItsPicturesAndAVoiceMessagePlaysAndPauses) {
    const Ref<Node> stage = Stage(R"(
      <Include template="story/MessageImage" pos="0 200"/>
      <Include template="story/messenger/VoiceMessage" pos="0 -360"/>)");
    stage->Find<MeassgeAnimManager>("MessageImage")->SetImage(2);
    MessageVoiceItem& voice = *stage->Find<MessageVoiceItem>("VoiceMessage");
    voice.SetVoice({.SendIndex = 1, .strName = "강시우"});
    // The test passed no url, so this one was filled in by the item.
    EXPECT_EQ(voice.message.url, "voice_b630");
    m_driver.Wait(0.6f);
    EXPECT_EQ(stage->Find<Image>("MessageImage")->GetSprite()->strName, "message2");

    // Play and Pause take turns: a tap on one hides it and shows the other, so the second tap can
    // only land if the first has swapped them.
    m_driver.Tap("Play");
    EXPECT_TRUE(stage->Find("VoiceMessage/Pause")->IsActive());
    EXPECT_FALSE(stage->Find("VoiceMessage/Play")->IsActive());
    m_driver.Tap("Pause");
    EXPECT_TRUE(voice.isPause);
    EXPECT_TRUE(stage->Find("VoiceMessage/Play")->IsActive());
    Shot("message-image");
}

}  // namespace
}  // namespace seoga
