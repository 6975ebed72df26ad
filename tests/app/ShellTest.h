#pragma once

#include <future>

#include "app/AppManager.h"
#include "app/AppScreens.h"
#include "data/DataManager.h"
#include "journeys/AppTest.h"
#include "ui/HSuperView.h"

namespace seoga {

/// A navigation root without screens, which counts what the controller asks of it.
class BareRoot : public HSuperView, public AppScreens {
public:
    static inline Current<BareRoot> current;

    void OnPause() override {}
    void OnResume() override { ++nResumes; }
    void PushBuyConfirmPopup(std::string a_strMessage, DialogCallback a_cb, std::any a_objArg) override;
    void PushBuyGoldPopup() override { ++nGoldShops; }
    void UpdateMainView() override {}
    void UpdateBuyGoldView() override { ++nGoldShopRedraws; }

    int nResumes = 0;
    int nGoldShops = 0;
    int nGoldShopRedraws = 0;
};

/// The app with a BareRoot in place of its screens.
class ShellTest : public AppTest {
protected:
    using Answers = std::vector<std::pair<int, std::string>>;

    ~ShellTest() override { Release(); }
    void BeforeStartScene() override;

    /// Starts, or starts again, and waits for the root.
    void Launch();
    /// Launch, and a guest's login.
    void LogIn();
    /// Long enough for any answer, and for a step of the reward queue.
    void Settle() { m_driver.Wait(0.6f); }

    /// Runs the step, and keeps the request of that function that it leads to waiting in the service until Release.
    void Hold(std::string a_strFunction, const std::function<void()>& a_send);
    void Release();

    static AppManager& App() { return *AppManager::current; }
    static UserData& User() { return GetAppData().user; }
    static std::vector<std::string> Popups() { return Application::PopupNames(); }
    static AppManager::CallbackFuncResponse Into(Answers& a_answers);
    static auto HasResult(int a_nResult) { return testing::ElementsAre(testing::Key(a_nResult)); }
    /// The methods that the Android layer has been called with.
    std::vector<std::string> AndroidCalls() const;

private:
    std::optional<std::promise<void>> m_release;
};

}  // namespace seoga
