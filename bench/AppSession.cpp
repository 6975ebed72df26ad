/*
 * Drives a headless app through its story game and its novel reader by tapping named controls, and
 * measures how long a tap takes to bring the next line. The constructor starts the local service,
 * then the app that talks to it, and plays up to the main screen. StoryTap and ReaderTap look at
 * the screen anew on each pass and deal with one thing at a time, until a tap on the next button
 * moves the marker they watch. TimedTap measures that tap on the virtual clock, RealTimedTap on
 * the real one. Both read the app through its globals, such as Engine, UIGame::current and
 * TqUIGame::current.
 */
#include "AppSession.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "Finger.h"
#include "data/DataManager.h"
#include "drive/Survey.h"
#include "engine/Engine.h"
#include "novel/TqDataManager.h"
#include "novel/reader/TqUIGame.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "screens/Navigator.h"
#include "story/game/UIGame.h"
#include "story/scene/StoryManager.h"
#include "ui/HSuperView.h"

namespace seoga::bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// A tap waits this long after the last line, as a reader who has read it does.
constexpr float kReadingSeconds = 0.3f;
/// An illustration ignores taps for longer than this.
constexpr float kIllustrationSeconds = 1.6f;
constexpr float kSettleSeconds = 0.5f;
// Bounds a tap on the virtual clock by passes of its frame loop; RealTimedTap is bounded by
// kMostTapSeconds instead.
constexpr int kMostFramesPerTap = 60;
/// A tap in real time gives up when nothing shows within this many seconds.
constexpr double kMostTapSeconds = 1;
/// A finger in real time comes so long after the clock starts to run, and a random part of a frame later.
constexpr double kLeastFingerDelay = 0.02;
// Bounds the loops that play towards a line. A step is one look at the screen, whether it taps
// something or merely runs frames.
constexpr int kMostSteps = 2000;
/// The calendar of the first start, ten in the morning.
constexpr std::int64_t kFirstStart = 1741168800;

double Since(SteadyClock::time_point a_start) {
    return std::chrono::duration<double>(SteadyClock::now() - a_start).count();
}

std::filesystem::path MakeFolder() {
    // mkdtemp fills in the X's in place, so the pattern has to be a writable string, and
    // afterwards it holds the folder's real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "seoga-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

// Takes the first control that answers to the name and has a spot to tap. Without one the result
// is empty, and both timed taps then return a Timed that has not advanced.
std::optional<Vec2> SpotOf(std::string_view a_strControl) {
    for (const SeenControl& control : Survey::Controls())
        if (control.vtSpot && control.AnswersTo(a_strControl)) return control.vtSpot;
    return std::nullopt;
}

// The kernel writes such a field as a name, blanks, a number and "kB". stod skips the blanks and
// stops at the unit, so "VmRSS:   204800 kB" gives 204800 / 1024 = 200 MiB. A field that is not
// found gives 0.
double StatusMib(std::string_view a_strField) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(a_strField)) return std::stod(line.substr(a_strField.size())) / 1024;
    return 0;
}

// The marker for taps in the reader. It comes from the app's data and not from the view, so it can
// still be read after the view has closed.
int ReaderStep() {
    return TqDataManager::shared().appData.game.nStoryStep;
}

}  // namespace

double ResidentMib() {
    return StatusMib("VmRSS:");
}

double PeakResidentMib() {
    return StatusMib("VmHWM:");
}

void ResetPeakResident() {
    constexpr std::string_view kResetPeak = "5";
    std::ofstream("/proc/self/clear_refs") << kResetPeak;
}

// The order matters: the service has to run first because its address goes into the options, and
// the app is built from those options. The folder is new for each session, so the guest login and
// its alert come up every time and can be tapped through without a check.
AppSession::AppSession() : m_folder(MakeFolder()) {
    Log::SetConsoleLevel(Log::Level::Error);
    AppOptions options = AppOptions::Defaults();
    options.dataFolder = m_folder / "data";
    m_pService = LocalService::Start({options.ServiceFolder(), options.contentFolder});
    if (!m_pService) throw std::runtime_error("the local service does not start");
    options.strServer = m_pService->Address();

    PlatformOptions platform = PlatformOptions::Headless(options.dataFolder);
    platform.lStartTime = kFirstStart;
    m_app.emplace(options, platform);
    m_app->Start();
    // Lets the driver see the names of the open views and popups; it is set before the first Until
    // that names a view.
    m_driver.cbReadStacks = [] { return Driver::Stacks{Application::ViewNames(), Application::PopupNames()}; };

    m_driver.Until("UILogin");
    m_driver.Wait(1);
    m_driver.Until([this] { return m_driver.CanTap("OnBtnLoginGuest"); }, "the guest login");
    m_driver.Tap("OnBtnLoginGuest");
    m_driver.Until("UIPopupAlert");
    m_driver.Wait(kSettleSeconds);
    m_driver.Tap("확인");
    ReachMain();
}

