/*
 * Drives the shop screens through the test driver as a player would, and checks each purchase in
 * up to four places: the live save, the stored save, the service's books and the controls on
 * screen. A purchase runs from the buy control through a confirm alert and a result alert to the
 * outfit being worn, and the hero and date screens then offer to share it. That offer lies over
 * the selling screen and has to be closed before the screen is used again. Indices differ by
 * layer: save arrays and control arguments count from 0, while node names such as Outfit1 and the
 * save's nHeroIndex count from 1.
 */
#include "app/AppManager.h"
#include "core/HString.h"
#include "data/DataManager.h"
#include "data/ItemNo.h"
#include "data/PrefKeys.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "drive/Survey.h"
#include "engine/draw/Graphic.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "journeys/AppTest.h"
#include "journeys/PlayStory.h"
#include "screens/Navigator.h"
#include "screens/heroes/UIDate.h"
#include "screens/heroes/UIHero.h"
#include "screens/heroes/UISubStoryPopup.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

/// The hero screen, the date screen and the side stories, buying with gold from the local service.
constexpr int kShareGold = 50;

// Shared steps for the shop tests. Each test starts as a guest and works on the live save that
// Game() returns, so a test can put the player at any point of the story by writing fields before
// it opens a screen.
class HeroShop : public AppTest {
protected:
    void SetUp() override { StartAsGuest(); }

    // Returns a reference to the save in memory. Writing through it does not store anything by
    // itself; use Stored() to see what was really saved.
    SaveDataItem& Game() { return GetAppData().game; }

    // Pushes the screen, waits until it is there under its name, and gives it another half second
    // before the test touches it. The name has to match the screen that a_push opens, or the wait
    // is for something that does not come.
    void Open(std::string_view a_strScreen, const std::function<void()>& a_push) {
        a_push();
        m_driver.Until(a_strScreen);
        m_driver.Wait(0.5f);
    }

    static Node& On(HView* a_pScreen) { return a_pScreen->GetNode(); }
    // The path must exist under the screen, because the found node is used without a check. For a
    // node that may be absent, test the result of Find itself.
    static bool Shows(Node& a_screen, std::string_view a_strPath) {
        return a_screen.Find(a_strPath)->IsActiveInScene();
    }
    // Tells whether the control would accept a tap, which is separate from being visible: a locked
    // outfit's button can be on screen and still not open. The path must name the node that
    // carries the Button.
    static bool Opens(Node& a_screen, std::string_view a_strPath) {
        return a_screen.Find(a_strPath)->GetComponent<Button>()->IsInteractable();
    }

    /// Confirms the purchase, waits for its answer and closes the controller's message.
    void ConfirmPurchase(std::string_view a_strResultKey = "BUY_ITEM_SUCCESS") {
        // The order matters: the result alert comes only after the confirmation has been answered
        // with OK. A test that has to act between the two answers them itself instead of calling
        // this.
        AnswerAlertKey("BUY_CONFIRM_MESSAGE", Language::GetString("POPUP_OK"));
        AnswerAlertKey(a_strResultKey);
    }

    /// The gold on the screen is what the service's books hold: in the story's wallet, or grouped on the main screen.
    void ExpectGoldAsInTheBooks() {
        // The client's copy of the gold can lag behind the service's, so the two have to agree
        // before the label is read; the extra frame lets the label be drawn with the new amount.
        m_driver.Until([&] { return GetAppData().user.nUserGold == ServerUser().nGold; }, "the user block");
        m_driver.Frames();
        const int gold = ServerUser().nGold;
        // Either form passes because the screens format gold differently, for example 1250 or a
        // grouped form of the same number.
        EXPECT_TRUE(m_driver.Sees(std::to_string(gold)) || m_driver.Sees(HString::ToMoneyString(gold))) << gold;
    }

    /// Holds a control down, runs the check, and lets it go.
    void Hold(std::string_view a_strObject, const std::function<void()>& a_whileHeld) {
        // Looks the control up among those now on screen and takes the first of that name that has
        // a spot to press. An ASSERT that fails inside a_whileHeld leaves only that function, so
        // the release below still happens and the press does not leak into later steps.
        for (const SeenControl& control : Survey::Controls())
            if (control.strObject == a_strObject && control.vtSpot) {
                m_driver.Press(*control.vtSpot);
                m_driver.Frames();
                a_whileHeld();
                m_driver.Release();
                m_driver.Frames();
                return;
            }
        ADD_FAILURE() << a_strObject << " cannot be held";
    }

