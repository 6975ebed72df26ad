/*
 * Runs the whole app for a test against a local service that is up before the first run and
 * outlives each one. Start builds a run and Stop ends it, handing the virtual time reached to the
 * next. The other helpers drive the screens through m_driver, waiting for a state before they act
 * on it, and throw DriveError when a step cannot be done. The log is judged in the destructor,
 * after the last run has ended.
 */
#include "journeys/AppTest.h"

#include <sstream>

#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "platform/Clock.h"
#include "support/EngineTest.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

constexpr DateTime kFirstStart{2025, 3, 5, 10};
constexpr int kSecondsPerDay = 24 * 60 * 60;
/// What the log says when a screen or a sheet names a picture, a sound or a text that the content lacks.
constexpr std::string_view kMissing[] = {"텍스쳐가 없다", "오디오클립이 없다",
                                         "텍스트가 없다", "GetAssetBundleAsync Failed",
                                         "gave no clip",  "The string table has no"};

}  // namespace

// Nothing of the app exists yet. The service comes first because its address has to be in
// m_options before Start builds a run from them.
AppTest::AppTest() {
    m_options.dataFolder = m_folder / "data";
    m_platformOptions.lStartTime = kFirstStart.ToUnixTime();
    m_pService = LocalService::Start({m_options.ServiceFolder(), m_options.contentFolder});
    if (!m_pService) throw std::runtime_error("the local service does not start");
    m_options.strServer = m_pService->Address();

    m_driver.cbReadStacks = [] { return Driver::Stacks{Application::ViewNames(), Application::PopupNames()}; };
    m_driver.cbRestart = [this] { Restart(); };
}

// The order matters: the dump describes the screens and needs the app still running, while the log
// is read after Stop so that errors written during shutdown count as well. m_bMayLackContent
// waives just the missing content; errors fail the test regardless.
AppTest::~AppTest() {
    if (m_app && HasFailure()) std::cout << m_driver.Dump();
    Stop();
    EXPECT_THAT(m_log.Lines(Log::Level::Error), testing::IsEmpty());
    if (m_bMayLackContent) return;
    std::vector<std::string> missing;
    for (const std::string& line : m_log.Lines(Log::Level::Warning))
        if (std::ranges::any_of(kMissing, [&](std::string_view a_what) { return line.find(a_what) != line.npos; }))
            missing.push_back(line);
    EXPECT_THAT(missing, testing::IsEmpty()) << "every picture, sound and text that the app names exists";
}

void AppTest::Start() {
    m_app.emplace(m_options, m_platformOptions);
    BeforeStartScene();
    m_app->Start();
}

void AppTest::Stop() {
    // Read before the app goes, so the next Start continues from this moment. Without a run the
    // start time stays as it is, and a second Stop changes nothing.
    if (m_app) m_platformOptions.lStartTime = Clock::UnixTime();
    m_app.reset();
}

void AppTest::Restart() {
    Stop();
    Start();
}

// During a run the virtual clock itself jumps; between runs the stored start time moves instead,
// and the next Start picks it up. SkipDays(1) adds 86400 seconds either way.
void AppTest::SkipDays(int a_nDays) {
    if (m_app)
        Clock::Advance(a_nDays * kSecondsPerDay);
    else
        *m_platformOptions.lStartTime += std::int64_t{a_nDays} * kSecondsPerDay;
}

bool AppTest::InUse(std::string_view a_strName) {
    // A picture that nothing holds is decoded here and let go of at once.
    const std::weak_ptr<const Sprite> picture = ResManager::shared().GetAssetbundleSprite(a_strName);
    return !picture.expired();
}

// Needs a data folder without a login, as UILogin would otherwise not come up.
void AppTest::StartAsGuest() {
    Start();
    m_driver.Until("UILogin");
    m_driver.Wait(1);
    TapWhenReady("OnBtnLoginGuest");
    m_driver.Until("UIPopupAlert");
    TapWhenReady("확인");
    ReachMain();
}

void AppTest::RestartToMain() {
    Restart();
    ReachMain();
}

void AppTest::ReachMain() {
    m_driver.CloseThePopupsOver("UIMain");
}

// Undoes one thing at a time and looks again, with half a second between for closing and for
// popups that open late. Twelve rounds, six seconds of waiting, are the limit.
void AppTest::BackToTheLobby() {
    for (int i = 0; i < 12; ++i) {
        m_driver.Wait(0.5f);
        if (HSuperView::shared().GetPopupCount() == 0 && m_driver.IsOnTop("UILobby")) return;
        // The hero screen has no back key, only its button.
        if (HSuperView::shared().GetPopupCount() == 0 && m_driver.CanTap("OnbackBtn"))
            m_driver.Tap("OnbackBtn");
        else
            m_driver.Back();
    }
    throw DriveError("the lobby does not come back");
}

void AppTest::TapWhenReady(std::string_view a_strName, int a_nNumber) {
    m_driver.TapWhenReady(a_strName, a_nNumber);
}

void AppTest::AnswerAlert(std::string_view a_strText, std::string_view a_strButton) {
    m_driver.Until([&] { return m_driver.IsOnTop("UIPopupAlert") && m_driver.Sees(a_strText); }, a_strText);
    // Held so that the wait below follows this very alert: another one opening in its place does
    // not count as the first still being open. The wait also ends if the button quits the app.
    const Ref<HPopup> alert = HSuperView::shared().Popups().front();
    TapWhenReady(a_strButton);
    m_driver.Until([&] { return !alert || HasQuit(); }, "the alert to close");
}

void AppTest::AnswerAlertKey(std::string_view a_strKey, std::string_view a_strButton) {
    const std::string text = Language::GetString(a_strKey);
    // Fails with the key's name instead of going on to wait for an empty text.
    if (text.empty()) throw DriveError(fmt::format("the string table lacks {}", a_strKey));
    AnswerAlert(text, a_strButton);
}

void AppTest::RunScript(const std::string& a_strScript) {
    std::istringstream script(a_strScript);
    if (!m_driver.RunScript(script, std::cout)) throw DriveError("the script failed");
}

void AppTest::Shot(const std::string& a_strName) {
    KeepShot(m_driver, a_strName);
}

void AppTest::AnswerWith(std::string a_strFunction, std::string a_strAnswer) {
    // Captures by value, since the filter is called long after this method has returned. A
    // matching request never reaches the service, so its books stay unchanged; the rest pass
    // through.
    m_pService->SetFilter([=](const LocalService::Request& a_request, const LocalService::Handler& a_service) {
        if (LocalService::FunctionOf(a_request) != a_strFunction) return a_service(a_request);
        return LocalService::Reply{.strBody = a_strAnswer};
    });
}

// The user must be logged in, as the number comes from the app's data. The books change at once,
// but the app's copy follows with the answer to UpdateUserInfo, so the wait is for both amounts.
void AppTest::SetBalance(int a_nGold, int a_nPirra) {
    AppData& data = GetAppData();
    m_pService->SetBalance(data.user.nUserNo, a_nGold, a_nPirra);
    data.server.UpdateUserInfo();
    m_driver.Until([&] { return data.user.nUserGold == a_nGold && data.user.nUserPirra == a_nPirra; }, "the balance");
}

}  // namespace seoga