// The resets are explicit because the members would otherwise outlive this body, and the folder
// may go only after the app and the service that work in it. The error code keeps a failed removal
// from throwing out of the destructor.
AppSession::~AppSession() {
    m_app.reset();
    m_pService.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void AppSession::ReachMain() {
    m_driver.CloseThePopupsOver("UIMain");
}

bool AppSession::TapIfThere(std::string_view a_strControl) {
    if (!m_driver.CanTap(a_strControl)) return false;
    m_driver.Tap(a_strControl);
    return true;
}

template <typename Marker>
AppSession::Timed AppSession::TimedTap(std::string_view a_strControl, Marker a_marker) {
    const std::optional<Vec2> spot = SpotOf(a_strControl);
    if (!spot) return {};
    // Read before the press, so that a change brought by the press itself counts as well.
    const auto before = a_marker();
    m_driver.Press(*spot);
    // Taken after the press, so that only frames changed from here on clear the tap of being
    // undrawn.
    const std::uint64_t drawn = Engine::shared().ChangedFrameCount();
    // On the virtual clock the reading before the tap takes no real time, so the workers may still be at what earlier
    // lines asked of them; a person's reading gives them that time, and the tap waits only for what it asks itself.
    Activity::WaitUntilIdle(std::chrono::seconds(10));
    const SteadyClock::time_point start = SteadyClock::now();
    m_driver.Release();
    // The marker is checked before each pass, so the loop stops right after the one that brought
    // the line, and the time holds no idle frames after it.
    for (int i = 0; i < kMostFramesPerTap && a_marker() == before; ++i) m_driver.Frames();
    const double seconds = Since(start);
    if (Engine::shared().ChangedFrameCount() == drawn) ++m_nUndrawnTaps;
    return {seconds, a_marker() != before};
}

template <typename Marker, typename Textless>
AppSession::Timed AppSession::RealTimedTap(std::string_view a_strControl, Marker a_marker, Textless a_textless) {
    const std::optional<Vec2> spot = SpotOf(a_strControl);
    if (!spot) return {};
    Engine& engine = Engine::shared();
    const auto before = a_marker();
    const std::vector<std::string> textsBefore = Survey::Texts();
    const double fingerDelay =
        kLeastFingerDelay + std::uniform_real_distribution<double>(0, Driver::kFrameSeconds)(m_random);

    // Drawing is off for taps on the virtual clock, so the former state is kept here and put back
    // after the tap.
    const bool wasDrawing = engine.IsDrawing();
    engine.SetDrawing(true);
    Clock::RunInRealTime(true);
    std::optional<double> shownAt;
    std::optional<Finger> finger;
    // Runs after each presented frame and keeps only the first time that fits. A frame presented
    // before the release, or before the marker moved, does not count.
    engine.onPresented.AddListener([&] {
        const double now = Clock::Seconds();
        if (shownAt || !finger->ReleasedAt() || a_marker() == before) return;
        if (a_textless() || Survey::Texts() != textsBefore) shownAt = now;
    });
    const double start = Clock::Seconds();
    // The listener dereferences the finger, so it has to exist before RunUntil presents a frame.
    // It uses the same clock as the listener, or the two times could not be subtracted.
    finger.emplace(int(spot->x), int(spot->y), fingerDelay, [] { return Clock::Seconds(); });
    engine.RunUntil([&] { return shownAt || Clock::Seconds() - start > kMostTapSeconds; });
    const std::optional<double> releasedAt = finger->ReleasedAt();
    // Joins the finger's thread. The release time is copied out before, as the finger is gone
    // afterwards.
    finger.reset();
    // The listener refers to locals of this call and must not outlive it. This removes every
    // listener of onPresented, not just the one added here.
    engine.onPresented.RemoveAllListeners();
    Clock::RunInRealTime(false);
    engine.SetDrawing(wasDrawing);
    const bool advanced = a_marker() != before;
    if (!shownAt || !releasedAt) return {0, false};
    return {*shownAt - *releasedAt, advanced};
}

// Brings the app from any popup or the hero's screen to a running scene, and returns once a first
// line is there. StoryTap calls it when no game view exists.
void AppSession::OpenStory() {
    // Past the last scene of the sample, the hero plays his scenes again.
    SaveDataItem& game = GetAppData().game;
    if (game.nHeroIndex >= 1 && !StoryManager::LoadStory(game.CurrentHero().nScene, game.nHeroIndex)) {
        game.CurrentHero().nScene = 2;
        game.SaveData(false);
    }
    while (!Application::PopupNames().empty()) {
        m_driver.Back();
        m_driver.Wait(kSettleSeconds);
    }
    // A scene may end on the hero's screen; a reader leaves it before the next scene, or the screens would pile up.
    for (int step = 0; step < kMostSteps && m_driver.IsOnTop("UIHero"); ++step) {
        m_driver.Wait(kSettleSeconds);
        TapIfThere("OnbackBtn");
    }
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
}

double AppSession::StoryTap(Timing a_timing) {
    // Each branch does one thing and starts over, because any tap or wait may have changed the
    // screen. The order counts: a missing game and the card choice come before anything that reads
    // the current line.
    for (int step = 0; step < kMostSteps; ++step) {
        if (!UIGame::current) {
            // The game view may be missing only between two scenes, so it gets a few frames to
            // come back before a new scene is opened.
            m_driver.Frames(3);
            if (!UIGame::current) OpenStory();
            continue;
        }
        if (m_driver.IsOnTop("UISelectHero")) {
            m_driver.Wait(kSettleSeconds);
            m_driver.Tap("Card1");
            m_driver.Tap("OnStartBtn");
            continue;
        }
        if (UIGame::current->IsSceneEnded() || !UIGame::current->CurrentLine()) {
            m_driver.Frames();
            continue;
        }
        // The || stops at the first control that can be tapped, so one pass gives one answer at
        // most.
        if (TapIfThere("SetName") || TapIfThere("SelectAnswer") || TapIfThere("Onbtn") || TapIfThere("CheckPoint")) {
            m_driver.Wait(kReadingSeconds);
            continue;
        }
        if (m_driver.CanTap("OnNextBtn")) {
            // The marker is the current line itself, or null without a game. A game that closes
            // therefore also moves it, which is why UIGame::current is checked again after the
            // tap.
            const auto line = [] { return UIGame::current ? UIGame::current->CurrentLine() : nullptr; };
            const auto textless = [&line] { return line() && line()->strDialog.empty(); };
            const Timed tap =
                a_timing == Timing::Work ? TimedTap("OnNextBtn", line) : RealTimedTap("OnNextBtn", line, textless);
            m_driver.Wait(kReadingSeconds);
            // A tap that closed the game or ended the scene brought no line, so it is neither
            // counted nor returned. The count thus grows by exactly one for each call that
            // returns.
            if (!tap.bAdvanced || !UIGame::current || UIGame::current->IsSceneEnded()) continue;
            ++m_nStoryLines;
            return tap.dSeconds;
        }
        m_driver.Frames();
    }
    throw DriveError(fmt::format("the story brings no line after {}:\n{}", m_nStoryLines, m_driver.Dump()));
}

void AppSession::OpenReader() {
    ReachMain();
    // The ad that may follow an episode closes as a reader closes it.
    m_driver.Until([this] { return m_driver.CanTap("1화") || TapIfThere("StandInAccept"); }, "the first episode");
    // The wait above also ends when it has just closed the ad, so the episode's button may not be
    // ready yet.
    m_driver.Until([this] { return m_driver.CanTap("1화"); }, "the first episode");
    m_driver.Wait(kSettleSeconds);
    m_driver.Tap("1화");
    m_driver.Until("TqUIGame");
    m_driver.Wait(0.1f);
}

double AppSession::ReaderTap(Timing a_timing) {
    for (int step = 0; step < kMostSteps; ++step) {
        if (!TqUIGame::current) {
            m_driver.Frames(3);
            if (!TqUIGame::current) OpenReader();
            continue;
        }
        if (m_driver.IsOnTop("UIPopupAlert")) {
            m_driver.Wait(kSettleSeconds);
            m_driver.Tap("확인");
            m_driver.Wait(kSettleSeconds);
            continue;
        }
        if (TapIfThere("OnBtnSelectBar")) {
            m_driver.Wait(kReadingSeconds);
            continue;
        }
        if (m_driver.CanTap("OnBtnShowMessageBar")) {
            m_driver.Wait(kIllustrationSeconds);
            // The bar may have gone during the long wait, so it is looked up again before the tap.
            TapIfThere("OnBtnShowMessageBar");
            continue;
        }
        if (m_driver.CanTap("OnBtnMessageBarNext")) {
            // The reader has no textless lines for this purpose: the visible texts have to differ
            // before a frame counts as showing the step.
            const Timed tap = a_timing == Timing::Work
                                  ? TimedTap("OnBtnMessageBarNext", ReaderStep)
                                  : RealTimedTap("OnBtnMessageBarNext", ReaderStep, [] { return false; });
            m_driver.Wait(kReadingSeconds);
            if (tap.bAdvanced && TqUIGame::current) return tap.dSeconds;
            continue;
        }
        m_driver.Frames();
    }
    throw DriveError(fmt::format("the reader brings no line:\n{}", m_driver.Dump()));
}

double AppSession::IdleFrame() {
    Engine& engine = Engine::shared();
    double quickest = 1e9;
    for (int tries = 0; tries < 600; ++tries) {
        // Work that is still running could change the next frame, so it is waited for, outside the
        // measured time.
        Activity::WaitUntilIdle(std::chrono::seconds(10));
        Clock::Advance(Driver::kFrameSeconds);
        const std::uint64_t changed = engine.ChangedFrameCount();
        const SteadyClock::time_point start = SteadyClock::now();
        engine.RunFrame();
        const double seconds = Since(start);
        // An unchanged count means that the frame changed nothing visible, and its time is the
        // answer. Otherwise the loop tries again, up to 600 frames, and falls back on the
        // quickest.
        if (engine.ChangedFrameCount() == changed) return seconds;
        quickest = std::min(quickest, seconds);
    }
    return quickest;
}

}  // namespace seoga::bench
