#include "platform/Window.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <utility>
#include <variant>

#include <SDL_opengl.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/Platform.h"
#include "platform/QuitSignals.h"
#include "platform/internal/InputReader.h"
#include "platform/internal/QuadPainter.h"

namespace seoga {
namespace {

constexpr int kAspectWidth = 9;
constexpr int kAspectHeight = 16;
constexpr int kLeastWidth = 180;
constexpr int kLeastHeight = 320;
constexpr int kTitleBarAllowance = 48;
/// Below this, waiting for input is watched in steps instead of left to SDL.
constexpr double kCoarseWaitMs = 2;
constexpr std::chrono::milliseconds kWatchStep{1};

[[noreturn]] void ThrowNoWindow(const char* a_strReason) {
    throw std::runtime_error(std::string("cannot open a window: ") + a_strReason);
}

/// SDL's video, running while this lives.
struct VideoSystem {
    VideoSystem() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Software drawing is chosen only where there is no graphics card to show it with.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (bHeadless) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else {
            // Left to itself, SDL would settle for a window that nobody sees.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
        }
        if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowNoWindow(SDL_GetError());
    }
    ~VideoSystem() { SDL_Quit(); }

    const bool bHeadless = Platform::Options().bHeadless;
};

/// The largest area of the phone's shape, centred in one of this size.
SDL_Rect FitViewport(int a_nWidth, int a_nHeight) {
    const int width = std::max(std::min(a_nWidth, a_nHeight * kAspectWidth / kAspectHeight), 1);
    const int height = std::max(std::min(a_nHeight, a_nWidth * kAspectHeight / kAspectWidth), 1);
    return {(a_nWidth - width) / 2, (a_nHeight - height) / 2, width, height};
}

SDL_Window* OpenWindow(const std::string& a_strTitle, int a_nWidth, int a_nHeight, bool a_bHeadless) {
    SDL_Rect desktop{};
    if (!a_bHeadless && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        const int height = std::min(a_nHeight, std::max(desktop.h - kTitleBarAllowance, kLeastHeight));
        if (height < a_nHeight) a_nWidth = a_nWidth * height / a_nHeight;
        a_nHeight = height;
    }
    SDL_Window* window =
        SDL_CreateWindow(a_strTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, a_nWidth, a_nHeight,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) ThrowNoWindow(SDL_GetError());
    if (!a_bHeadless) SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    return window;
}

/// Whether the current GL runs on the processor, where it draws our frames ten times slower than plain blits do.
bool IsGlEmulated() {
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

SDL_Renderer* OpenRenderer(SDL_Window* a_pWindow, bool a_bHeadless) {
    SDL_Renderer* renderer = a_bHeadless ? nullptr : SDL_CreateRenderer(a_pWindow, -1, SDL_RENDERER_ACCELERATED);
    // Wayland shows nothing but GL.
    if (renderer && SDL_GetCurrentVideoDriver() == std::string_view("x11") && IsGlEmulated())
        SDL_DestroyRenderer(std::exchange(renderer, nullptr));
    if (!renderer) renderer = SDL_CreateRenderer(a_pWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) ThrowNoWindow(SDL_GetError());
    return renderer;
}

}  // namespace

struct Window::Native {
    Native(const std::string& a_strTitle, int a_nWidth, int a_nHeight)
        : pWindow(OpenWindow(a_strTitle, a_nWidth, a_nHeight, video.bHeadless)),
          pRenderer(OpenRenderer(pWindow.get(), video.bHeadless)) {}

    WindowLayout Layout() const {
        SDL_Point points{};
        SDL_Point pixels{};
        SDL_GetWindowSize(pWindow.get(), &points.x, &points.y);
        SDL_GetRendererOutputSize(pRenderer.get(), &pixels.x, &pixels.y);
        const Vec2 size(std::max(points.x, 1), std::max(points.y, 1));
        return {size, Vec2(pixels.x, pixels.y) / size, FitViewport(pixels.x, pixels.y)};
    }

    VideoSystem video;
    Handle<SDL_Window, SDL_DestroyWindow> pWindow;
    Handle<SDL_Renderer, SDL_DestroyRenderer> pRenderer;
    QuadPainter painter{pRenderer.get()};
    InputReader input;
    InputMethodWatch inputMethod;