    // Checks for null here because comparing two missing sprites would count as equal and let a
    // preview test pass with nothing drawn.
    static SpritePtr Sprite(std::string_view a_strName) {
        SpritePtr sprite = ResManager::shared().LoadSprite(a_strName, 0)->sprite;
        EXPECT_TRUE(sprite) << a_strName;
        return sprite;
    }

    // Loads into a fresh object, so the result shows what was written to storage and not what the
    // running game holds in memory.
    SaveDataItem Stored() {
        SaveDataItem stored;
        stored.LoadData();
        return stored;
    }

    /// The offer to share what was just bought, over the screen that sold it.
    void ExpectShareOffer(std::string_view a_strOutfit) {
        m_driver.Until("UIPopupShareEventItem");
        m_driver.Frames();
        EXPECT_TRUE(m_driver.Sees(std::string(a_strOutfit) + " 구입!")) << a_strOutfit;
    }
};

TEST_F(HeroShop, AHeroOutfitIsBoughtWornAndTakenOffAndOpensItsSideStory) {
    Open("UIHero", [] { Navigator::shared().PushHeroView(3); });
    EXPECT_EQ(UIHero::current->SelectedHero(), 2) << "heroes count from 1 in the factory";
    EXPECT_TRUE(m_driver.Sees("차은유") && m_driver.Sees("(CV.이도현)") && m_driver.Sees("노래 마법"));
    EXPECT_FALSE(Opens(On(UIHero::current), "Faces/Face5/Picture")) << "the fifth hero is hidden";

    m_driver.Tap("SetHero(0)");
    // This reference belongs to the open hero view. It is good until the side story takes the
    // view's place near the end of the test, and must not be read after that.
    Node& screen = On(UIHero::current);
    EXPECT_EQ(screen.Find<Text>("Outfits/Outfit1/Buy/Text")->GetText(), "200");
    EXPECT_EQ(screen.Find<Text>("Outfits/Outfit2/Buy/Text")->GetText(), "250");
    EXPECT_FALSE(Opens(screen, "Outfits/Outfit2/Story"));
    Shot("hero");

    const int gold = ServerUser().nGold;
    m_driver.Tap("BuyDeress(1)");
    ConfirmPurchase();
    // The outfit is put on when the purchase is answered, so the test waits for it before it looks
    // at the books. Index 1 here is the node Outfit2, priced 250.
    m_driver.Until([&] { return Game().HeroInfos[0].nHeroItem[1] == 1; }, "the outfit worn");
    EXPECT_EQ(ServerUser().nGold, gold - 250);
    EXPECT_TRUE(ServerUser().items.contains(ItemNo::HeroOutfit(0, 1)));
    EXPECT_EQ(Stored().HeroInfos[0].nHeroItem[1], 1);

    ExpectShareOffer("별자리 목도리");
    Shot("hero-share");
    m_driver.Tap("OnBtnKakaoStoryPost");
    // The reward is booked on top of the price: starting from 1000 gold, buying leaves 750 and
    // sharing brings it to 800.
    m_driver.Until([&] { return ServerUser().nGold == gold - 250 + kShareGold; }, "the share's reward");
    AnswerAlertKey("LAUNCHING_EVENT_MESSAGE");
    m_driver.Tap("OnBtnClose");
    m_driver.Frames(2);
    ASSERT_TRUE(m_driver.IsOnTop("UIHero"));
    ExpectGoldAsInTheBooks();
    EXPECT_TRUE(Shows(screen, "Outfits/Outfit2/UnWear") && !Shows(screen, "Outfits/Outfit2/Buy"));
    EXPECT_TRUE(Opens(screen, "Outfits/Outfit2/Story"));
    EXPECT_FALSE(Opens(screen, "Outfits/Outfit1/Story")) << "the first outfit is not owned";

    Hold("Item_2", [&] {
        const Ref<SpriteRenderer> layer = screen.Find<SpriteRenderer>("Stage/ItemLayer");
        ASSERT_TRUE(layer->GetNode().IsActiveInScene());
        EXPECT_EQ(layer->GetSprite(), Sprite("b_objet2"));
        Shot("hero-preview");
    });
    EXPECT_FALSE(screen.Find("Stage/ItemLayer")->IsActiveInScene());

    m_driver.Tap("UnUseDress(1)");
    // Taking the outfit off clears only the worn mark. The story button checked below depends on
    // owning the outfit, so it stays open.
    EXPECT_EQ(Game().HeroInfos[0].nHeroItem[1], 0);
    EXPECT_TRUE(Shows(screen, "Outfits/Outfit2/Wear"));
    EXPECT_TRUE(Opens(screen, "Outfits/Outfit2/Story")) << "owned, worn or not";
    m_driver.Tap("UseDress(1)");
    EXPECT_EQ(Stored().HeroInfos[0].nHeroItem[1], 1);

    m_driver.Back();
    m_driver.Frames(2);
    EXPECT_TRUE(UIHero::current) << "the back key does nothing here";

    m_driver.Tap("OnInfoBtn");
    m_driver.Tap("OnNextBtn");
    EXPECT_EQ(screen.Find<Image>("Info/Image")->GetSprite()->strName, "profile2");
    Shot("hero-info");
    m_driver.Tap("UnShowInfoPopup");
    EXPECT_FALSE(Shows(screen, "Info"));

    // Taken before the side story starts, to compare with both the live and the stored routes once
    // it has been played through.
    const auto routes = Game().HeroInfos;
    m_driver.Tap("OnStory2Btn");
    m_driver.Frames(3);
    EXPECT_FALSE(UIHero::current);
    EXPECT_TRUE(m_log.Contains("PushGameView => side story 20013"));
    PlayStoryToTheEnd(m_driver, "겨울밤, 학생회실의 불이");
    EXPECT_EQ(Game().HeroInfos, routes) << "a side story moves no route on";
    EXPECT_EQ(Stored().HeroInfos, routes);
}

