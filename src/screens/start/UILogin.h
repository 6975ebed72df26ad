#pragma once

#include "screens/start/StartView.h"

namespace seoga {

/// Logs the stored user in, or waits for a button; then fetches the save slot and opens the update or the main screen.
class UILogin : public StartView {
public:
    static inline Current<UILogin> current;

    void OnLoginResult(bool a_bSuccess);
    void OnDownloadPopupResult(int a_nResult);

private:
    friend Description<UILogin>;

    void OnStart() override { StartRoutine(Begin()); }
    Routine Begin();
    void OnBtnLoginGoogle();
    void OnBtnLoginGuest();
    void OnBtnLoginFacebook();
    void OnGetGameDataResponse(int a_nRcode, const std::string& a_strResponse);
    Routine MoveOnWithContent();

    Ref<Node> GuestLoginBtn;
};

}  // namespace seoga
