#pragma once

#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/PerRun.h"
#include "platform/Window.h"

namespace seoga {

/// The window, the scene and the frame loop of one run. One at a time, within the life of a Platform.
/// Main thread only.
class Engine {
public:
    /// The window's size in points, and the screen that driver scripts speak of.
    static constexpr int kDesignWidth = 450;
    static constexpr int kDesignHeight = 800;

    Engine();
    /// Aborts the transfers, lets the components join their threads, then destroys the scene and the per-run objects.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& shared();
    /// True on the main thread until the engine begins to end. Any thread.
    static bool MayChangeScene();

    /// Runs frames on the real clock until Quit.
    void Run();
    /// The same, and also ends once the condition holds after a frame.
    void RunUntil(const std::function<bool()>& a_done);
    void RunFrame();

    /// Ends Run after this frame.
    void Quit() { m_bQuitting = true; }
    bool IsQuitting() const { return m_bQuitting; }

    void SetFrameRate(int a_nFramesPerSecond);
    /// While off, frames are composed but not drawn, which makes a long unwatched run quick.
    void SetDrawing(bool a_bDrawing) { m_bDrawing = a_bDrawing; }
    bool IsDrawing() const { return m_bDrawing; }
    /// The frames in which something visible changed.
    std::uint64_t ChangedFrameCount() const { return m_lChangedFrameCount; }

    /// The screen as of the last frame.
    Picture Capture();
    Window& GetWindow() { return m_window; }

    /// True until the window says otherwise.
    bool HasFocus() const { return m_bHasFocus; }
    Event<bool> onFocusChanged;
    /// Raised as soon as a changed frame has been shown, before the frame's end.
    Event<> onPresented;

private:
    void TakeInput();
    void Draw();

    Window m_window;
    std::vector<Quad> m_ltShown;
    std::vector<Quad> m_ltComposed;
    double m_dFrameSeconds = 1.0 / 60;
    std::uint64_t m_lChangedFrameCount = 0;
    bool m_bMustRedraw = true;
    bool m_bDrawing = true;
    bool m_bHasFocus = true;
    bool m_bQuitting = false;
};

}  // namespace seoga
