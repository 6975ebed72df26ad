#pragma once

#include "engine/templates/Template.h"
#include "ui/DialogTypes.h"
#include "ui/HView.h"

namespace seoga {

/// The view stack, of which only the top shows, and the popup stack, of which only the top takes input; with the
/// dimming layer, the loading dialog and the stock dialogs. Null arguments are ignored. Main thread only.
class HSuperView : public HView {
public:
    /// The one controller of the run, whatever its class. Find gives null before it exists; shared throws.
    static HSuperView* Find() { return m_instance; }
    static HSuperView& shared() { return *m_instance; }

    /// Covers the views below it (HView::Cover), which go on when they show again.
    void PushView(HView* a_pView);
    void PopView(bool a_bDestroy);
    /// Hides it, and destroys it, also when it is not on the stack.
    void PopView(HView* a_pView, bool a_bDestroy);
    void PopViewAll(bool a_bDestroy);

    void PushPopup(HPopup* a_pPopup);
    void PopPopup(bool a_bDestroy);
    void PopPopup(HPopup* a_pPopup, bool a_bDestroy);
    /// Leaves the dimming layer as it is.
    void PopPopupAll(bool a_bDestroy);
    void PopAll(bool a_bDestroy);

    /// These two switch on what they return.
    Ref<HView> GetCurView();
    Ref<HPopup> GetCurPopup();
    /// The top first.
    const std::vector<Ref<HView>>& Views();
    const std::vector<Ref<HPopup>>& Popups();
    int GetViewCount() { return int(Views().size()); }
    int GetPopupCount() { return int(Popups().size()); }
    bool IsSubView(const HView* a_pView);
    bool IsSubPopup(const HView* a_pView);

    /// Makes whatever is on top take or lose input.
    void SetActive(bool a_bActive);
    bool IsActive() const { return m_bActive; }

    void ShowPopupBG(bool a_bTopLayer);
    void HidePopupBG();
    void ShowPopupLoading(bool a_bAllowBackBtn = true);
    void HidePopupLoading();

    /// An empty cancel text gives the form with one button.
    void PushPopupAlert(std::string a_strMessage, DialogCallback a_cb = nullptr, std::string a_strTextOK = kCaptionOK,
                        std::string a_strTextCancel = "", std::any a_objArg = {});
    void PushPopupInputText(std::string a_strMessage, CallbackFuncInputText a_cb, std::string a_strTextOK,
                            std::string a_strTextCancel);
    void PushPopupPicker(std::string a_strMessage, PickerItems a_ltPickerItems, bool a_bAllowMultiSelect,
                         CallbackFuncPicker a_cb);
    void PushPopupDatePicker(DateTime a_dateTimeSelected, CallbackFuncDatePicker a_cb);

protected:
    virtual void OnCleanMemory() {}
    virtual void OnViewChanged(HView*) {}
    virtual void OnPopupVisible(HPopup* a_pPopup) { a_pPopup->OnViewVisible(); }
    virtual void OnPopupInvisible(HPopup* a_pPopup) { a_pPopup->OnViewInvisible(); }

private:
    friend Description<HSuperView>;

    void OnAttach() override { m_instance.Set(this); }
    void Discard(HView& a_view, bool a_bDestroy);
    void ShowTopView();
    void FollowPopupStack();

    static inline Current<HSuperView> m_instance;

    std::vector<Ref<HView>> m_ltViews;
    std::vector<Ref<HPopup>> m_ltPopups;
    int m_nPopupOrderCur = HPopup::kFirstOrder;
    bool m_bActive = true;

    Template PopupBG;
    Template PopupLoading;
    Template m_objViewPopupAlert;
    Template m_objViewPopupInputText;
    Template m_objPopupPicker;
    Template m_objPopupDatePicker;
};

}  // namespace seoga
