/*
 * Turns one native event at a time into an InputEvent with viewport positions, or into nothing
 * when the app has no use for it. Read takes SDL's own events, and ReadPress takes the raw X11 key
 * presses that SDL wraps in SDL_SYSWMEVENT. Window's TakePass tries ReadPress first and Read after
 * it, and InputMethodWatch then weighs the presses against the other events. Between calls only
 * the fingers are remembered, so that each keeps its number while it is down.
 */
#include "platform/internal/InputReader.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "platform/internal/Handle.h"

namespace seoga {
namespace {

using Type = InputEvent::Type;
using Key = InputEvent::Key;

std::optional<Key> ToKey(SDL_Keycode a_code) {
    switch (a_code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

// Escape has no entry, so a Press never carries Back, and InputMethodWatch never makes one up for
// an Escape that the input method took.
std::optional<Key> ToKeyOfWindowSystem(KeySym a_symbol) {
    switch (a_symbol) {
        case XK_Return:
        case XK_KP_Enter: return Key::Enter;
        case XK_BackSpace: return Key::Backspace;
        case XK_Delete:
        case XK_KP_Delete: return Key::Delete;
        case XK_Left:
        case XK_KP_Left: return Key::Left;
        case XK_Right:
        case XK_KP_Right: return Key::Right;
        case XK_Home:
        case XK_KP_Home: return Key::Home;
        case XK_End:
        case XK_KP_End: return Key::End;
        default: return std::nullopt;
    }
}

/// The character of a symbol that stands for one: Latin-1's printable ones stand for themselves, the keypad's for
/// theirs, and the rest of Unicode is carried in symbols above 0x1000000.
char32_t CharacterOf(KeySym a_symbol) {
    // The gap from 0x7f to 0x9f holds control characters, which type nothing.
    if ((a_symbol >= 0x20 && a_symbol <= 0x7e) || (a_symbol >= 0xa0 && a_symbol <= 0xff)) return char32_t(a_symbol);
    if (a_symbol == XK_KP_Space) return ' ';
    // The keypad's symbols follow the order of ASCII from '*' on: XK_KP_5 lies 11 above
    // XK_KP_Multiply, and '*' + 11 is '5'.
    if ((a_symbol >= XK_KP_Multiply && a_symbol <= XK_KP_9) || a_symbol == XK_KP_Equal)
        return char32_t(a_symbol - XK_KP_Multiply + '*');
    // U+D55C, for one, comes as 0x100d55c. Surrogates are left out, as they are no characters and
    // have no valid UTF-8.
    if (a_symbol >= 0x1000100 && a_symbol <= 0x110ffff) {
        const char32_t character = char32_t(a_symbol - 0x1000000);
        if (character < 0xd800 || character > 0xdfff) return character;
    }
    return 0;
}

// Expects a Unicode character that is no surrogate, which CharacterOf ensures. The first byte
// tells the length and each later one carries six bits: U+D55C becomes ed 95 9c.
std::string Utf8(char32_t a_character) {
    std::string text;
    if (a_character < 0x80) {
        text += char(a_character);
    } else if (a_character < 0x800) {
        text += char(0xc0 | a_character >> 6);
        text += char(0x80 | (a_character & 0x3f));
    } else if (a_character < 0x10000) {
        text += char(0xe0 | a_character >> 12);
        text += char(0x80 | (a_character >> 6 & 0x3f));
        text += char(0x80 | (a_character & 0x3f));
    } else {
        text += char(0xf0 | a_character >> 18);
        text += char(0x80 | (a_character >> 12 & 0x3f));
        text += char(0x80 | (a_character >> 6 & 0x3f));
        text += char(0x80 | (a_character & 0x3f));
    }
    return text;
}

std::optional<InputEvent> ReadKey(const SDL_KeyboardEvent& a_event) {
    // Pasting arrives as Text, just like typing, so whoever takes the events needs no case for it.
    if (a_event.keysym.sym == SDLK_v && (a_event.keysym.mod & KMOD_CTRL)) {
        // SDL hands over a copy that the caller must release with SDL_free.
        const Handle<char, SDL_free> pasted(SDL_GetClipboardText());
        if (!pasted || !*pasted) return std::nullopt;
        return InputEvent{.type = Type::Text, .strText = pasted.get()};
    }
    const std::optional<Key> key = ToKey(a_event.keysym.sym);
    // A held Back or Enter counts once, while the other editing keys repeat.
    if (!key || (a_event.repeat && (key == Key::Back || key == Key::Enter))) return std::nullopt;
    return InputEvent{.type = Type::Key, .key = *key};
}

std::optional<InputEvent> ReadWindowChange(const SDL_WindowEvent& a_event) {
    switch (a_event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{Type::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{Type::FocusLost};
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return InputEvent{Type::Redraw};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> InputReader::Read(const SDL_Event& a_event, const WindowLayout& a_layout) {
    switch (a_event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left button points. nPointer keeps its default, kMouse, and fingers do not
            // show up here as well, because VideoSystem turns off SDL's mouse events for touches.
            if (a_event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{a_event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                              a_layout.ToViewport({a_event.button.x, a_event.button.y})};
        case SDL_MOUSEMOTION:
            return InputEvent{Type::PointerMove, a_layout.ToViewport({a_event.motion.x, a_event.motion.y})};
        case SDL_MOUSEWHEEL:
            return InputEvent{.type = Type::Wheel,
                              .vtPosition = a_layout.ToViewport({a_event.wheel.mouseX, a_event.wheel.mouseY}),
                              .fWheel = a_event.wheel.preciseY};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ReadFinger(a_event.tfinger, a_layout);
        case SDL_KEYDOWN: return ReadKey(a_event.key);
        case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .strText = a_event.text.text};
        // An empty text is passed on too, since it tells that the composition has ended.
        case SDL_TEXTEDITING: return InputEvent{.type = Type::Composition, .strText = a_event.edit.text};
        case SDL_WINDOWEVENT: return ReadWindowChange(a_event.window);
        // TakePass has made the painter forget its textures by now, so the picture has to be drawn
        // anew.
        case SDL_RENDER_DEVICE_RESET: return InputEvent{Type::Redraw};
        case SDL_QUIT: return InputEvent{Type::Quit};
        default: return std::nullopt;
    }
}

// Every X11 key press gives a Press, even one with neither key nor text. TakePass clears bTaken on
// the last Press when a key event follows it, and without the empty ones it could clear that of an
// earlier key.
std::optional<InputMethodWatch::Press> InputReader::ReadPress(const SDL_Event& a_event) {
    if (a_event.type != SDL_SYSWMEVENT || !a_event.syswm.msg || a_event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    XEvent native = a_event.syswm.msg->msg.x11.event;
    if (native.type != KeyPress) return std::nullopt;
    // With Control, Alt or Super held it is a shortcut, not an edit, whatever the input method did with it.
    if (native.xkey.state & (ControlMask | Mod1Mask | Mod4Mask)) return InputMethodWatch::Press{};
    KeySym symbol = NoSymbol;
    char latin1[8];
    // Only the symbol is wanted, with Shift and the locks applied; the Latin-1 bytes go unused.
    XLookupString(&native.xkey, latin1, sizeof latin1, &symbol, nullptr);
    // The key is looked up without modifiers, so Shift with an arrow is still that arrow, while
    // the text comes from the symbol with modifiers.
    return InputMethodWatch::Press{.key = ToKeyOfWindowSystem(XLookupKeysym(&native.xkey, 0)),
                                   .strText = TypedText(symbol, native.xkey.state)};
}

std::string InputReader::TypedText(unsigned long a_nSymbol, unsigned a_nModifiers) {
    if (a_nModifiers & (ControlMask | Mod1Mask | Mod4Mask)) return {};
    // Input methods use this chord to switch modes, and a text here would let InputMethodWatch
    // type a space for it.
    if (a_nSymbol == XK_space && (a_nModifiers & ShiftMask)) return {};
    const char32_t character = CharacterOf(a_nSymbol);
    return character ? Utf8(character) : std::string();
}

std::optional<InputEvent> InputReader::ReadFinger(const SDL_TouchFingerEvent& a_event, const WindowLayout& a_layout) {
    // SDL gives a finger's place as a fraction of the window: 0.5 across a window 400 points wide
    // is point 200.
    InputEvent event{Type::PointerMove, a_layout.ToViewport(Vec2(a_event.x, a_event.y) * a_layout.vtPoints)};
    auto finger = std::find(m_ltFingers.begin(), m_ltFingers.end(), a_event.fingerId);
    if (finger == m_ltFingers.end()) {
        // A move or lift of a finger that was never seen going down has no number to go by.
        if (a_event.type != SDL_FINGERDOWN) return std::nullopt;
        // The lowest free number is used again. With fingers 0 and 1 down, lifting 0 gives the
        // next finger 0, and 1 stays 1.
        finger = std::find(m_ltFingers.begin(), m_ltFingers.end(), std::nullopt);
        // Adding a place may move the list's storage, so the iterator is taken anew.
        if (finger == m_ltFingers.end()) finger = m_ltFingers.emplace(finger);
        *finger = a_event.fingerId;
        event.type = Type::PointerDown;
    } else if (a_event.type == SDL_FINGERUP) {
        // The place is emptied, not erased, as erasing would shift the numbers of the fingers
        // after it.
        finger->reset();
        event.type = Type::PointerUp;
    }
    event.nPointer = int(finger - m_ltFingers.begin());
    return event;
}

}  // namespace seoga
