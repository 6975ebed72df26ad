/*
 * Replays what the window system and SDL report during text input and checks which keys and texts
 * reach the app. A pass is a list of key presses and events seen together; Follow sends passes
 * through one InputMethodWatch and Words turns the outcome into a short string to compare. The
 * cases cover keys the input method took without using, a syllable committed again after text
 * input stopped, and the character a key types.
 */
#include <gtest/gtest.h>

// After the test framework's headers: the window system's define macros, None among them, that would break them.
#include <X11/X.h>
#include <X11/keysym.h>

#include "platform/internal/InputMethodWatch.h"
#include "platform/internal/InputReader.h"

namespace seoga {
namespace {

using Key = InputEvent::Key;
using Type = InputEvent::Type;
using Press = InputMethodWatch::Press;
using Pass = std::vector<InputMethodWatch::Seen>;

// A Press counts as taken by the input method unless a case sets that flag to false.
const Press kTakenBackspace{Key::Backspace};
// Neither a key nor a text is given, so the watch has nothing to pass on in its place, even when
// the input method does not use it.
const Press kTakenLetter{};

/// A text key that the input method took.
Press Typed(std::string a_strText) {
    return {.strText = std::move(a_strText)};
}

InputEvent Composing(std::string a_strText) {
    return {.type = Type::Composition, .strText = std::move(a_strText)};
}
InputEvent Committed(std::string a_strText) {
    return {.type = Type::Text, .strText = std::move(a_strText)};
}
InputEvent KeyEvent(Key a_key) {
    return {.type = Type::Key, .key = a_key};
}

/// The events as short words, in order: the keys and the committed texts; compositions are passed on unchanged.
std::string Words(const std::vector<InputEvent>& a_ltEvents) {
    std::string words;
    for (const InputEvent& event : a_ltEvents) {
        if (event.type == Type::Key) words += event.key == Key::Backspace ? "Backspace " : "key ";
        if (event.type == Type::Text) words += "[" + event.strText + "] ";
    }
    return words;
}

/// Passes in order; an empty pass stands for text input stopping.
std::string Follow(const std::vector<Pass>& a_ltPasses) {
    // One watch sees all passes of a case, because what is composed in one pass decides how a key
    // in a later one is read.
    InputMethodWatch watch;
    std::string words;
    for (const Pass& pass : a_ltPasses) {
        if (pass.empty()) watch.Stopped();
        words += Words(watch.Sift(pass));
    }
    return words;
}

TEST(InputMethod, AnEditingKeyThatTheInputMethodTookWithoutUsingItReachesTheAppOnce) {
    // With nothing composed, a taken Backspace is passed on; with something composed, it was used
    // there. In the third case 나 shrinks to ㄴ and then to nothing, which uses two Backspaces, and
    // the third one reaches the app. If it is unclear which key was used, none is passed on, since
    // a wrong Backspace would delete text.
    const struct {
        const char* name;
        std::vector<Pass> passes;
        std::string expected;
    } cases[] = {
        {"taken with nothing composed, and handed back with a signal SDL ignores",
         {{kTakenBackspace, Composing("")}},
         "Backspace "},
        {"delivered by SDL, as without an input method or in its Latin mode",
         {{Press{Key::Backspace, false}, KeyEvent(Key::Backspace)}},
         "Backspace "},
        {"taking the composed syllable apart, down to nothing, and then deleting",
         {{kTakenLetter, Composing("나")},
          {kTakenBackspace, Composing("ㄴ")},
          {kTakenBackspace, Composing("")},
          {kTakenBackspace, Composing("")}},
         "Backspace "},
        {"in one pass with a letter that begins a syllable, which of them the input method used is unknown",
         {{kTakenLetter, kTakenBackspace, Composing("ㅎ"), Composing("")}},
         ""},
        {"a letter that the input method took, and Enter that it passed on",
         {{kTakenLetter, Composing("")}, {Press{Key::Enter, false}, KeyEvent(Key::Enter)}},
         "key "},
    };
    for (const auto& c : cases) EXPECT_EQ(Follow(c.passes), c.expected) << c.name;
}

TEST(InputMethod, WhatWasComposedWhenTextInputStoppedIsNotCommittedAgainWhenItStarts) {
    // Stopping with 글 composed makes the watch expect one late copy of it. That copy is dropped,
    // also when other text comes first, and the next 글 stays. A new syllable begun in the meantime
    // ends the expectation, so a 글 committed after it counts as typed. With nothing composed at
    // the stop, nothing is expected and the second 한 passes.
    const struct {
        const char* name;
        std::vector<Pass> passes;
        std::string expected;
    } cases[] = {
        {"the late copy, once; the same syllable typed later stays",
         {{kTakenLetter, Composing("글")},
          {},
          {Composing(""), Committed("글"), Composing("")},
          {kTakenLetter, Composing("글")},
          {Committed("글")}},
         "[글] "},
        {"Latin letters typed before the late copy came",
         {{kTakenLetter, Composing("글")}, {}, {Committed("a"), Committed("글")}},
         "[a] "},
        {"an input method that drops what it composed, and a new syllable begun",
         {{kTakenLetter, Composing("글")}, {}, {kTakenLetter, Composing("ㄱ")}, {Composing(""), Committed("글")}},
         "[글] "},
        {"nothing composed when it stopped",
         {{kTakenLetter, Composing("한")}, {Composing(""), Committed("한")}, {}, {Committed("한")}},
         "[한] [한] "},
    };
    for (const auto& c : cases) EXPECT_EQ(Follow(c.passes), c.expected) << c.name;
}

TEST(InputMethod, ATextKeyThatTheInputMethodTookWithoutUsingItTypesOnceAfterWhatItCommitted) {
    // A taken text key types its own character when the input method neither composed nor
    // committed anything with it. After 하 a space gives "[하] [ ]": the syllable comes first, since
    // it was typed first. A committed character such as ， replaces the key's own. While a syllable
    // stays composed, spaces and digits may be moving through candidates, so they type nothing.
    const struct {
        const char* name;
        std::vector<Pass> passes;
        std::string expected;
    } cases[] = {
        {"a digit with nothing composed", {{Typed("9"), Composing(""), Composing("")}}, "[9] "},
        {"a space right after a syllable, which the input method commits before handing the space back",
         {{kTakenLetter, Composing("하")}, {Typed(" "), Composing(""), Committed("하"), Composing(""), Composing("")}},
         "[하] [ ] "},
        {"two digits in one pass after a syllable",
         {{kTakenLetter, Composing("나")},
          {Typed("9"), Typed("9"), Composing(""), Committed("나"), Composing(""), Composing("")}},
         "[나] [99] "},
        {"delivered by SDL too, as without an input method or in its Latin mode",
         {{Press{.bTaken = false, .strText = "9"}, Committed("9")}},
         "[9] "},
        {"a letter that begins a syllable", {{Typed("g"), Composing("ㅎ")}}, ""},
        {"a letter that commits the syllable and begins the next",
         {{kTakenLetter, Composing("한")}, {Typed("k"), Composing(""), Committed("하"), Composing("나")}},
         "[하] "},
        {"a digit in one pass with a letter that begins a syllable, which of them the input method used is unknown",
         {{Typed("9"), Typed("g"), Composing(""), Composing(""), Composing("ㅎ")}},
         ""},
        {"the mode switch, which types nothing, committing the syllable",
         {{kTakenLetter, Composing("ㄲ")}, {kTakenLetter, Composing(""), Committed("ㄲ"), Composing("")}},
         "[ㄲ] "},
        {"a digit that no answer of the input method followed in its pass", {{Typed("1")}}, "[1] "},
        {"digits and Backspaces in one pass, each in its place",
         {{Typed("1"), kTakenBackspace, Typed("2"), Typed("3"), kTakenBackspace, Composing("")}},
         "[1] Backspace [23] Backspace "},
        {"a punctuation mark for which the input method commits a character of its own",
         {{Typed(","), Committed("，"), Composing("")}},
         "[，] "},
        {"a space and a digit that step through a list of candidates, leaving the syllable composed",
         {{kTakenLetter, Composing("한")}, {Typed(" ")}, {Typed("2"), Composing("한")}, {Typed(" ")}},
         ""},
        {"a digit that chooses the word committed in place of what was composed",
         {{kTakenLetter, Composing("ni")}, {Typed("2"), Composing(""), Committed("你"), Composing("")}},
         "[你] "},
    };
    for (const auto& c : cases) EXPECT_EQ(Follow(c.passes), c.expected) << c.name;
}

TEST(InputMethod, AKeyOfTheWindowSystemTypesItsCharacterWithTheModifiersHeld) {
    // Control, Mod1 and Mod4 make a key a shortcut, which types nothing, and neither do Return,
    // Backspace and the keys that switch modes. The keypad gives its digits with Mod2 held. A
    // symbol of 0x1000000 or more carries a Unicode code point: 0x100ac00 less 0x1000000 is
    // 0xac00, the syllable 가. Shift with the space bar is left out as well, though Shift with
    // other keys types their character.
    const struct {
        KeySym symbol;
        unsigned modifiers;
        std::string expected;
    } cases[] = {
        {XK_9, 0, "9"},           {XK_parenleft, ShiftMask, "("},
        {XK_space, 0, " "},       {XK_asciitilde, ShiftMask, "~"},
        {XK_KP_1, Mod2Mask, "1"}, {XK_KP_Decimal, Mod2Mask, "."},
        {XK_KP_Space, 0, " "},    {XK_eacute, 0, "é"},
        {0x100ac00, 0, "가"},     {XK_space, ShiftMask, ""},
        {XK_a, ControlMask, ""},  {XK_a, Mod1Mask, ""},
        {XK_a, Mod4Mask, ""},     {XK_Return, 0, ""},
        {XK_BackSpace, 0, ""},    {XK_Hangul, 0, ""},
        {XK_Shift_L, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InputReader::TypedText(c.symbol, c.modifiers), c.expected) << std::hex << c.symbol;
}

}  // namespace
}  // namespace seoga
