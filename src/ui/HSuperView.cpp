/*
 * Runs two stacks, views and popups, each with its top at the front of a vector. A push takes
 * input from what lies below before the newcomer goes in; a pop takes the entry out first, then
 * hides it, may destroy it, and hands input to the new top. The stacks are linked: the top view
 * gets input only while no popup is open, and the dimming layer follows the top popup's order.
 * Reads go through Views and Popups, which drop dead entries first.
 */
#include "ui/HSuperView.h"

#include "engine/templates/Describe.h"
#include "ui/dialogs/UIPopupAlert.h"
#include "ui/dialogs/UIPopupDatePicker.h"
#include "ui/dialogs/UIPopupInputText.h"
#include "ui/dialogs/UIPopupLoading.h"
#include "ui/dialogs/UIPopupPicker.h"

namespace seoga {
namespace {

// The gap leaves room for the dimming layer between two popups. With popups at 10005 and 10010 the
// layer goes to 10009, above the lower one and below the upper; a step of 1 would put it level
// with the lower popup.
constexpr int kOrderStep = 5;

/// One that was destroyed without a pop has left its stack.
template <class T>
const std::vector<Ref<T>>& Pruned(std::vector<Ref<T>>& a_ltStack) {
    std::erase_if(a_ltStack, [](const Ref<T>& a_entry) { return !a_entry.GetIfAlive(); });
    return a_ltStack;
}

template <class T>
Ref<T> TopOf(const std::vector<Ref<T>>& a_ltStack) {
    return a_ltStack.empty() ? nullptr : a_ltStack.front();
}

template <class T>
Ref<T> Shown(Ref<T> a_view) {
    if (a_view) a_view->SetVisible(true);
    return a_view;
}

void SetInput(HView* a_pView, bool a_bActive) {
    if (a_pView) a_pView->SetActiveIncludeChildren(a_bActive);
}

}  // namespace

DESCRIBE(HSuperView, HView) {
    FIELD(PopupBG);
    FIELD(PopupLoading);
    FIELD(m_objViewPopupAlert);
    FIELD(m_objViewPopupInputText);
    FIELD(m_objPopupPicker);
    FIELD(m_objPopupDatePicker);
}

// A view's hooks may push and pop, so a loop over a stack goes over a copy.

void HSuperView::PushView(HView* a_pView) {
    // A view already on the stack is left where it is, not moved to the top.
    if (!a_pView || IsSubView(a_pView)) return;
    // Covered, not stopped: a screen goes on from where it was when the one over it leaves.
    for (HView* view : std::vector(Views())) view->Cover();
    a_pView->SetVisible(true);
    // A view pushed while a popup is open shows but gets no input; ShowTopView gives it that once
    // the last popup is popped.
    a_pView->SetActiveIncludeChildren(Popups().empty());
    m_ltViews.insert(m_ltViews.begin(), a_pView);
    OnViewChanged(a_pView);
}

void HSuperView::PopView(bool a_bDestroy) {
    PopView(TopOf(Views()), a_bDestroy);
}

void HSuperView::PopView(HView* a_pView, bool a_bDestroy) {
    if (!a_pView) return;
    // Taken out before it is hidden, so that hooks and ShowTopView already find the next view on
    // top. If the view was not the top one, the top stays and OnViewChanged still runs for it.
    std::erase(m_ltViews, a_pView);
    a_pView->SetVisible(false);
    Discard(*a_pView, a_bDestroy);
    ShowTopView();
}

void HSuperView::PopViewAll(bool a_bDestroy) {
    // Called for its pruning alone, so that the loop does not start with dead entries. The
    // exchange then empties the stack before any hook runs, and a view pushed by a hook lands on
    // the new stack and stays.
    Views();
    for (HView* view : std::exchange(m_ltViews, {})) {
        view->SetVisible(false);
        if (a_bDestroy) view->Destroy();
    }
    OnCleanMemory();
}

void HSuperView::PushPopup(HPopup* a_pPopup) {
    if (!a_pPopup) return;
    // The counter only goes up, so the latest push is drawn above the earlier ones. A popup that
    // is already on the stack gets the new order but keeps its place there.
    m_nPopupOrderCur += kOrderStep;
    a_pPopup->SetPopupOrder(m_nPopupOrderCur);
    if (IsSubPopup(a_pPopup)) return;

    for (HPopup* popup : std::vector(Popups())) popup->SetActiveIncludeChildren(false);
    SetInput(TopOf(Views()), false);
    a_pPopup->SetActiveIncludeChildren(true);
    a_pPopup->SetVisible(true);
    m_ltPopups.insert(m_ltPopups.begin(), a_pPopup);
    OnPopupVisible(a_pPopup);
    // The hook above may have popped the popup again, and then no dimming layer must appear.
    if (!Popups().empty()) ShowPopupBG(false);
}

void HSuperView::PopPopup(bool a_bDestroy) {
    // With no popup left this still hides the dimming layer and gives the top view its input back.
    Popups().empty() ? FollowPopupStack() : PopPopup(TopOf(Popups()), a_bDestroy);
}

void HSuperView::PopPopup(HPopup* a_pPopup, bool a_bDestroy) {
    if (!a_pPopup) return;
    std::erase(m_ltPopups, a_pPopup);
    a_pPopup->SetVisible(false);
    OnPopupInvisible(a_pPopup);
    Discard(*a_pPopup, a_bDestroy);
    FollowPopupStack();
}

void HSuperView::PopPopupAll(bool a_bDestroy) {
    // The top is read anew in each round because the hook may push or pop. The entry leaves the
    // stack before the hook, or the loop would meet it again. Popups further down get no input on
    // the way, unlike with repeated PopPopup calls.
    while (HPopup* popup = TopOf(Popups())) {
        std::erase(m_ltPopups, popup);
        popup->SetVisible(false);
        OnPopupInvisible(popup);
        if (a_bDestroy) popup->Destroy();
    }
    SetInput(TopOf(Views()), true);
    OnCleanMemory();
}

void HSuperView::PopAll(bool a_bDestroy) {
    PopPopupAll(a_bDestroy);
    PopViewAll(a_bDestroy);
}

void HSuperView::Discard(HView& a_view, bool a_bDestroy) {
    if (!a_bDestroy) return;
    a_view.Destroy();
    OnCleanMemory();
}

void HSuperView::ShowTopView() {
    // GetCurView also makes the view visible, which wakes a covered one before it gets input.
    HView* view = GetCurView();
    if (!view) return;
    view->SetActiveIncludeChildren(Popups().empty());
    OnViewChanged(view);
}

void HSuperView::FollowPopupStack() {
    if (HPopup* top = TopOf(Popups())) {
        // The layer moves down with the stack: when the popup at 10010 goes and 10005 is on top,
        // it drops to 10004.
        if (UIPopupBG::current) UIPopupBG::current->SetPopupOrder(top->PopupOrder() - 1);
        top->SetActiveIncludeChildren(true);
    } else {
        HidePopupBG();
        ShowTopView();
    }
}

Ref<HView> HSuperView::GetCurView() {
    return Shown(TopOf(Views()));
}

Ref<HPopup> HSuperView::GetCurPopup() {
    return Shown(TopOf(Popups()));
}

const std::vector<Ref<HView>>& HSuperView::Views() {
    return Pruned(m_ltViews);
}

const std::vector<Ref<HPopup>>& HSuperView::Popups() {
    return Pruned(m_ltPopups);
}

bool HSuperView::IsSubView(const HView* a_pView) {
    return std::ranges::count(Views(), a_pView, &Ref<HView>::Get) > 0;
}

bool HSuperView::IsSubPopup(const HView* a_pView) {
    return std::ranges::count(Popups(), a_pView, &Ref<HPopup>::Get) > 0;
}

void HSuperView::SetActive(bool a_bActive) {
    m_bActive = a_bActive;
    HView* view = GetCurView();
    HPopup* popup = GetCurPopup();
    // Switching on gives input to the popup alone if there is one; switching off takes it from
    // both.
    if (!a_bActive || !popup) SetInput(view, a_bActive);
    SetInput(popup, a_bActive);
}

void HSuperView::ShowPopupBG(bool a_bTopLayer) {
    if (!UIPopupBG::current) PopupBG.Instantiate();
    // Counts from the order given last, not from the top popup's. After 10010 this is 10011, over
    // the popup, or 10009, just under it.
    UIPopupBG::current->SetPopupOrder(m_nPopupOrderCur + (a_bTopLayer ? 1 : -1));
    UIPopupBG::current->GetNode().SetActive(true);
}

void HSuperView::HidePopupBG() {
    if (UIPopupBG::current) UIPopupBG::current->GetNode().SetActive(false);
}

void HSuperView::ShowPopupLoading(bool a_bAllowBackBtn) {
    // Popped first, since PushPopup would not move a dialog that is still on the stack to its top.
    HidePopupLoading();
    if (!UIPopupLoading::current) PopupLoading.Instantiate();
    UIPopupLoading::current->AllowBackBtn = a_bAllowBackBtn;
    PushPopup(UIPopupLoading::current);
}

void HSuperView::HidePopupLoading() {
    // Not destroyed, so the next call can use the same dialog. Before the first one exists the
    // pointer is null and PopPopup returns at once.
    PopPopup(UIPopupLoading::current, false);
}

void HSuperView::PushPopupAlert(std::string a_strMessage, DialogCallback a_cb, std::string a_strTextOK,
                                std::string a_strTextCancel, std::any a_objArg) {
    const auto alert = m_objViewPopupAlert.Instantiate<UIPopupAlert>();
    alert->AlertMessage = std::move(a_strMessage);
    alert->Callback = std::move(a_cb);
    alert->ButtonTextOK = std::move(a_strTextOK);
    alert->ButtonTextCancel = std::move(a_strTextCancel);
    alert->ObjArg = std::move(a_objArg);
    // Pushed only after its fields are filled, because the push runs the visibility hooks. The
    // other stock dialogs keep the same order.
    PushPopup(alert);
}

void HSuperView::PushPopupInputText(std::string a_strMessage, CallbackFuncInputText a_cb, std::string a_strTextOK,
                                    std::string a_strTextCancel) {
    const auto input = m_objViewPopupInputText.Instantiate<UIPopupInputText>();
    input->AlertMessage = std::move(a_strMessage);
    input->Callback = std::move(a_cb);
    input->ButtonTextOK = std::move(a_strTextOK);
    input->ButtonTextCancel = std::move(a_strTextCancel);
    PushPopup(input);
}

void HSuperView::PushPopupPicker(std::string a_strMessage, PickerItems a_ltPickerItems, bool a_bAllowMultiSelect,
                                 CallbackFuncPicker a_cb) {
    const auto picker = m_objPopupPicker.Instantiate<UIPopupPicker>();
    picker->AlertMessage = std::move(a_strMessage);
    picker->Callback = std::move(a_cb);
    picker->ltPickerItems = std::move(a_ltPickerItems);
    picker->AllowMultiSelect = a_bAllowMultiSelect;
    PushPopup(picker);
}

void HSuperView::PushPopupDatePicker(DateTime a_dateTimeSelected, CallbackFuncDatePicker a_cb) {
    const auto picker = m_objPopupDatePicker.Instantiate<UIPopupDatePicker>();
    picker->SelectedDateTime = a_dateTimeSelected;
    picker->Callback = std::move(a_cb);
    PushPopup(picker);
}

}  // namespace seoga
