/*
 * Exercises the stacks of screens and popups and the stock dialogs: who shows, who takes input,
 * and when callbacks come. The fixture shows one HookedStacks, and tests push screens and popups
 * made from small templates onto it. Input goes through m_driver by button name, so CanTap() and
 * Tap() also tell which layer is on top. Refs turn false once their object is destroyed, which is
 * how tests tell a popped object from a kept one. Dialog answers are gathered in m_ltAnswers
 * through Record(), and Settle() gives a dialog time to open or leave.
 */
#include <gmock/gmock.h>

#include "engine/templates/Describe.h"
#include "support/EngineTest.h"
#include "ui/HSuperView.h"
#include "ui/dialogs/UIPopupAlert.h"
#include "ui/dialogs/UIPopupLoading.h"

namespace seoga {

/// Stacks with a hook that a test can fill.
class HookedStacks : public HSuperView {
public:
    std::function<void(HPopup*)> cbPopupVisible;
    std::function<void(HView*)> cbViewChanged;

private:
    // An empty std::function throws when called, so the hook is tested first; most tests leave it
    // unset.
    void OnPopupVisible(HPopup* a_pPopup) override {
        if (cbPopupVisible) cbPopupVisible(a_pPopup);
    }
    void OnViewChanged(HView* a_pView) override {
        if (cbViewChanged) cbViewChanged(a_pView);
    }
};

DESCRIBE(HookedStacks, HSuperView) {}

/// A screen with a button that takes it off the stack for good.
class LeavingView : public HView {
    // OnBtnLeave() is private, and the description below has to name it for the template's
    // onClick.
    friend Description<LeavingView>;
    void OnBtnLeave() { HSuperView::shared().PopView(this, true); }
};

DESCRIBE(LeavingView, HView) {
    HANDLER(OnBtnLeave);
}

/// A screen that counts tenths of a second from its first frame.
class TickingView : public HView {
public:
    int nTicks = 0;

private:
    // The endless routine is started once, from here; the ticks show whether the stacks let it
    // run.
    void OnStart() override { StartRoutine(Tick()); }
    Routine Tick() {
        for (;;) {
            co_await Seconds(0.1f);
            ++nTicks;
        }
    }
};

DESCRIBE(TickingView, HView) {}

namespace {

class Stacks : public EngineTest {
protected:
    Ref<HView> PushScreen() {
        const Template screen = Template::Define("screen", R"(
            <HView name="Screen" ACTIVE_INCLUDE_UGUI="true">
              <Canvas/><Image name="Page" style="page"/><Button name="Go" size="200"/>
            </HView>)");
        m_stacks.PushView(screen.Instantiate<HView>());
        return m_stacks.GetCurView();
    }

    Ref<HPopup> PushPopup() {
        const Template popup = Template::Define("popup", R"(
            <HPopup name="Popup"><Canvas/><Button name="Leave" size="200" onClick="Close"/></HPopup>)");
        m_stacks.PushPopup(popup.Instantiate<HPopup>());
        return m_stacks.GetCurPopup();
    }

    void Settle() { m_driver.Wait(0.3f); }
    /// Keeps the button index plus the argument.
    DialogCallback Record() {
        return [this](int a_nButton, const std::any& a_arg) {
            // Holds the dialogs to their order: off the stack first, then the answer, so a
            // callback finds no popup in its way.
            EXPECT_EQ(m_stacks.GetPopupCount(), 0);
            // The cast throws unless the argument is an int. Adding it to the index lets one
            // number show both: button 1 with argument 10 gives 11.
            m_ltAnswers.push_back(a_nButton + std::any_cast<int>(a_arg));
        };
    }

