/*
 * Runs the app's frames and owns the window they are drawn in. RunUntil paces RunFrame, which
 * takes input, steps components and routines, lays the scene out and draws it. Stepper,
 * RoutineRunner and DrawList are reached through PerRun, and the destructor ends them with the
 * run. The global pointer serves shared, and a flag per thread tells whether the scene may be
 * changed.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/Contain.h"
#include "engine/Input.h"
#include "engine/OffThread.h"
#include "engine/RoutineRunner.h"
#include "engine/Time.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stepper.h"
#include "engine/ui/Pointer.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Sound.h"

namespace seoga {
namespace {

Engine* g_pEngine = nullptr;
// Thread-local, so it is true only on the thread that made the engine; the others keep their own
// false.
thread_local bool g_bMayChangeScene = false;

}  // namespace

Engine::Engine() : m_window("서가", kDesignWidth, kDesignHeight) {
    g_pEngine = this;
    g_bMayChangeScene = true;
    Camera::SetScreenSize(m_window.ViewportSize());
    // What the start does before the first frame counts towards the first fixed steps, and with them the scheduler's
    // first passes, which the launch waits for.
    Time::Start();
}

Engine::~Engine() {
    // Cleared first, so destructors that run during the shutdown can tell that the scene is going.
    // g_pEngine stays set until the end, so they can still call shared.
    g_bMayChangeScene = false;
    Network::Shutdown();
    PerRun<Stepper>().Run(Stepper::Step::Quit);
    detail::StopOffThreadWork();
    PerRun<Stepper>().DestroyScene();
    detail::EndRun();
    g_pEngine = nullptr;
}

Engine& Engine::shared() {
    if (!g_pEngine) throw std::logic_error("the engine is not running");
    return *g_pEngine;
}

bool Engine::MayChangeScene() {
    return g_bMayChangeScene;
}

void Engine::Run() {
    RunUntil({});
}

void Engine::RunUntil(const std::function<bool()>& a_done) {
    while (!m_bQuitting) {
        // Measured from the frame's start, so the frame's own work comes out of the wait: at 60
        // frames a second, 5 ms of work leave about 11.7 ms. A frame that overruns leaves 0.
        const double nextFrameAt = Clock::Seconds() + m_dFrameSeconds;
        RunFrame();
        if (a_done && a_done()) return;
        if (!Input::HasQueuedEvents()) m_window.WaitForInput(std::max(0.0, nextFrameAt - Clock::Seconds()));
    }
}

void Engine::RunFrame() {
    Stepper& steps = PerRun<Stepper>();
    RoutineRunner& routines = PerRun<RoutineRunner>();

    const int fixedSteps = Time::BeginFrame();
    TakeInput();
    for (int i = 0; i < fixedSteps; ++i) {
        steps.Run(Stepper::Step::Fixed);
        routines.Resume(Wait::Phase::FixedStep);
    }
    steps.StartNewComponents();
    steps.Run(Stepper::Step::Update);
    routines.Resume(Wait::Phase::Update);
    // What this frame has made so far must not be drawn before its first step has filled it in.
    steps.StartNewComponents();
    steps.Run(Stepper::Step::Late);
    steps.StartNewComponents();
    Scene::LayOut();
    Draw();
    routines.Resume(Wait::Phase::EndOfFrame);
    steps.FreeDestroyed();
    Sound::Update();
}

void Engine::SetFrameRate(int a_nFramesPerSecond) {
    // A rate of 0 or less counts as 1, which gives a frame a second and avoids a division by zero.
    m_dFrameSeconds = 1.0 / std::max(a_nFramesPerSecond, 1);
}

Picture Engine::Capture() {
    return m_window.Capture(m_ltShown);
}

void Engine::TakeInput() {
    for (InputEvent& event : m_window.TakeEvents()) Input::Post(std::move(event));
    Camera::SetScreenSize(m_window.ViewportSize());

    const std::vector<InputEvent> events = Input::BeginFrame();
    for (const InputEvent& event : events) {
        using enum InputEvent::Type;
        if (event.type == Redraw) m_bMustRedraw = true;
        if (event.type == Quit) m_bQuitting = true;
        if (event.type == FocusGained || event.type == FocusLost) {
            m_bHasFocus = event.type == FocusGained;
            // The flag is set first, so listeners read the new state from HasFocus. What they
            // throw is logged, and the frame goes on.
            Contain("Focus", [&] { onFocusChanged.Invoke(m_bHasFocus); });
        }
    }
    Pointer::Dispatch(events);
}

void Engine::Draw() {
    PerRun<DrawList>().Compose(m_ltComposed);
    if (m_ltComposed == m_ltShown && !m_bMustRedraw) return;

    // Swapped even with drawing off, so Capture and the changed-frame count still follow the
    // scene.
    std::swap(m_ltComposed, m_ltShown);
    m_ltComposed.clear();
    m_bMustRedraw = false;
    ++m_lChangedFrameCount;
    if (!m_bDrawing) return;
    m_window.Present(m_ltShown);
    onPresented.Invoke();
}

}  // namespace seoga
