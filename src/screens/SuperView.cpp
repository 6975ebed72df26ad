/*
 * Drives the navigation root. Each update spawns the tap particles, then settles whether the root
 * is active, and only then looks at the back key, which goes to the top popup, the quit question
 * or the top view, in that order. Changes of the stacks end in OnCheckBanner, which decides about
 * the banner from the current view, the popup count and the user's data.
 */
#include "screens/SuperView.h"

#include <limits>

#include "app/AdManager.h"
#include "app/NativeManager.h"
#include "core/HUtil.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "novel/reader/TqUIGame.h"
#include "platform/Log.h"
#include "screens/main/UIMain.h"

namespace seoga {
namespace {

constexpr double kBackKeyDebounce = 0.2;

}  // namespace

void SuperView::StartFirstView() {
    PopViewAll(true);
    PushLogoView();
}

void SuperView::PopToLoginView() {
    PopAll(true);
    HidePopupLoading();
    HidePopupBG();
    PushLoginView();
}

void SuperView::OnResume() {
    if (const Ref<HView> view = GetCurView()) view->RefreshButtons();
}

void SuperView::OnQuitPopupResult(int a_nResult) {
    if (a_nResult == DialogButton::kOK) NativeManager::CallBackButtonInMain();
}

void SuperView::CheckResolution() {
    const int width = int(Camera::ScreenSize().x);
    Engine::shared().GetWindow().Resize(width, width * Engine::kDesignHeight / Engine::kDesignWidth);
}

void SuperView::OnUpdate() {
    // A root on its way out, beside the one that replaces it, takes no input.
    if (current != this) return;
    // Comes before the check for a movie ad, so taps leave particles even while the back key is
    // blocked.
    SpawnTouchParticles();

    const bool takesInput = !IsShowOtherPopup();
    if (IsActive() != takesInput) SetActive(takesInput);
    // Ignored presses do not restart the wait: after one taken at 10.0, a press at 10.1 is dropped
    // and one at 10.25 is taken.
    if (takesInput && Input::BackPressed() && Time::RealNow() - m_dLastEscapedTime > kBackKeyDebounce) {
        m_dLastEscapedTime = Time::RealNow();
        OnBackKey();
    }
}

void SuperView::SpawnTouchParticles() {
    for (const Input::Touch& touch : Input::Touches())
        if (touch.phase == Input::Touch::Phase::Began) OnTouchParticle(Camera::ScreenToWorld(touch.vtPosition));
    // The pointer counts only while there are no touches, so a tap that is reported both ways
    // makes one particle.
    if (Input::Touches().empty() && Input::PointerPressed())
        OnTouchParticle(Camera::ScreenToWorld(Input::PointerPosition()));
}

void SuperView::OnTouchParticle(Vec2 a_vtPos) {
    if (!m_objTouchParticle) return;
    const Ref<Node> particle = m_objTouchParticle.Instantiate(m_tranTouchParticleParent);
    particle->SetWorldPosition(a_vtPos);
    // The highest order in the popup layer keeps the particle above the popups. Inactive systems
    // are included, so that one switched on later is sorted too.
    for (const auto& system : particle->GetComponentsInChildren<ParticleSystem>(Include::Inactive))
        system->SetSorting(SortingLayer::PopupUI, std::numeric_limits<int>::max());
}

bool SuperView::IsShowOtherPopup() const {
    return AdManager::current && AdManager::current->isShowingMovieAd();
}

void SuperView::OnBackKey() {
    if (const Ref<HPopup> popup = GetCurPopup()) {
        // OnBtnEscape tells whether the popup may be closed. If it refuses, the key is still used
        // up and does not reach the view below.
        if (popup->OnBtnEscape()) PopPopup(popup, true);
    } else if (GetViewCount() < 2) {
        // The last view is never popped by the key; the user is asked about quitting instead. The
        // QAD popup needs both the setting and a connection, else the plain one opens.
        GetAppData().appValue.bUseQuitPopup&& HUtil::IsConnectedInternet() ? PushQADPopup() : PushQuitPopup();
    } else if (const Ref<HView> view = GetCurView(); view->OnBtnEscape()) {
        PopView(view, true);
    }
}

void SuperView::OnCheckBanner() {
    const HView* view = GetCurView();
    if (!view || !AdManager::current) return;
    Log::Info("Cur View = {}", view->GetNode().Name());

    // Just these two screens leave room for a banner, and a single open popup is enough to hide
    // it.
    const bool hasRoom = view == UIMain::current || view == TqUIGame::current;
    if (hasRoom && GetPopupCount() == 0 && !GetAppData().user.bBannerOff)
        AdManager::current->ShowBanner();
    else
        AdManager::current->HideBanner();
}

}  // namespace seoga