TEST_F(HeroShop, ACoupleLookDressesBothAndItsDateIsPlayedAgain) {
    // Starts from a hero other than the first, so that the check below can tell a reset to 1 from
    // a value that was simply left alone.
    Game().nHeroIndex = 3;
    Game().HeroInfos[1].nScene = 15;  // past the panel of scene 14 that offers the couple look
    Open("UIDate", [] { Navigator::shared().PushDateView(); });
    EXPECT_EQ(Game().nHeroIndex, 1) << "the date screen starts on the first hero";
    m_driver.Tap("SetHero(1)");
    Node& screen = On(UIDate::current);
    EXPECT_EQ(Game().nHeroIndex, 2);
    EXPECT_EQ(screen.Find<Text>("Couple/Buy/Text")->GetText(), "500");
    for (const char* date : {"Dates/List/Date1", "Dates/List/Date2", "Dates/List/Date3"})
        EXPECT_FALSE(Opens(screen, date)) << date;
    Shot("date");

    const int gold = ServerUser().nGold;
    m_driver.Tap("BuyDeress");
    ConfirmPurchase();
    // A couple look is recorded twice, once for the player and once for the hero, and both entries
    // must hold the same item number. Taking it off has to clear both.
    m_driver.Until([&] { return Game().nPlayerItem[0] == ItemNo::CoupleLook(1); }, "the couple look worn");
    EXPECT_EQ(Game().HeroInfos[1].nHeroclothe, ItemNo::CoupleLook(1));
    EXPECT_EQ(Stored().nPlayerItem[0], ItemNo::CoupleLook(1));
    EXPECT_EQ(ServerUser().nGold, gold - 500);
    ExpectShareOffer("노을 후드티");
    m_driver.Tap("OnBtnClose");
    m_driver.Frames(2);
    ASSERT_TRUE(m_driver.IsOnTop("UIDate"));
    ExpectGoldAsInTheBooks();
    EXPECT_TRUE(Shows(screen, "Couple/UnWear"));
    EXPECT_TRUE(Opens(screen, "Dates/List/Date3")) << "the couple look opens the third date";
    EXPECT_FALSE(Opens(screen, "Dates/List/Date1"));

    // Both figures are compared while the control is down, since the look is a pair: one body
    // sprite for each stage.
    Hold("Look", [&] {
        EXPECT_EQ(screen.Find<SpriteRenderer>("Stage1/Actor/Body")->GetSprite(), Sprite("a_body5"));
        EXPECT_EQ(screen.Find<SpriteRenderer>("Stage2/Actor/Body")->GetSprite(), Sprite("c_body1"));
    });

    m_driver.Tap("UnUseDress");
    EXPECT_EQ(Game().nPlayerItem[0], ItemNo::kNone);
    EXPECT_EQ(Game().HeroInfos[1].nHeroclothe, ItemNo::kNone);
    m_driver.Tap("UseDress");
    EXPECT_EQ(Stored().nPlayerItem[0], ItemNo::CoupleLook(1));
    m_driver.Wait(1);  // the tap's sparkle gone
    Shot("date-couple");

    m_driver.Back();
    m_driver.Frames(2);
    EXPECT_TRUE(UIDate::current) << "the back key does nothing here";

    m_driver.Tap("OnDate3Btn");
    m_driver.Frames(3);
    EXPECT_FALSE(UIDate::current);
    EXPECT_TRUE(Game().isReplay);
    // The replayed scene is kept in nReplay, apart from the route's own nScene: 14 is played while
    // the route stays at 15.
    EXPECT_EQ(Game().nReplay, 14);
    EXPECT_EQ(Game().nHeroIndex, 2);
    EXPECT_TRUE(m_log.Contains("PushGameView => the main slot"));
    PlayStoryToTheEnd(m_driver, "방과 후의 빈 교실.");  // his fourteenth scene, not his fifteenth
    EXPECT_EQ(Game().HeroInfos[1].nScene, 15) << "a replay moves the route on by nothing";
    EXPECT_FALSE(Stored().isReplay);
    m_log.Clear();
}