    /// What is queued now.
    std::vector<InputMethodWatch::Seen> TakePass() {
        std::vector<InputMethodWatch::Seen> pass;
        const WindowLayout layout = Layout();
        for (SDL_Event native; SDL_PeepEvents(&native, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;) {
            if (native.type == SDL_RENDER_DEVICE_RESET) painter.ForgetTextures();
            // SDL turns a key that the input method did not take into a key event right after the press.
            if (native.type == SDL_KEYDOWN && !pass.empty())
                if (auto* press = std::get_if<InputMethodWatch::Press>(&pass.back())) press->bTaken = false;
            if (auto press = InputReader::ReadPress(native))
                pass.emplace_back(*press);
            else if (auto event = input.Read(native, layout))
                pass.emplace_back(std::move(*event));
        }
        return pass;
    }
};

Window::Window(const std::string& a_strTitle, int a_nWidth, int a_nHeight)
    : m_pNative(std::make_unique<Native>(a_strTitle, a_nWidth, a_nHeight)) {
    SDL_StopTextInput();
    // The window system's own key presses show which keys the input method took.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_ShowWindow(m_pNative->pWindow.get());
}

Window::~Window() = default;

Vec2 Window::ViewportSize() const {
    const SDL_Rect viewport = m_pNative->Layout().viewport;
    return {viewport.w, viewport.h};
}

void Window::Resize(int a_nWidth, int a_nHeight) {
    SDL_SetWindowSize(m_pNative->pWindow.get(), a_nWidth, a_nHeight);
}

std::vector<InputEvent> Window::TakeEvents() {
    std::vector<InputEvent> events;
    // A pass over the window system's queue at a time, beginning with what waiting for input queued: SDL asks the
    // input method about each key at once, and hands over its answers at the end of the pass.
    for (bool pumped = false;; pumped = true) {
        if (pumped) SDL_PumpEvents();
        const std::vector<InputMethodWatch::Seen> pass = m_pNative->TakePass();
        if (pass.empty() && pumped) break;
        std::ranges::move(m_pNative->inputMethod.Sift(pass), std::back_inserter(events));
    }
    // What stood in for copies that were being made is drawn again from them.
    if (m_pNative->painter.TakeFinishedCopies()) events.push_back(InputEvent{InputEvent::Type::Redraw});
    if (QuitSignals::Came()) events.push_back(InputEvent{InputEvent::Type::Quit});
    return events;
}

void Window::WaitForInput(double a_dSeconds) {
    using Steady = std::chrono::steady_clock;
    const Steady::time_point until =
        Steady::now() + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(a_dSeconds));
    for (;;) {
        const double left = std::chrono::duration<double, std::milli>(until - Steady::now()).count();
        if (left <= 0) return;
        // SDL waits in whole milliseconds, and without a window system may wake up to one late; so it is asked for
        // what surely ends in time, and the last two milliseconds are watched a millisecond at a time.
        if (left >= kCoarseWaitMs) {
            if (SDL_WaitEventTimeout(nullptr, int(std::min(left, double(INT32_MAX))) - 1)) return;
        } else {
            if (SDL_PollEvent(nullptr)) return;
            std::this_thread::sleep_for(std::min<Steady::duration>(kWatchStep, until - Steady::now()));
        }
    }
}

void Window::SetTextInput(std::optional<Rect> a_field) {
    if (!a_field) {
        SDL_StopTextInput();
        return m_pNative->inputMethod.Stopped();
    }
    const WindowLayout layout = m_pNative->Layout();
    const Rect points = Rect::Between(layout.ToPoint(a_field->Min()), layout.ToPoint(a_field->Max()));
    const SDL_Rect area{int(points.x), int(points.y), int(points.width), int(points.height)};
    SDL_SetTextInputRect(&area);
    // Starting again would drop the syllable being composed.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::Present(std::span<const Quad> a_quads) {
    m_pNative->painter.Paint(a_quads, m_pNative->Layout().viewport);
    SDL_RenderPresent(m_pNative->pRenderer.get());
}

Picture Window::Capture(std::span<const Quad> a_quads) {
    const SDL_Rect viewport = m_pNative->Layout().viewport;
    m_pNative->painter.Paint(a_quads, viewport, true);
    Picture picture = Picture::Blank(viewport.w, viewport.h);
    SDL_RenderReadPixels(m_pNative->pRenderer.get(), &viewport, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                         picture.nWidth * Picture::kBytesPerPixel);
    return picture;
}

bool ShowPlainAlert(const std::string& a_strTitle, const std::string& a_strText, const std::string& a_strButton) {
    // Without a display, the library would try helper programs that complain on standard error.
    const auto isSet = [](const char* a_strName) {
        const char* value = std::getenv(a_strName);  // NOLINT(concurrency-mt-unsafe): nothing here sets it
        return value && *value;
    };
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return false;
    const SDL_MessageBoxButtonData button{
        .flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
        .buttonid = 0,
        .text = a_strButton.empty() ? "OK" : a_strButton.c_str()};
    const SDL_MessageBoxData alert{.flags = SDL_MESSAGEBOX_WARNING,
                                   .window = nullptr,
                                   .title = a_strTitle.c_str(),
                                   .message = a_strText.c_str(),
                                   .numbuttons = 1,
                                   .buttons = &button,
                                   .colorScheme = nullptr};
    // The alert lives in a process of its own, so that this one ends at once and the person reads at leisure.
    const pid_t shower = fork();
    if (shower < 0) return false;
    if (shower > 0) return true;
    setsid();
    // The caller's handlers only note a quit for a main loop that this process never reaches: a plain kill ends it.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    const int nowhere = open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (nowhere < 0 || dup2(nowhere, stream) < 0) close(stream);
    // Nothing else that the caller had open either: a pipe that someone reads would not see its end while the alert
    // shows, and a file would stay open.
    if (close_range(STDERR_FILENO + 1, ~0U, 0) != 0)
        for (long descriptor = STDERR_FILENO + 1, end = sysconf(_SC_OPEN_MAX); descriptor < end; ++descriptor)
            close(int(descriptor));
    int pressed = 0;
    SDL_ShowMessageBox(&alert, &pressed);
    _exit(0);
}

}  // namespace seoga
