/*
 * Opens screens that are otherwise out of reach and checks how each behaves: the download notice,
 * the credits, the developer popup, the intro, the tip and event card pages and the dice piece.
 * Most are built straight from their templates and pushed on the shared view stack; pages and the
 * dice piece get a popup defined in the test to stand in. ShowPager fills such a popup with
 * records and hands back its pager, through which a test turns pages. Several checks are about
 * lifetime: a Ref turns false when its object is gone, and late answers must not disturb what has
 * been closed.
 */
#include "app/AppManager.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "engine/Time.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "journeys/AppTest.h"
#include "screens/Navigator.h"
#include "screens/heroes/DicePlayer.h"
#include "screens/heroes/EventCardPageItem.h"
#include "screens/popups/SmallPopups.h"
#include "screens/start/TipPageItem.h"
#include "ui/HSuperView.h"
#include "ui/lists/HPageView.h"

// Nothing in the app opens these screens yet; the tests open them as a screen that does one day would.

namespace seoga {
namespace {

/// Longer than a tap's sparkle lasts, so that a picture shows the screen alone.
constexpr float kSettleSeconds = 1.5f;

class SmallScreens : public AppTest {
protected:
    /// A popup over the main screen that holds a pager of those pages, with its dots, bound to those records.
    Ref<HPageView> ShowPager(std::string_view a_strPage, std::string_view a_strTitle, float a_fPageHeight,
                             std::vector<ListData> a_ltPages, bool a_bSettle = true) {
        // Goes through int because std::to_string of a float would write 240 as "240.000000".
        const std::string height = std::to_string(int(a_fPageHeight));
        // The dialog is 300 taller than its pages: a page height of 240 makes it 540, with 140
        // above the pages and 160 below for the dots. The arguments fill the placeholders in
        // order: dialog height, title, pager height, page template, row height.
        Template::Define("pager", fmt::format(R"(
            <HPopup name="Pager">
              <Canvas/>
              <Include template="widgets/Dialog" size="820 {}" title="{}" onClose="Close">
                <HPageView name="Pages" anchor="top" pos="0 -140" size="720 {}" scrollListItem="{}"
                           layoutList="Row" pageInfo="Dots">
                  <ScrollView content="Row" horizontal="true" vertical="false" inertia="false"/>
                  <Node name="Row" size="720 {}"/>
                </HPageView>
                <Include template="widgets/PageDots" name="Dots" anchor="bottom" pos="0 32" pager="Pages"/>
              </Include>
            </HPopup>)",
                                              a_fPageHeight + 300, a_strTitle, height, a_strPage, height));
        const Ref<HPopup> popup = Template("pager").Instantiate<HPopup>();
        Ref<HPageView> pager = popup->GetNode().GetComponentInChildren<HPageView>();
        // The records are handed over and the first page is set before the popup is pushed, so the
        // pager never shows empty.
        pager->ltItemList = std::move(a_ltPages);
        pager->InitPageView(0);
        HSuperView::shared().PushPopup(popup);
        // Skipped by a test that has to act before the pictures have come.
        if (a_bSettle) m_driver.Wait(kSettleSeconds);
        return pager;
    }
};

TEST_F(SmallScreens, TheDownloadNoticeCallsBackForOKAloneAndTheCreditsShowTheirText) {
    StartAsGuest();
    std::vector<int> answers;
    // The back key closes the notice first, then the OK button does. Both rounds share the list of
    // answers, so its single 0 shows that the back key called nobody.
    for (const bool accepts : {false, true}) {
        Navigator::shared().PushDownloadPopup([&](int a_nAnswer) { answers.push_back(a_nAnswer); });
        m_driver.Until(Language::GetString("DOWNLOAD_POPUP_MESSAGE"));
        m_driver.Wait(kSettleSeconds);
        if (accepts) Shot("download");
        accepts ? TapWhenReady("OnBtnOK") : m_driver.Back();
        // Waits for the old notice to be gone, so that the next round cannot meet it still
        // closing.
        m_driver.Until([] { return !UIPopupDownload::current; }, "the notice to close");
    }
    EXPECT_THAT(answers, testing::ElementsAre(0));

    HSuperView::shared().PushPopup(Template("popups/UIPopupCredit").Instantiate<HPopup>());
    m_driver.Until(Language::GetString("CREDIT_TEXT"));
    m_driver.Wait(kSettleSeconds);
    Shot("credits");
    TapWhenReady("OnBtnBack");
    m_driver.Until([] { return !UIPopupCredit::current; }, "the credits to close");
    EXPECT_TRUE(m_driver.IsOnTop("UIMain"));
}

TEST_F(SmallScreens, TheDeveloperPopupClosesItselfAndItsSwitchStoresTheOppositeOfTheFifthHerosState) {
    StartAsGuest();
    // The rest relies on this state: the switch offers to unlock only while the fifth hero is
    // hidden.
    ASSERT_TRUE(AppManager::current->IsActor5Hidden());

    // Held back from its first frame, it can be seen and worked.
    const Ref<UIPopupDev> popup = Template("popups/UIPopupDev").Instantiate<UIPopupDev>();
    popup->SetEnabled(false);
    HSuperView::shared().PushPopup(popup);
    // A disabled popup gets no updates of its own, so its view is brought up to date by hand.
    popup->OnUpdateView();
    m_driver.Wait(kSettleSeconds);
    EXPECT_TRUE(m_driver.Sees("다섯 번째 인물 잠금 해제"));
    Shot("developer");
    TapWhenReady("OnBtnUnlock");
    AnswerAlert("처리 완료!");
    // The default is the opposite of what is expected, here and in the later check, so a value
    // that was never stored fails the test.
    EXPECT_FALSE(DataManager::GetBool("DEV_ACTOR5_HIDDEN", true));
    // Storing the switch does not change the label, which still offers to unlock; it changes only
    // after the illustrations below are marked as seen.
    EXPECT_TRUE(m_driver.Sees("다섯 번째 인물 잠금 해제"));

    // Once the four illustrations that reveal him are seen, the switch offers to lock him.
    for (const int illust : {11002, 11004, 11006, 11008}) DataManager::SetBool(PrefKey::Illust(illust), true);
    popup->OnUpdateView();
    m_driver.Frames();
    // The text for locking is the beginning of the one for unlocking, so the longer one has to be
    // ruled out as well.
    EXPECT_TRUE(m_driver.Sees("다섯 번째 인물 잠금") && !m_driver.Sees("다섯 번째 인물 잠금 해제"));
    TapWhenReady("OnBtnUnlock");
    AnswerAlert("처리 완료!");
    EXPECT_TRUE(DataManager::GetBool("DEV_ACTOR5_HIDDEN", false));

    // Enabled again, it closes itself within two frames, and the Ref turning false shows that it
    // was destroyed and not just hidden.
    popup->SetEnabled(true);
    m_driver.Frames(2);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(m_driver.IsOnTop("UIMain"));
}

TEST_F(SmallScreens, TheIntroFadesInRefusesTheBackKeyAndLeadsToTheLoginScreen) {
    StartAsGuest();
    HSuperView& stacks = HSuperView::shared();
    // Clears away the main screen, so that the intro is the only view and the count of one below
    // means that the login screen took its place.
    stacks.PopViewAll(true);
    stacks.PushView(Template("start/UIIntro").Instantiate<HView>());
    // Taken right after the push, so the limit of nine seconds below also covers the back key's
    // trial.
    const double opened = Time::Now();
    m_driver.Wait(1);
    Shot("intro");
    m_driver.Back();
    m_driver.Wait(0.5f);
    EXPECT_TRUE(m_driver.IsOnTop("UIIntro"));

    // The voice has ended and nothing is being prepared well before the ten seconds are up.
    m_driver.Until("UILogin");
    // Below the intro's ten seconds, so it was not the time limit that moved it on.
    EXPECT_LT(Time::Now() - opened, 9);
    EXPECT_EQ(stacks.GetViewCount(), 1);
    EXPECT_THAT(m_log.Lines(Log::Level::Info), testing::Contains(testing::HasSubstr("Sprite Cache Size = ")));
}

TEST_F(SmallScreens, ATipPageShowsItsPictureOnceLoadedAndNothingForOneThatNeverLoads) {
    // Needed because the test asks for a picture that does not exist.
    m_bMayLackContent = true;
    StartAsGuest();
    // Each record holds a sprite that may still be loading, which is what lets a page come up
    // before its picture.
    const auto tip = [](std::string_view a_strName) {
        return ListData(ResManager::shared().PrepareSprite(a_strName, nullptr, {}, 0, 1));
    };
    const Ref<HPageView> pager =
        ShowPager("start/TipPage", "도움말", 240, {tip("banner_coupon"), tip("banner_attendance"), tip("no_such_tip")});
    // Looks up the current page at each call, so it follows the pager from page to page.
    const auto picture = [&] { return pager->curScrollListItem()->GetNode().Find<Image>("Picture"); };
    m_driver.Until([&] { return picture()->IsEnabled() && picture()->GetSprite(); }, "the first tip");
    Shot("tips");

    // The third record is the missing picture. Its image stays switched off, so no empty frame is
    // drawn.
    pager->SetPage(2, false);
    m_driver.Wait(1);
    EXPECT_FALSE(picture()->IsEnabled());

    // A page that went on to a picture that never comes no longer shows the one before.
    const Ref<TipPageItem> page = dynamic_cast<TipPageItem*>(pager->curScrollListItem().Get());
    // The page was taken while the third record was current; it is fed directly from here on,
    // whatever page the pager shows.
    pager->SetPage(0, false);
    page->SetItem(ResManager::shared().PrepareSprite("no_such_tip", nullptr, {}, 0, 1));
    // A page given no record has to leave its image switched off too.
    page->SetItem(nullptr);
    m_driver.Wait(1);
    EXPECT_FALSE(page->GetNode().Find<Image>("Picture")->IsEnabled());
}

TEST_F(SmallScreens, ADicePieceHopsHalfAUnitAndLandsWhileItsShadowShrinks) {
    StartAsGuest();
    // The squares take 5 times 128 plus 4 gaps of 16, 704 of the 712 available. The piece starts
    // 144 left of the middle, one square and one gap, which puts it over the second. At a scale of
    // 200, a hop of half a unit rises 100 on the canvas.
    Template::Define("board", R"(
        <HPopup name="Board">
          <Canvas/>
          <Include template="widgets/Dialog" size="820 520" title="주사위 판" onClose="Close">
            <LayoutGroup name="Squares" direction="horizontal" spacing="16" anchor="bottom" pos="0 72" size="712 160">
              <Image name="Square1" style="well" size="128 160"/>
              <Image name="Square2" style="well" color="blush" size="128 160"/>
              <Image name="Square3" style="well" size="128 160"/>
              <Image name="Square4" style="well" size="128 160"/>
              <Image name="Square5" style="well" size="128 160"/>
            </LayoutGroup>
            <Node name="World" anchor="bottom" pos="-144 120" scale="200">
              <Include template="heroes/DicePiece"/>
            </Node>
          </Include>
        </HPopup>)");
    const Ref<HPopup> board = Template("board").Instantiate<HPopup>();
    HSuperView::shared().PushPopup(board);
    m_driver.Wait(kSettleSeconds);
    const Ref<DicePlayer> dice = board->GetNode().GetComponentInChildren<DicePlayer>();
    ASSERT_TRUE(dice);
    const Ref<Node> piece = dice->GetNode().Find("Piece");
    const Ref<Node> shadow = dice->GetNode().Find("Shadow");

    dice->JumpAnimation();
    // The top of the hop: the piece is half a unit up and its shadow down to 0.8. The tolerances
    // are wide because a frame need not fall exactly on this moment.
    m_driver.Wait(0.25f);
    EXPECT_NEAR(piece->LocalPosition().y, 0.5f, 0.05f);
    EXPECT_NEAR(shadow->LocalScale().x, 0.8f, 0.03f);
    Shot("dice");
    // Three quarters of a second after the start the hop is over, so piece and shadow are held to
    // their resting values closely.
    m_driver.Wait(0.5f);
    EXPECT_NEAR(piece->LocalPosition().y, 0, 1e-3f);
    EXPECT_NEAR(shadow->LocalScale().x, 1, 1e-3f);
}

TEST_F(SmallScreens, AnEventCardPageShowsThePictureAtItsAddressAndIgnoresAnEmptyOne) {
    StartAsGuest();
    const std::shared_ptr<AppEventItem> event = ResManager::shared().GetAppEventItem(5001);
    ASSERT_TRUE(event);
    // Keeps the address up to "icons/", so that other files of the same server can be named after
    // it: ".../icons/a.png" gives ".../".
    const std::string files = event->strIconUrl().substr(0, event->strIconUrl().find("icons/"));
    const auto card = [](std::string a_strUrl) { return ListData(std::make_shared<std::string>(std::move(a_strUrl))); };
    const std::string first = files + "ads/lighthouse-full.jpg";
    const std::string second = files + "ads/cloud-post-full.jpg";
    const std::string missing = files + "ads/no-such-card.jpg";
    const Ref<HPageView> pager =
        ShowPager("heroes/EventCardPage", "이벤트", 720, {card(first), card(second), card(missing)});
    const auto page = [&] { return dynamic_cast<EventCardPageItem*>(pager->curScrollListItem().Get()); };
    // Belongs to the first page only; the later checks ask the current page for its address
    // instead.
    const Ref<Image> picture = page()->GetNode().Find<Image>("Frame/Card");
    // The blank that stands for a card until it comes is a few pixels wide.
    m_driver.Until([&] { return picture->GetSprite() && picture->GetSprite()->Size().x > 100; }, "the card");
    EXPECT_EQ(page()->CardUrl(), first);
    m_driver.Wait(kSettleSeconds);
    Shot("event-card");

    // An empty address must not wipe the card already there, so the first address is still
    // reported two frames later.
    page()->SetItem("");
    m_driver.Frames(2);
    EXPECT_EQ(page()->CardUrl(), first);
    // Turned with the animation, so the second page becomes current only after a while and has to
    // be waited for.
    pager->SetPage(1, true);
    m_driver.Until([&] { return page()->CardUrl() == second; }, "the second card");

    // A card that cannot be fetched leaves the blank card showing.
    pager->SetPage(2, false);
    // The failure is seen in the log, since the page itself shows nothing that tells a failed
    // fetch from a slow one.
    m_driver.Until([&] { return m_log.Contains("no-such-card"); }, "the failed fetch");
    m_driver.Wait(kSettleSeconds);
    // The page keeps the address it was given even though no picture came for it.
    EXPECT_EQ(page()->CardUrl(), missing);
    Shot("event-card-missing");
}

TEST_F(SmallScreens, AnIntroOrACardPageClosedBeforeItsAnswersComeIsLeftAlone) {
    StartAsGuest();
    HSuperView& stacks = HSuperView::shared();

    // The intro goes before its fade, its voice and its ten seconds are over: none of them pushes the login screen.
    stacks.PopViewAll(true);
    // The Ref is kept so that exactly this view can be popped while its fade is still running.
    const Ref<HView> intro = Template("start/UIIntro").Instantiate<HView>();
    stacks.PushView(intro);
    m_driver.Wait(0.5f);
    stacks.PopView(intro, true);
    // The main screen goes back on the emptied stack, so a login screen pushed late would make two
    // views.
    Navigator::shared().PushMainView();

    // The card's picture arrives after its page is gone.
    const std::shared_ptr<AppEventItem> event = ResManager::shared().GetAppEventItem(5001);
    ASSERT_TRUE(event);
    // Does not settle, as the popup has to close before the picture arrives.
    const Ref<HPageView> pager = ShowPager("heroes/EventCardPage", "이벤트", 720,
                                           {ListData(std::make_shared<std::string>(event->strIconUrl()))}, false);
    m_driver.Frames();
    pager->GetNode().GetComponentInParent<HPopup>()->Close();

    // Longer than the intro's ten seconds, so anything it might still have started would have
    // shown by now.
    m_driver.Wait(12);
    EXPECT_TRUE(m_driver.IsOnTop("UIMain"));
    EXPECT_EQ(stacks.GetViewCount(), 1);
    // The pager was destroyed with its popup, though this test still holds a Ref to it.
    EXPECT_FALSE(pager);
}

}  // namespace
}  // namespace seoga