TEST_F(HeroShop, TheFifthHeroIsChosenOnceHisFifthSceneIsSeen) {
    // Without this flag the fifth face is closed, as the first test shows. It is set before the
    // screen opens, and the argument 5 then selects index 4.
    DataManager::SetBool(PrefKey::SkipScene(5, 5), true);
    Open("UIHero", [] { Navigator::shared().PushHeroView(5); });
    EXPECT_EQ(UIHero::current->SelectedHero(), 4);
    EXPECT_TRUE(Opens(On(UIHero::current), "Faces/Face5/Picture"));
    EXPECT_TRUE(m_driver.Sees("유노아"));
}

TEST_F(HeroShop, OutfitsThatTheCatalogueLacksAreLockedAndNoOtherHerosAreSoldInTheirPlace) {
    // Leaves a catalogue with one outfit, the first hero's first. Every other outfit looked at
    // below must show an empty price and a closed buy button. This comes before the screens open,
    // so they are built from the short catalogue.
    ResManager::shared().ParsingResInfo("<dressshopitems><item>32001`10`1`은테 안경`200</item></dressshopitems>");
    Open("UIHero", [] { Navigator::shared().PushHeroView(1); });
    Node& hero = On(UIHero::current);
    EXPECT_EQ(hero.Find<Text>("Outfits/Outfit1/Buy/Text")->GetText(), "200");
    EXPECT_EQ(hero.Find<Text>("Outfits/Outfit2/Buy/Text")->GetText(), "");
    EXPECT_FALSE(Opens(hero, "Outfits/Outfit2/Buy"));
    EXPECT_FALSE(Opens(hero, "Outfits/Outfit1/Story"));
    m_driver.Tap("SetHero(1)");
    EXPECT_FALSE(Opens(hero, "Outfits/Outfit1/Buy")) << "not the first hero's glasses";
    EXPECT_EQ(hero.Find<Text>("Outfits/Outfit1/Buy/Text")->GetText(), "");
    m_driver.Tap("OnbackBtn");
    m_driver.Frames(2);

    Open("UIDate", [] { Navigator::shared().PushDateView(); });
    EXPECT_FALSE(Opens(On(UIDate::current), "Couple/Buy"));
    Open("UISubStoryPopup", [] { Navigator::shared().PushSubStoryPopup(); });
    // Opens the panel by a direct call, which does not depend on the card accepting a tap.
    // Confirming it must then leave the popup open.
    UISubStoryPopup::current->ShowPopup(1);
    m_driver.Frames();
    m_driver.Tap("OnPanelOK");
    m_driver.Frames(3);
    EXPECT_TRUE(UISubStoryPopup::current) << "no record, nothing to play";
}

