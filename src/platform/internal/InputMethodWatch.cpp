#include "platform/internal/InputMethodWatch.h"

#include <algorithm>

namespace seoga {
namespace {

using Type = InputEvent::Type;

bool BeginsComposing(const InputMethodWatch::Seen& a_seen) {
    const auto* event = std::get_if<InputEvent>(&a_seen);
    return event && event->type == Type::Composition && !event->strText.empty();
}

}  // namespace

std::vector<InputEvent> InputMethodWatch::Sift(const std::vector<Seen>& a_ltPass) {
    // Which key the input method used cannot be told within a pass in which something was composed, so then every
    // key it took stays its own.
    const bool composed = !m_strComposing.empty() || std::ranges::any_of(a_ltPass, BeginsComposing);
    std::vector<InputEvent> events;
    for (const Seen& seen : a_ltPass) {
        if (const auto* press = std::get_if<Press>(&seen)) {
            if (press->key && press->bTaken && !composed)
                events.push_back(InputEvent{.type = Type::Key, .key = *press->key});
            continue;
        }
        const InputEvent& event = std::get<InputEvent>(seen);
        if (event.type == Type::Composition) {
            m_strComposing = event.strText;
            if (!event.strText.empty()) m_strLateCopy.clear();
        }
        if (event.type == Type::Text && !m_strLateCopy.empty() && event.strText == m_strLateCopy) {
            m_strLateCopy.clear();
            continue;
        }
        events.push_back(event);
    }
    return events;
}

void InputMethodWatch::Stopped() {
    if (!m_strComposing.empty()) m_strLateCopy = std::exchange(m_strComposing, {});
}

}  // namespace seoga