    HookedStacks& m_stacks =
        *Show(R"(<HookedStacks name="Stacks" style="stockDialogs"/>)")->GetComponent<HookedStacks>();
    std::vector<int> m_ltAnswers;
};

TEST_F(Stacks, OnlyTheTopShowsAndTakesInput) {
    const Ref<HView> first = PushScreen();
    const Ref<HPopup> lower = PushPopup(), upper = PushPopup();
    m_driver.Frames();
    Shot("dialog-dim");
    const Ref<HView> second = PushScreen();
    EXPECT_FALSE(first->IsVisible());
    // A screen pushed under open popups shows at once but stays inactive; input remains with the
    // upper popup.
    EXPECT_TRUE(second->IsVisible() && !second->IsActive() && !lower->IsActive() && upper->IsActive());
    EXPECT_EQ(upper->PopupOrder(), 10010);
    // The shared dimming layer sits one order beneath the top popup. When that popup leaves, it
    // drops to 10004, just under the lower one.
    EXPECT_EQ(UIPopupBG::current->PopupOrder(), 10009);
    EXPECT_FALSE(m_driver.CanTap("Go"));

    // Both popups have a button of this name, so the tap also proves that the upper one gets it.
    m_driver.Tap("Leave");
    EXPECT_TRUE(!upper && lower->IsActive());
    EXPECT_EQ(UIPopupBG::current->PopupOrder(), 10004);
    m_driver.Tap("Leave");
    EXPECT_TRUE(m_driver.CanTap("Go"));

    m_stacks.PopView(true);
    m_driver.Frames();
    EXPECT_TRUE(!second && m_driver.CanTap("Go"));
}

TEST_F(Stacks, AScreenCoveredByAnotherGoesOnWhenItShowsAgainAndStopsWhenTakenOff) {
    const Template ticking = Template::Define("ticking", R"(<TickingView name="Ticking"><Canvas/></TickingView>)");
    const Ref<TickingView> screen = ticking.Instantiate<TickingView>();
    m_stacks.PushView(screen);
    m_driver.Wait(0.35f);
    // Ticks fall at 0.1, 0.2 and 0.3 s, which leaves the fourth wait half done.
    EXPECT_EQ(screen->nTicks, 3);

    PushScreen();
    m_driver.Wait(2);
    EXPECT_EQ(screen->nTicks, 3) << "a covered screen counts no time";
    m_stacks.PopView(true);
    m_driver.Wait(0.3f);
    // The half-done wait is carried on and not begun again: with 0.05 s left, ticks come 0.05,
    // 0.15 and 0.25 s after the screen returns.
    EXPECT_EQ(screen->nTicks, 6);

    PushScreen();
    m_stacks.PopView(screen, false);
    // Making the screen visible by hand does not bring its stopped routine back.
    screen->SetVisible(true);
    m_driver.Wait(1);
    EXPECT_EQ(screen->nTicks, 6) << "taken off the stack while covered, it is stopped like any hidden screen";
}

TEST_F(Stacks, APopupMayBePoppedFromTheHookOfItsOwnPushAndOrdersDoNotRunOut) {
    PushScreen();
    // The popup closes itself while its own PushPopup() is still running. The push has to cope
    // with that and leave no dimming layer over the screen.
    m_stacks.cbPopupVisible = &HPopup::Close;
    PushPopup();
    m_driver.Frames();
    EXPECT_TRUE(m_driver.CanTap("Go"));

    // Left in place, the hook would close the following popups as well.
    m_stacks.cbPopupVisible = nullptr;
    const Ref<HPopup> old = PushPopup();
    // At the step of five orders between popups seen above, these pushes would climb by 25,000.
    // The popup pushed afterwards must still land on top, which the tap shows by closing young and
    // not old.
    for (int i = 0; i < 5000; ++i) m_stacks.PushPopup(old);
    const Ref<HPopup> young = PushPopup();
    m_driver.Tap("Leave");
    EXPECT_TRUE(old && !young);
}

TEST_F(Stacks, AScreenMayLeaveFromItsOwnButtonOrFromTheHookOfItsPush) {
    const Ref<HView> first = PushScreen();
    const Template leaving = Template::Define("leaving", R"(
        <LeavingView name="Leaving"><Canvas/><Image name="Page" style="page"/><Button name="Away" size="200" onClick="OnBtnLeave"/>
        </LeavingView>)");
    const Ref<HView> left = leaving.Instantiate<HView>();
    m_stacks.PushView(left);
    // The screen is destroyed from within the click of its own button, so the button's code is
    // still running when its owner is taken away.
    m_driver.Tap("Away");
    m_driver.Frames();
    EXPECT_TRUE(!left && m_stacks.GetViewCount() == 1 && m_driver.CanTap("Go"));

    m_stacks.cbViewChanged = [&](HView* a_pView) {
        // Spares the first screen, which becomes the current one again when the other is popped
        // and must not be popped in turn.
        if (a_pView != first) m_stacks.PopView(a_pView, true);
    };
    const Ref<HView> refused = leaving.Instantiate<HView>();
    m_stacks.PushView(refused);
    m_driver.Frames();
    EXPECT_TRUE(!refused && m_stacks.GetCurView() == first && first->IsActive());
}

TEST_F(Stacks, TheLoadingDialogOffersItsCloseButtonAfterFiveSecondsAndIsMadeAnewOnceDestroyed) {
    PushScreen();
    m_stacks.ShowPopupLoading(true);
    m_driver.Wait(4);
    // Showing the dialog again restarts its five seconds: 4.9 s later, 8.9 s after the first call,
    // there is still no button, and at 5.1 s there is.
    m_stacks.ShowPopupLoading(true);
    m_driver.Wait(4.9f);
    EXPECT_FALSE(m_driver.CanTap("OnBtnClose"));
    m_driver.Wait(0.2f);
    Shot("dialog-loading");
    m_driver.Tap("OnBtnClose");
    // Closing takes the dialog off the screen but keeps the object for the next call.
    EXPECT_TRUE(UIPopupLoading::current && m_driver.CanTap("Go"));

    m_stacks.ShowPopupLoading(true);
    // Destroys the kept dialog, so the next call cannot reuse it and has to make another.
    m_stacks.PopPopupAll(true);
    // The argument says whether a way out is offered, not whether the dialog shows. With false a
    // dialog is on the stack, yet after six seconds it has no close button and refuses escape.
    m_stacks.ShowPopupLoading(false);
    m_driver.Wait(6);
    EXPECT_FALSE(m_driver.CanTap("OnBtnClose") || m_stacks.GetCurPopup()->OnBtnEscape());
}

TEST_F(Stacks, AnAlertAnswersOnceAfterItHasLeftAndNotWhileItOpens) {
    PushScreen();
    m_stacks.PushPopupAlert("이야기를 처음부터 다시 시작할까요?\n지금까지의 진행은 사라집니다.", Record(), "네",
                            "아니요", 10);
    m_driver.Frames();
    // Comes while the alert is still opening and must be ignored, or the answers would begin with
    // a different number.
    m_stacks.GetCurPopup()->OnBtnEscape();
    Settle();
    Shot("dialog-alert");
    m_driver.Tap("아니요");
    // The alert is already leaving after the first tap, so this second one must not add an answer.
    m_driver.Tap("네");
    Settle();

    m_stacks.PushPopupAlert("저장했습니다.", Record(), kCaptionOK, "", 20);
    Settle();
    Shot("dialog-alert-one");
    EXPECT_FALSE(m_driver.CanTap("OnBtnCancel"));
    // Escape answers -1 on an alert with one button, although it returns false: -1 + 20 is the 19
    // below. The 11 is button 1 plus 10.
    EXPECT_FALSE(m_stacks.GetCurPopup()->OnBtnEscape());
    Settle();
    EXPECT_THAT(m_ltAnswers, testing::ElementsAre(11, 19));
}

TEST_F(Stacks, TheBuyConfirmationReportsTheCurrency) {
    PushScreen();
    for (const char* button : {"OnBtnPirra", "OnBtnGold", "OnBtnClose"}) {
        const auto popup = Template("dialogs/BuyConfirm").Instantiate<UIPopupBuyConfirm>();
        popup->AlertMessage = "5화부터 10화까지 구매할까요?";
        popup->Callback = Record();
        // Record() needs an int here; zero leaves the bare index, so the three buttons read 0, 1
        // and -1.
        popup->ObjArg = 0;
        m_stacks.PushPopup(popup);
        Settle();
        Shot("dialog-buy");
        m_driver.Tap(button);
        Settle();
    }
    EXPECT_THAT(m_ltAnswers, testing::ElementsAre(0, 1, -1));
}

TEST_F(Stacks, TheTextInputGivesWhatWasTypedOrNothing) {
    PushScreen();
    std::vector<std::string> texts;
    for (const char* button : {"좋아요", "싫어요"}) {
        m_stacks.PushPopupInputText(
            "이름을 알려 주세요", [&](const std::string& a_strText) { texts.push_back(a_strText); }, "좋아요",
            "싫어요");
        Settle();
        m_driver.Tap("InputField");
        m_driver.Type("하늘");
        Shot("dialog-input");
        m_driver.Tap(button);
    }
    // Both rounds type the same text, but the second button hands over an empty string. There is
    // no wait after the tap, so the answer has to be there when Tap() returns.
    EXPECT_THAT(texts, testing::ElementsAre("하늘", ""));
}

TEST_F(Stacks, ThePickerNeedsAChoiceAndKeepsOneOrSeveral) {
    PushScreen();
    for (const bool several : {false, true}) {
        PickerItems items;
        for (const char* name : {"봄", "여름", "가을", "겨울"})
            items.push_back(std::make_shared<PopupPickerItem>(0, 0, 0, name));
        std::string chosen;
        m_stacks.PushPopupPicker("좋아하는 계절", items, several, [&](const PickerItems* a_ltItems) {
            for (const auto& item : *a_ltItems) chosen += item->bSelected ? item->strPickerItemName : "";
        });
        Settle();
        // Nothing is chosen yet, so the picker stays open and puts a notice on top, which has to
        // be confirmed before the items can be tapped.
        m_driver.Tap("선택");
        Settle();
        EXPECT_TRUE(m_driver.Sees("항목을 선택해주세요."));
        m_driver.Tap("확인");
        // The last name is tapped twice. With a single choice the latest tap wins and repeating it
        // changes nothing; with several, the second tap takes the choice back and leaves the first
        // two.
        for (const char* name : {"봄", "여름", "가을", "가을"}) {
            m_driver.Wait(1);
            m_driver.Tap(name);
        }
        Shot("dialog-picker");
        m_driver.Tap("선택");
        EXPECT_EQ(chosen, several ? "봄여름" : "가을");
    }
}

TEST_F(Stacks, TheDatePickerKeepsTheDayWithinTheMonth) {
    PushScreen();
    DateTime picked;
    m_stacks.PushPopupDatePicker({2024, 1, 31, 9, 30, 0}, [&](int, DateTime a_time) { picked = a_time; });
    m_driver.Wait(1);
    m_driver.Tap("2");
    m_driver.Wait(1);
    Shot("dialog-date");
    // January 31 becomes February 29, the last day in the leap year 2024, and day 30 is no longer
    // on offer.
    EXPECT_TRUE(m_driver.Sees("2024-2-29") && !m_driver.CanTap("30"));
    m_driver.Tap("2023");
    m_driver.Tap("선택");
    // Going on to 2023 shortens the day again, to 28, while the time of 9:30 passes through
    // untouched.
    EXPECT_EQ(picked, (DateTime{2023, 2, 28, 9, 30, 0}));
}

}  // namespace
}  // namespace seoga
