#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Window.h"

namespace seoga {

/// Follows the system's input method behind SDL's text input, and makes up for two things that SDL's own client of
/// the input method leaves undone:
/// - A key that the input method takes without using it is handed back to the application with a signal that SDL
///   ignores. Hangul input does this in its Hangul mode with the keys that are not letters, Backspace with nothing
///   composed among them, and digits, space and punctuation, so they would do nothing. Such an editing key is given
///   to us here when nothing shows that the input method used it: nothing was composed before the pass, and nothing
///   began to be composed during it. Such a text key is typed here when nothing began to be composed during its pass
///   and what was committed then is exactly the syllable composed before: a key that Hangul input uses always leaves a
///   syllable being composed, the keys that it takes for itself, its mode switches and chords, type no text, and an
///   input method that types a key in a way of its own commits what it typed, and one that hands a key back commits
///   the syllable before it, so a key that leaves the syllable composed was its own. The key types after what the input
///   method committed in that pass, as the input method committed the syllable before it handed the key back, and in
///   its place among the editing keys of the pass.
/// - The input method commits what it was composing when text input stops, and SDL hands that commit over when text
///   input starts again, to whichever field has it then. The field took the syllable itself when its edit ended, so
///   that late copy is dropped.
/// Main thread only.
class InputMethodWatch {
public:
    /// A key that the window system saw pressed. The key is set for the editing keys, none for the others.
    struct Press {
        std::optional<InputEvent::Key> key;
        /// Whether SDL made no key event of it, because the input method took it.
        bool bTaken = true;
        /// What the key types with the modifiers held; empty for the keys that type nothing.
        std::string strText;
    };
    using Seen = std::variant<Press, InputEvent>;

    /// Our events from one pass over the window system's queue, in their order. The input method answers the keys of
    /// a pass at its end, so a pass must not be split or joined to another.
    std::vector<InputEvent> Sift(const std::vector<Seen>& a_ltPass);
    /// Text input has stopped, and with it the composition.
    void Stopped();

private:
    std::string m_strComposing;
    /// What the input method will commit again, once text input starts.
    std::string m_strLateCopy;
};

}  // namespace seoga
