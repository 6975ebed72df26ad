#include <gtest/gtest.h>

#include "platform/internal/InputMethodWatch.h"

namespace seoga {
namespace {

using Key = InputEvent::Key;
using Type = InputEvent::Type;
using Press = InputMethodWatch::Press;
using Pass = std::vector<InputMethodWatch::Seen>;

const Press kTakenBackspace{Key::Backspace};
const Press kTakenLetter{};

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
    InputMethodWatch watch;
    std::string words;
    for (const Pass& pass : a_ltPasses) {
        if (pass.empty()) watch.Stopped();
        words += Words(watch.Sift(pass));
    }
    return words;
}

TEST(InputMethod, AnEditingKeyThatTheInputMethodTookWithoutUsingItReachesTheAppOnce) {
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

}  // namespace
}  // namespace seoga
