/*
 * Plays a person at the running app: posts input events and runs frames on a virtual clock that
 * moves one sixtieth of a second per frame. Frames passes the time for the input steps and the
 * waits, and first lets background work finish, so that a run depends little on the machine's
 * speed. Survey tells what is on the screen, and the Tap, Until and Dump methods look there for
 * names and positions. Monkey repeats random steps and watches the two stacks for a state that it
 * cannot leave. Once the engine is quitting, Frames does nothing, so loops that wait for the app
 * must look for that themselves.
 */
#include "drive/Driver.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "drive/Survey.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/scene/Camera.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/QuitSignals.h"

namespace seoga {
namespace {

// Real time, unlike the waits of a step, which count virtual seconds.
constexpr std::chrono::seconds kLongestWork{60};
/// What a frame waits for work that it is not to wait for, so that the virtual clock does not race past the rest of it.
constexpr std::chrono::milliseconds kCourtesyWait{2};
// With the press and the release, a drag takes 14 frames, or about 0.23 virtual seconds.
constexpr int kDragFrames = 12;
/// A popup ignores taps while it opens.
constexpr float kOpeningSeconds = 0.25f;
/// Longer than a popup takes to open or close, and than the back key's debounce.
constexpr float kSettleSeconds = 0.5f;
/// More than a start ever shows at once.
constexpr int kMostPopups = 8;
/// How often a wait for work looks whether the process has been asked to quit.
constexpr std::chrono::milliseconds kSignalLook{10};
/// Random steps after which a person would have found a way out, if the app left one.
constexpr int kStuckSteps = 3000;

// Keeps the order of the controls, which gives the n-th control its number. Without a name, all
// controls that have a spot count.
std::vector<Vec2> SpotsOf(const std::vector<SeenControl>& a_ltControls, std::optional<std::string_view> a_strName) {
    std::vector<Vec2> spots;
    for (const SeenControl& control : a_ltControls)
        if (control.vtSpot && (!a_strName || control.AnswersTo(*a_strName))) spots.push_back(*control.vtSpot);
    return spots;
}

}  // namespace

// Work that a frame starts is waited for at the beginning of the next one. The callback runs after
// that wait, so what it changes is met by the frame that follows at once.
void Driver::Frames(int a_nCount) {
    for (int i = 0; i < a_nCount && !Engine::shared().IsQuitting(); ++i) {
        if (!WaitForWork() && bWaitsForWork) throw DriveError("a worker or a transfer does not finish");
        if (cbBeforeFrame) cbBeforeFrame();
        Clock::Advance(kFrameSeconds);
        Engine::shared().RunFrame();
    }
}

// Measures real time, because the virtual clock stands still here. The wait is cut into slices of
// at most 10 milliseconds, so that a signal is noticed soon.
bool Driver::WaitForWork() const {
    using namespace std::chrono;
    const auto end = steady_clock::now() + (bWaitsForWork ? kLongestWork : kCourtesyWait);
    // A signal to quit does not wait for the work: the next frame hears it and ends the run.
    for (auto now = steady_clock::now(); now < end; now = steady_clock::now())
        if (Activity::WaitUntilIdle(std::min(duration_cast<milliseconds>(end - now), kSignalLook)) ||
            QuitSignals::Came())
            return true;
    return false;
}

// Runs its frame directly, because Frames would wait for work first. The flag ends a script after
// this step.
void Driver::Close() {
    m_bClosed = true;
    Input::Post({.type = InputEvent::Type::Quit});
    Clock::Advance(kFrameSeconds);
    Engine::shared().RunFrame();
}

// Rounds to whole frames: 0.25 seconds are 15 frames, and less than half a frame runs none.
void Driver::Wait(float a_fSeconds) {
    Frames(int(std::lround(a_fSeconds / kFrameSeconds)));
}

void Driver::Until(std::string_view a_strName) {
    Until([&] { return IsOnTop(a_strName) || Sees(a_strName); }, a_strName);
}

// Tests the condition before the first frame, so one that already holds costs no time. The look at
// IsQuitting is needed for the loop to end: after a quit the clock no longer moves, and the
// patience would never run out.
void Driver::Until(const std::function<bool()>& a_condition, std::string_view a_strWhat) {
    for (const double end = Clock::Seconds() + kPatienceSeconds; !a_condition(); Frames()) {
        if (Engine::shared().IsQuitting()) throw DriveError(fmt::format("the app quit before {}", a_strWhat));
        if (Clock::Seconds() > end) throw DriveError(fmt::format("waited in vain for {}", a_strWhat));
    }
}

void Driver::Tap(std::string_view a_strName, int a_nNumber) {
    const std::vector<SeenControl> controls = Survey::Controls();
    const std::vector<Vec2> spots = SpotsOf(controls, a_strName);
    if (a_nNumber >= 1 && a_nNumber <= std::ssize(spots)) return Tap(spots[a_nNumber - 1]);

    // Counts the covered controls too, to tell the two failures apart. With two controls of the
    // name, one of them covered, number 2 "is covered" and number 3 "is not on the screen".
    const auto seen =
        std::ranges::count_if(controls, [&](const SeenControl& a_control) { return a_control.AnswersTo(a_strName); });
    throw DriveError(fmt::format("control {} of \"{}\" {}", a_nNumber, a_strName,
                                 seen >= a_nNumber ? "is covered or takes no input" : "is not on the screen"));
}

// Tap looks the control up again after the pause, since it may have moved while its popup opened.
// It throws if the control can no longer be tapped by then.
void Driver::TapWhenReady(std::string_view a_strName, int a_nNumber) {
    Until([&] { return CanTap(a_strName, a_nNumber); }, a_strName);
    Wait(kOpeningSeconds);
    Tap(a_strName, a_nNumber);
}

// Each round waits before it reads the stacks, so that a popup has time to open or close and the
// next back key is not swallowed by the debounce. The eighth round must find no popup, which
// leaves seven presses that can succeed.
void Driver::CloseThePopupsOver(std::string_view a_strView) {
    Until(a_strView);
    for (int i = 0; i < kMostPopups; ++i) {
        Wait(kSettleSeconds);
        if (ReadStacks().ltPopups.empty()) return;
        Back();
    }
    throw DriveError(fmt::format("the popups over {} do not close", a_strView));
}

void Driver::Tap(Vec2 a_vtPosition) {
    Press(a_vtPosition);
    Release();
}

void Driver::Drag(Vec2 a_vtFrom, Vec2 a_vtTo) {
    Press(a_vtFrom);
    // Starts at 1, because the press was already at the first position; the last step lands
    // exactly on the target.
    for (int i = 1; i <= kDragFrames; ++i) MoveTo(glm::mix(a_vtFrom, a_vtTo, float(i) / kDragFrames));
    Release();
}

void Driver::Press(Vec2 a_vtPosition) {
    PostPointer(InputEvent::Type::PointerDown, a_vtPosition);
}

void Driver::MoveTo(Vec2 a_vtPosition) {
    PostPointer(InputEvent::Type::PointerMove, a_vtPosition);
}

// Lifts the pointer where it was last pressed or moved to.
void Driver::Release() {
    PostPointer(InputEvent::Type::PointerUp, m_vtPointer);
}

void Driver::PostPointer(InputEvent::Type a_type, Vec2 a_vtPosition) {
    m_vtPointer = a_vtPosition;
    // Turns design pixels into screen pixels. The ratio of the widths serves both axes: on a
    // screen half as wide as the design, (100, 40) becomes (50, 20).
    Input::Post({.type = a_type, .vtPosition = a_vtPosition * (Camera::ScreenSize().x / Engine::kDesignWidth)});
    Frames();
}

void Driver::Type(std::string a_strText) {
    Input::Post({.type = InputEvent::Type::Text, .strText = std::move(a_strText)});
    Frames();
}

void Driver::PressKey(InputEvent::Key a_key) {
    Input::Post({.type = InputEvent::Type::Key, .key = a_key});
    Frames();
}

// A restart does not reset the count of unchanged steps; only a change in the stacks does. The
// stacks are noted before the stuck test, so Reached also holds those of the state that ends the
// run.
void Driver::Monkey(int a_nCount) {
    std::string stacks;
    for (int i = 0, unchanged = 0; i < a_nCount; ++i) {
        DoSomethingRandom();
        if (Engine::shared().IsQuitting()) {
            if (!cbRestart || QuitSignals::Came()) return;
            cbRestart();
            ++m_nRestarts;
        }
        const auto [views, popups] = ReadStacks();
        m_reached.insert(views.begin(), views.end());
        m_reached.insert(popups.begin(), popups.end());
        std::string now = fmt::format("{} / {}", fmt::join(views, " "), fmt::join(popups, " "));
        unchanged = now == stacks ? unchanged + 1 : 0;
        if (unchanged == kStuckSteps)
            throw DriveError(fmt::format("{} random steps leave no way out of {}", kStuckSteps, now));
        stacks = std::move(now);
    }
}

// All choices come from the seeded generator, so the order of the draws is part of what a seed
// repeats. Of 100 steps, about 62 tap a control, 14 tap anywhere, 4 drag, 4 type, 3 go back, 12
// let up to 59 frames pass and 1 sets the network.
void Driver::DoSomethingRandom() {
    static constexpr const char* kTexts[] = {
        "하늘", "Ann", "12345678", " ", "<b>&`/,-</b>", "\xFF\xC0", "가나다라마바사아자차카타파하"};
    const auto below = [this](std::size_t a_nEnd) { return m_random() % a_nEnd; };
    // The braces fix the order of the two draws, x before y.
    const auto anywhere = [&] { return Vec2{below(Engine::kDesignWidth), below(Engine::kDesignHeight)}; };

    const std::size_t percent = below(100);
    if (percent < 62) {
        const std::vector<Vec2> spots = SpotsOf(Survey::Controls(), std::nullopt);
        // An empty list must not reach below, which would divide by zero.
        Tap(spots.empty() ? anywhere() : spots[below(spots.size())]);
    } else if (percent < 76) {
        Tap(anywhere());
    } else if (percent < 80) {
        // Drawn in its own statement, because the order in which function arguments are evaluated
        // is not fixed.
        const Vec2 from = anywhere();
        Drag(from, anywhere());
    } else if (percent < 84) {
        Type(kTexts[below(std::size(kTexts))]);
    } else if (percent < 87) {
        Back();
    } else if (percent < 99) {
        Frames(int(below(60)));
    } else {
        // Four times out of five this goes online, so the app is seldom cut off for long.
        Network::SetOffline(below(5) == 0);
    }
}

bool Driver::IsOnTop(std::string_view a_strClass) const {
    const auto [views, popups] = ReadStacks();
    return (!views.empty() && views.front() == a_strClass) || (!popups.empty() && popups.front() == a_strClass);
}

bool Driver::Sees(std::string_view a_strText) const {
    return std::ranges::any_of(
        Survey::Texts(), [&](const std::string& a_strSeen) { return a_strSeen.find(a_strText) != std::string::npos; });
}

bool Driver::CanTap(std::string_view a_strName, int a_nNumber) const {
    // Numbers count only controls that can be tapped, as in Tap: with one of two covered, number 2
    // is not ready.
    return std::ssize(SpotsOf(Survey::Controls(), a_strName)) >= a_nNumber;
}

// Changes nothing and runs no frame, so it shows the state in which a failed step left the app.
std::string Driver::Dump() const {
    const auto [views, popups] = ReadStacks();
    std::string dump = fmt::format("views: {}\npopups: {}\ntexts:\n", fmt::join(views, " "), fmt::join(popups, " "));
    for (const std::string& text : Survey::Texts()) dump += fmt::format("  {}\n", text);
    dump += "controls:\n";
    for (const SeenControl& control : Survey::Controls())
        if (control.vtSpot)
            dump += fmt::format("  {} [{}] \"{}\" at {:.0f} {:.0f}\n", control.strObject,
                                fmt::join(control.ltHandlers, " "), fmt::join(control.ltCaptions, " | "),
                                control.vtSpot->x, control.vtSpot->y);
    return dump;
}

void Driver::Shot(const std::filesystem::path& a_file) const {
    if (!Files::Write(std::filesystem::absolute(a_file), Engine::shared().Capture().EncodePng()))
        throw DriveError("cannot write " + a_file.string());
}

}  // namespace seoga
