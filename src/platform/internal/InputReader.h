#pragma once

#include <SDL.h>

#include "platform/Window.h"
#include "platform/internal/InputMethodWatch.h"

namespace seoga {

/// Where the viewport lies in the window. The system counts in points, the renderer in pixels.
struct WindowLayout {
    Vec2 vtPoints{1, 1};
    Vec2 vtPixelsPerPoint{1, 1};
    SDL_Rect viewport{};

    Vec2 ToViewport(Vec2 a_vtPoint) const { return a_vtPoint * vtPixelsPerPoint - Vec2(viewport.x, viewport.y); }
    Vec2 ToPoint(Vec2 a_vtInViewport) const {
        return (a_vtInViewport + Vec2(viewport.x, viewport.y)) / vtPixelsPerPoint;
    }
};

/// Turns the system's events into ours.
class InputReader {
public:
    /// None for an event that means nothing to the app.
    std::optional<InputEvent> Read(const SDL_Event& a_event, const WindowLayout& a_layout);
    /// A key press as the window system reported it, before SDL or the input method made anything of it. None for
    /// any other event; SDL reports them once SDL_SYSWMEVENT is switched on.
    static std::optional<InputMethodWatch::Press> ReadPress(const SDL_Event& a_event);
    /// What a key of the window system types in UTF-8, given its symbol with the modifiers applied and the modifiers
    /// held. Empty for a key that types nothing, for a chord with Control, Alt or Super, and for Shift+Space, which
    /// switches the Hangul input method's mode.
    static std::string TypedText(unsigned long a_nSymbol, unsigned a_nModifiers);

private:
    std::optional<InputEvent> ReadFinger(const SDL_TouchFingerEvent& a_event, const WindowLayout& a_layout);

    /// The fingers that are down, each at its number.
    std::vector<std::optional<SDL_FingerID>> m_ltFingers;
};

}  // namespace seoga
