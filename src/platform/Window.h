#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Texture.h"

namespace seoga {

/// Positions here are pixels of the viewport from its top left. The viewport is the largest 9:16 area that fits the
/// window, centred between dark bars.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,        ///< fWheel notches, positive away from the user
        Key,          ///< key was pressed; editing keys repeat, Back does not
        Text,         ///< strText was typed, committed by the input method or pasted
        Composition,  ///< strText is being composed; empty when that ends
        FocusGained,
        FocusLost,
        Redraw,  ///< the window was resized or uncovered
        Quit,
    };
    enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };
    static constexpr int kMouse = -1;

    Type type = Type::Redraw;
    Vec2 vtPosition{};
    /// kMouse for the primary mouse button, else a finger's number from 0.
    int nPointer = kMouse;
    float fWheel = 0;
    Key key = Key::Back;
    std::string strText;
};

/// One tinted piece of a texture on the viewport.
struct Quad {
    /// Null fills the rectangle with the colour.
    TexturePtr texture;
    /// The texture's stamp when the quad was made, so that comparing quads notices new pixels.
    std::uint64_t lStamp = 0;
    /// Pixels of the texture from its top left.
    Rect source;
    /// Before turning. Each edge snaps to the nearest pixel, so that quads that share an edge show no seam.
    Rect target;
    /// Clockwise about the target's centre.
    float fDegrees = 0;
    bool bFlipX = false;
    bool bFlipY = false;
    /// The radius, in the texture's pixels, to which the corners of its piece are rounded off.
    float fCornerRadius = 0;
    Color color;
    Rect clip;

    bool operator==(const Quad&) const = default;
};

/// The app's one window. Main thread only; needs the Platform.
class Window {
public:
    /// The size is in points, which a high-density display turns into more pixels. Throws when no window can be had.
    Window(const std::string& a_strTitle, int a_nWidth, int a_nHeight);
    ~Window();

    Vec2 ViewportSize() const;
    void Resize(int a_nWidth, int a_nHeight);

    /// What has happened since the last call. A Redraw also comes once copies that pictures are shown from have been
    /// made since, for what stood in for them to be drawn again.
    std::vector<InputEvent> TakeEvents();
    /// Sleeps until input arrives or the time is up.
    void WaitForInput(double a_dSeconds);
    /// Opens the input method beside the rectangle, or closes it.
    void SetTextInput(std::optional<Rect> a_field);

    /// Draws the quads in order over black and shows the result. A picture shown at a size that takes long to filter
    /// it to is drawn less finely until a copy of it at that size has been made off the main thread.
    void Present(std::span<const Quad> a_quads);
    /// What Present would show once every copy is made: this waits for them.
    Picture Capture(std::span<const Quad> a_quads);

private:
    struct Native;
    std::unique_ptr<Native> m_pNative;
};

/// A plain system alert with one button, for a program that has no window and no Platform, and cannot go on. Returns
/// at once: a process of its own shows the alert until the person closes it, with no hold on the caller's files or
/// streams. Call it before any thread starts. False without a display. An empty caption gives the system's own.
bool ShowPlainAlert(const std::string& a_strTitle, const std::string& a_strText, const std::string& a_strButton);

}  // namespace seoga
