/*
 * Gets a user logged in and picks the screen that follows. The stored user and the three buttons
 * all end in OnLoginResult, which asks the server for the game data; its answer, good or bad,
 * starts MoveOnWithContent, which waits for the content catalogue and opens the update or the main
 * screen.
 */
#include "screens/start/UILogin.h"

#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "app/GoogleAccount.h"
#include "core/HProcManager.h"
#include "core/HUtil.h"
#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "data/sound/SoundManager.h"
#include "engine/templates/Describe.h"

namespace seoga {
namespace {

/// The time that the sign-out gets before the account chooser opens.
constexpr float kSignOutSeconds = 1;

}  // namespace

DESCRIBE(UILogin, HView) {
    FIELD(GuestLoginBtn);
    HANDLER(OnBtnLoginGoogle);
    HANDLER(OnBtnLoginGuest);
    HANDLER(OnBtnLoginFacebook);
}

Routine UILogin::Begin() {
    const AppData& appData = GetAppData();
    const bool allowsGuests = appData.appValue.bAllowGuestLogin;
    co_await AppManager::current->CheckPermissions();
    // The versions can show the button too: with guests disallowed, 1.2 against a latest 1.3 still
    // shows it, while 1.3 against 1.3 hides it.
    GuestLoginBtn->SetActive(allowsGuests || appData.appValue.fAppVer() < appData.appValue.fAppVerLatest());

    // A number above 0 is a stored user. Without a connection he counts as logged in at once; with
    // no stored user neither branch runs, and the screen waits for a button.
    if (appData.user.nUserNo > 0 && HUtil::IsConnectedInternet())
        AppManager::current->TryAutoLogin(Guard(this, &UILogin::OnLoginResult));
    else if (appData.user.nUserNo > 0)
        OnLoginResult(true);
    SoundManager::current->PlayMainBGM();
}

void UILogin::OnBtnLoginGoogle() {
    Dialogs::ShowLoading();
    GoogleAccount::current().SignOut();
    const auto signIn = [this] {
        Dialogs::HideLoading();
        AppManager::current->TryGoogleLogin(Guard(this, &UILogin::OnLoginResult));
    };
    // The loading sign stays up for this second, and signIn takes it down just before the login
    // begins.
    HProcManager::RunTimer(Guard(this, signIn), kSignOutSeconds);
}

void UILogin::OnBtnLoginGuest() {
    Dialogs::ConfirmKey("LOGIN_GUEST_MESSAGE", Guard(this, [this] {
                            AppManager::current->TryGuestLogin(Guard(this, &UILogin::OnLoginResult));
                        }));
}

void UILogin::OnBtnLoginFacebook() {
    AppManager::current->TryFacebookLogin(Guard(this, &UILogin::OnLoginResult));
}

void UILogin::OnLoginResult(bool a_bSuccess) {
    // A failure leaves this screen as it is, so the buttons can be tried again.
    if (!a_bSuccess) return Dialogs::AlertKey("LOGIN_FAILED");
    Dialogs::ShowLoading();
    GetAppData().server.GetGameData(GetAppData().user.nUserNo, Guard(this, &UILogin::OnGetGameDataResponse));
}

void UILogin::OnGetGameDataResponse(int, const std::string&) {
    // Whatever the result: without the server's copy, the slot on the device serves.
    StartRoutine(MoveOnWithContent());
}

Routine UILogin::MoveOnWithContent() {
    ResManager& content = ResManager::shared();
    // The logo screen does not wait for the catalogue it starts, so the result may still be open
    // here. A failure is a result too and ends the wait.
    co_await Until([&] { return content.InitResult().has_value(); });
    Dialogs::HideLoading();
    // A catalogue that failed has put up its own alert, which ends the app.
    if (content.IsReady()) MoveOn(content.NeedFileDownload() ? &Navigator::PushUpdateView : &Navigator::PushMainView);
}

void UILogin::OnDownloadPopupResult(int) {
    MoveOn(&Navigator::PushUpdateView);
}

}  // namespace seoga