TEST_F(HeroShop, AnOutfitBoughtAfterItsScreenHasClosedIsStillWorn) {
    Open("UIHero", [] { Navigator::shared().PushHeroView(0); });
    const int gold = ServerUser().nGold;
    m_driver.Tap("BuyDeress(0)");
    AnswerAlertKey("BUY_CONFIRM_MESSAGE", Language::GetString("POPUP_OK"));
    // Closes the screen between the confirmation and the result, which is why ConfirmPurchase is
    // not used here. Wearing and storing the outfit therefore cannot rely on the view that started
    // the purchase.
    HSuperView::shared().PopView(UIHero::current, true);  // before the answer comes
    AnswerAlertKey("BUY_ITEM_SUCCESS");
    m_driver.Until([&] { return Game().HeroInfos[0].nHeroItem[0] == 1; }, "the outfit worn");
    EXPECT_FALSE(UIHero::current);
    EXPECT_EQ(ServerUser().nGold, gold - 200);
    EXPECT_EQ(Stored().HeroInfos[0].nHeroItem[0], 1);
}

TEST_F(HeroShop, ASideStoryOpensWithItsLastDateAndPlaysOnASlotOfItsOwn) {
    // The last date is a paid answer of the story: bought there, it opens the hero's side story here.
    const int gold = ServerUser().nGold;
    // Buys through the manager and not through a shop screen, so there is no confirm alert to
    // answer, only the result.
    AppManager::current->BuyItem(ItemNo::LastDate(1), Currency::Gold);
    AnswerAlertKey("BUY_ITEM_SUCCESS");
    m_driver.Until([&] { return GetAppData().user.HasItem(ItemNo::LastDate(1)); }, "the date owned");
    EXPECT_EQ(ServerUser().nGold, gold - 100);
    ExpectGoldAsInTheBooks();

    Game().strPlayerName = "하윤";
    m_driver.Tap("ShowSubStoryPopup");
    m_driver.Until("UISubStoryPopup");
    m_driver.Wait(0.5f);
    Node& screen = On(UISubStoryPopup::current);
    // LastDate(1) belongs to Card2: owning that one date opens this card and leaves the others
    // checked here locked.
    EXPECT_TRUE(Opens(screen, "Cards/Card2"));
    for (const char* locked : {"Cards/Card0", "Cards/Card1", "Cards/Card5"})
        EXPECT_FALSE(Opens(screen, locked)) << locked;
    EXPECT_FALSE(screen.Find("Cards/Card2/Pending"));
    Shot("side-stories");

    // Card0 is locked, so its panel is opened by a direct call. Its text contains the player's
    // name, which was set before the popup opened.
    UISubStoryPopup::current->ShowPopup(0);
    m_driver.Frames();
    EXPECT_TRUE(m_driver.Sees("하윤의 마법지팡이를\n사용하시겠습니까?"));
    m_driver.Tap("UnShowPopup");

    m_driver.Tap("ShowPopup(2)");
    m_driver.Wait(0.5f);
    EXPECT_TRUE(m_driver.Sees("한태오의 바람 깃털\n사용하시겠습니까?"));
    Shot("side-story-panel");
    m_driver.Tap("OnPanelOK");
    m_driver.Frames(3);
    EXPECT_FALSE(UISubStoryPopup::current);
    EXPECT_TRUE(m_log.Contains("PushGameView => side story 20002"));
    PlayStoryToTheEnd(m_driver, "열 살의 한태오는");
    // Live and stored routes must still agree after the story, as it plays on a slot apart from
    // the main one.
    EXPECT_EQ(Stored().HeroInfos, Game().HeroInfos) << "the main slot is left alone";
    m_log.Clear();
}

TEST_F(HeroShop, TheBackKeyClosesTheSideStories) {
    Open("UISubStoryPopup", [] { Navigator::shared().PushSubStoryPopup(); });
    // Unlike the hero and date screens, where the same key leaves the view open, this popup closes
    // on it.
    m_driver.Back();
    m_driver.Frames(2);
    EXPECT_FALSE(UISubStoryPopup::current);
}

}  // namespace
}  // namespace seoga
