#include "platform/internal/InputMethodWatch.h"

#include <algorithm>
#include <utility>

namespace seoga {
namespace {

using Type = InputEvent::Type;

bool BeginsComposing(const InputMethodWatch::Seen& a_seen) {
    const auto* event = std::get_if<InputEvent>(&a_seen);
    return event && event->type == Type::Composition && !event->strText.empty();
}

bool IsAnswer(const InputMethodWatch::Seen& a_seen) {
    const auto* event = std::get_if<InputEvent>(&a_seen);
    return event && (event->type == Type::Composition || event->type == Type::Text);
}

}  // namespace

std::vector<InputEvent> InputMethodWatch::Sift(const std::vector<Seen>& a_ltPass) {
    // Which key the input method used cannot be told within a pass in which something was composed, so then every
    // editing key it took stays its own. A text key it took stays its own once something began to be composed, or
    // when it committed anything but the syllable composed before the pass, such as a character of its own for the key.
    // A key handed back while a syllable is composed always commits the syllable first, so a pass that leaves the
    // syllable uncommitted used its keys, as on a list of candidates, where space and digits choose.
    const std::string composedBefore = m_strComposing;
    const bool began = std::ranges::any_of(a_ltPass, BeginsComposing);
    const bool composed = !composedBefore.empty() || began;
    // A typed key keeps its place among the keys of its pass, but not before the input method's last answer in the
    // pass, which may commit the syllable before it.
    struct Piece {
        std::size_t nAt;
        std::string strText;
    };
    std::vector<Piece> typed;
    std::size_t afterAnswers = 0;
    std::string committed;
    std::vector<InputEvent> events;
    for (const Seen& seen : a_ltPass) {
        if (const auto* press = std::get_if<Press>(&seen)) {
            if (press->key && press->bTaken && !composed)
                events.push_back(InputEvent{.type = Type::Key, .key = *press->key});
            if (press->bTaken && !began && !press->strText.empty()) typed.push_back({events.size(), press->strText});
            continue;
        }
        const InputEvent& event = std::get<InputEvent>(seen);
        if (event.type == Type::Composition) {
            m_strComposing = event.strText;
            if (!event.strText.empty()) m_strLateCopy.clear();
        }
        if (event.type == Type::Text && !m_strLateCopy.empty() && event.strText == m_strLateCopy) {
            m_strLateCopy.clear();
        } else {
            if (event.type == Type::Text) committed += event.strText;
            events.push_back(event);
        }
        if (IsAnswer(seen)) afterAnswers = events.size();
    }
    if (committed != composedBefore) return events;
    // With nothing composed before, nothing was committed, and each key types in its place.
    const std::size_t earliest = composedBefore.empty() ? 0 : afterAnswers;
    // From the last, so that the places of the earlier ones stay; neighbours type as one text.
    for (auto piece = typed.rbegin(); piece != typed.rend();) {
        const std::size_t at = std::max(piece->nAt, earliest);
        std::string text;
        for (; piece != typed.rend() && std::max(piece->nAt, earliest) == at; ++piece) text.insert(0, piece->strText);
        events.insert(events.begin() + std::ptrdiff_t(at), InputEvent{.type = Type::Text, .strText = std::move(text)});
    }
    return events;
}

void InputMethodWatch::Stopped() {
    if (!m_strComposing.empty()) m_strLateCopy = std::exchange(m_strComposing, {});
}

}  // namespace seoga
