/*
 * Starts the app with a bare root instead of its screens and gives the tests their login, recorded
 * answers and a way to hold back one request. Hold and Release belong together: between them the
 * service waits and the driver does not.
 */
#include "app/ShellTest.h"

#include "engine/templates/Describe.h"
#include "ui/dialogs/UIPopupAlert.h"

namespace seoga {

DESCRIBE(BareRoot, HSuperView) {}

void BareRoot::PushBuyConfirmPopup(std::string a_strMessage, DialogCallback a_cb, std::any a_objArg) {
    const auto popup = Template("dialogs/BuyConfirm").Instantiate<UIPopupBuyConfirm>();
    popup->AlertMessage = std::move(a_strMessage);
    popup->Callback = std::move(a_cb);
    popup->ObjArg = std::move(a_objArg);
    PushPopup(popup);
}

void ShellTest::BeforeStartScene() {
    Template::Define("SuperView", R"(<BareRoot name="SuperView" style="stockDialogs"/>)");
}

void ShellTest::Launch() {
    Restart();
    m_driver.Until([] { return BareRoot::current != nullptr; }, "the root");
    Settle();
}

void ShellTest::LogIn() {
    Launch();
    App().TryGuestLogin([](bool a_bSuccess) { EXPECT_TRUE(a_bSuccess); });
    m_driver.Until([] { return User().bLogin; }, "the login");
}

void ShellTest::Hold(std::string a_strFunction, const std::function<void()>& a_send) {
    // Shared so that the lambda can copy it; a plain future can only be moved.
    const auto released = m_release.emplace().get_future().share();
    const auto arrived = std::make_shared<std::atomic<bool>>(false);
    m_pService->SetFilter([=](const LocalService::Request& a_request, const LocalService::Handler& a_service) {
        // The exchange lets the first matching request wait and every later one pass.
        if (LocalService::FunctionOf(a_request) == a_strFunction && !arrived->exchange(true)) released.wait();
        return a_service(a_request);
    });
    // The held request is unfinished work, which the driver would otherwise wait for.
    m_driver.bWaitsForWork = false;
    a_send();
    m_driver.Until([&] { return arrived->load(); }, "the request");
}

void ShellTest::Release() {
    // Destroying the promise unset makes the future ready, so wait returns; with nothing held this
    // does nothing.
    m_release.reset();
    m_driver.bWaitsForWork = true;
}

AppManager::CallbackFuncResponse ShellTest::Into(Answers& a_answers) {
    return
        [&a_answers](int a_nResult, const std::string& a_strAnswer) { a_answers.emplace_back(a_nResult, a_strAnswer); };
}

std::vector<std::string> ShellTest::AndroidCalls() const {
    std::vector<std::string> methods;
    for (const AndroidStandIn::Call& call : GetStandIns().android->ltCalls) methods.push_back(call.strMethod);
    return methods;
}

}  // namespace seoga
