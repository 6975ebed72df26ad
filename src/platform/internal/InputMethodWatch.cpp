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
    // The typed keys wait for the input method's last answer in the pass, which may commit the syllable before them.
    const auto lastAnswer = std::ranges::find_if(a_ltPass.rbegin(), a_ltPass.rend(), IsAnswer).base();
    std::string typed, committed;
    std::optional<std::size_t> typedAt;
    std::vector<InputEvent> events;
    for (auto seen = a_ltPass.begin(); seen != a_ltPass.end(); ++seen) {
        if (seen >= lastAnswer && !typed.empty() && !typedAt) typedAt = events.size();
        if (const auto* press = std::get_if<Press>(&*seen)) {
            if (press->key && press->bTaken && !composed)
                events.push_back(InputEvent{.type = Type::Key, .key = *press->key});
            if (press->bTaken && !began) typed += press->strText;
            continue;
        }
        const InputEvent& event = std::get<InputEvent>(*seen);
        if (event.type == Type::Composition) {
            m_strComposing = event.strText;
            if (!event.strText.empty()) m_strLateCopy.clear();
        }
        if (event.type == Type::Text && !m_strLateCopy.empty() && event.strText == m_strLateCopy) {
            m_strLateCopy.clear();
            continue;
        }
        if (event.type == Type::Text) committed += event.strText;
        events.push_back(event);
    }
    if (!typed.empty() && committed == composedBefore)
        events.insert(events.begin() + std::ptrdiff_t(typedAt.value_or(events.size())),
                      InputEvent{.type = Type::Text, .strText = typed});
    return events;
}

void InputMethodWatch::Stopped() {
    if (!m_strComposing.empty()) m_strLateCopy = std::exchange(m_strComposing, {});
}

}  // namespace seoga
