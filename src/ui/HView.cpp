#include "ui/HView.h"

#include "data/DataManager.h"
#include "data/sound/SoundManager.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "ui/HSuperView.h"

namespace seoga {

DESCRIBE(HView, Component) {
    FIELD(ACTIVE_INCLUDE_UGUI);
    FIELD(Params);
}

DESCRIBE(HPopup, HView) {
    HANDLER(Close);
}

void HView::OnCreate() {
    InitCanvas();
    OnViewCreate();
}

void HView::InitCanvas() {
    m_canvas = GetNode().GetComponentsInChildren<Canvas>();
    for (Button* button : GetNode().GetComponentsInChildren<Button>(Include::Inactive)) {
        // Not guarded: a button that closes its view still sounds, and no button outlives its view.
        button->onClick.AddListener([view = Ref(this), button] { view->OnButtonSound(button); });
    }
}

void HView::SetVisible(bool a_bVisible) {
    if (IsDestroyed()) return;
    if (GetNode().IsActive() == a_bVisible) {
        // A covered view taken off the stack will not show again as it was.
        if (!a_bVisible) GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(a_bVisible);
    GetNode().IsActive() ? OnViewVisible() : OnViewInvisible();
}

void HView::Cover() {
    if (IsDestroyed() || !GetNode().IsActive()) return;
    GetNode().Pause();
    OnViewInvisible();
}

void HView::SetActiveIncludeChildren(bool a_bActive, bool a_bForce) {
    if (m_bIsActive == a_bActive && !a_bForce) return;
    m_bIsActive = a_bActive;
    if (ACTIVE_INCLUDE_UGUI) {
        // Hidden ones too, or a button that was hidden while a popup was open would stay dead.
        for (const auto& button : GetNode().GetComponentsInChildren<Button>(Include::Inactive))
            button->SetEnabled(a_bActive);
        for (const auto& list : GetNode().GetComponentsInChildren<ScrollView>(Include::Inactive))
            list->SetEnabled(a_bActive);
    }
    a_bActive ? OnViewActive() : OnViewInactive();
}

void HView::OnButtonSound(Button*) {
    if (SoundManager::current) SoundManager::current->PlayEffect(DataManager::GetDefaultButtonSound());
}

void HPopup::SetPopupOrder(int a_nOrder) {
    for (const Ref<Canvas>& canvas : m_canvas) {
        if (!canvas) continue;
        m_nPopupOrder = a_nOrder;
        canvas->SetSortingLayer(SortingLayer::PopupUI);
        canvas->SetSortingOrder(a_nOrder);
    }
}

void HPopup::Close() {
    HSuperView::shared().PopPopup(this, true);
}

}  // namespace seoga
