#pragma once

#include <gmock/gmock.h>

#include "desktop/Application.h"
#include "drive/Driver.h"
#include "service/LocalService.h"
#include "support/LogRecorder.h"
#include "support/TempFolder.h"

namespace seoga {

/// The whole app without a display, on the virtual clock, against the local service and the build's packed sample.
/// The service runs from the outset, the app from Start. The test fails if an error is still in the log at its end,
/// or a line that says a picture, a sound or a text is missing, unless m_bMayLackContent is set.
class AppTest : public testing::Test {
protected:
    /// The first user to log in.
    static constexpr int kUserNo = 1;

    AppTest();
    ~AppTest() override;

    /// Begins a run with m_options as they are now. No frame has run yet.
    void Start();
    /// Ends the run. The data folder, the service and the calendar go on.
    void Stop();
    void Restart();
    /// Moves the calendar on, during a run or between two.
    void SkipDays(int a_nDays);

    /// A first start, up to the main screen with nothing over it.
    void StartAsGuest();
    /// A later start, which logs in by itself, up to the same point.
    void RestartToMain();
    /// Waits for the main screen and closes what comes up over it by itself.
    void ReachMain();
    /// Closes what a scene's end or the lobby's entrance opens over the lobby, until the lobby is on top.
    void BackToTheLobby();

    /// Waits until the control can be tapped and its popup has finished opening, and taps it.
    void TapWhenReady(std::string_view a_strName, int a_nNumber = 1);
    /// Waits for an alert that shows the text, taps its button and waits until it has closed.
    void AnswerAlert(std::string_view a_strText, std::string_view a_strButton = "확인");
    /// The same for the alert of a key of the string table, whose text has no placeholder.
    void AnswerAlertKey(std::string_view a_strKey, std::string_view a_strButton = "확인");
    /// Driver lines, one to a line of the text.
    void RunScript(const std::string& a_strScript);
    /// Writes the screen to $SEOGA_SHOTS/<name>.png, when that variable is set.
    void Shot(const std::string& a_strName);

    /// Makes the service answer that function so from now on, in place of any earlier filter.
    void AnswerWith(std::string a_strFunction, std::string a_strAnswer);
    /// Sets the user's money in the service's books, and has the running app fetch it.
    void SetBalance(int a_nGold, int a_nPirra = 0);
    LocalService::User ServerUser(int a_nUserNo = kUserNo) const { return m_pService->FindUser(a_nUserNo).value(); }
    /// Whether something holds that picture of the bundles decoded: the cache, a screen, or a decode ahead.
    static bool InUse(std::string_view a_strName);

    /// This run's. Their panels' buttons are StandInAccept, StandInOther and StandInCancel.
    const StandIns& GetStandIns() const { return m_app.value().GetStandIns(); }
    bool HasQuit() const { return Engine::shared().IsQuitting(); }

    /// The run stands, with its stand-ins, and the start scene is next.
    virtual void BeforeStartScene() {}

    TempFolder m_folder;
    LogRecorder m_log;
    /// For a test that takes content away on purpose.
    bool m_bMayLackContent = false;
    AppOptions m_options = AppOptions::Defaults();
    /// The calendar starts at ten in the morning, so that no test crosses midnight by chance.
    PlatformOptions m_platformOptions = PlatformOptions::Headless({});
    std::unique_ptr<LocalService> m_pService;
    Driver m_driver;

private:
    std::optional<Application> m_app;
};

}  // namespace seoga
