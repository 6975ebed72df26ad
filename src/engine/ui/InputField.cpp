/*
 * Edits a line of text held as code points, with the caret as an index into it and the syllable
 * being composed kept apart until it is committed. OnKeyboard changes this state while the field
 * is focused, Show copies it to the label, and OnDraw adds the underline and the caret. Focus
 * starts the editing; EndEditing ends it with onEndEdit, whereas disabling the field goes straight
 * to Blur and raises nothing.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Describe.h"
#include "platform/Utf8.h"

namespace seoga {
namespace {

constexpr float kStroke = 3;
constexpr double kBlinkSeconds = 1;

}  // namespace

DESCRIBE(InputField, Control) {
    a_schema.Field("label", &Self::m_label);
    a_schema.OptionalField("placeholder", &Self::m_placeholder);
    a_schema.Field("limit", &Self::m_nLimit);
    FIELD(onValueChanged);
    FIELD(onEndEdit);
    FIELD(onSubmit);
}

void InputField::OnCreate() {
    m_label->SetRich(false);
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Blur();
}

std::string InputField::GetText() const {
    // Works on a copy, so the syllable stays uncommitted: "ab" with the caret at 1 and "x" being
    // composed reads "axb".
    return Utf8::Encode(std::u32string(m_strText).insert(m_nCaret, m_strComposing));
}

void InputField::SetText(std::string_view a_strText) {
    // The old text has to go first, because Admitted counts it against the limit. No event is
    // raised here.
    m_strText.clear();
    m_strComposing.clear();
    m_nCaret = 0;
    Insert(Admitted(a_strText));
    Show();
}

void InputField::SetPlaceholder(std::string a_strText) {
    if (m_placeholder) m_placeholder->SetText(std::move(a_strText));
}

void InputField::Focus() {
    if (!CanTap()) return;
    // Selecting comes before the text input is switched on. A field that loses the selection here
    // runs its Blur, which switches the input off, and in the other order that would hit this
    // field.
    Pointer::Select(&GetNode());
    m_bFocused = true;
    m_dCaretMovedAt = Time::RealNow();

    const Rect field = GetNode().ScreenRect();
    const Vec2 topLeft = Camera::FlipScreenY(field.At({0, 1}));
    Engine::shared().GetWindow().SetTextInput(Rect::Between(topLeft, topLeft + field.Size()));
}

void InputField::OnKeyboard(const InputEvent& a_event) {
    if (!m_bFocused) return;
    // The comparison includes the composed syllable, so committing a syllable just as it was shown
    // raises no onValueChanged.
    const std::string before = GetText();
    if (a_event.type == InputEvent::Type::Composition) {
        m_strComposing = Admitted(a_event.strText);
    } else if (a_event.type == InputEvent::Type::Text) {
        m_strComposing.clear();
        Insert(Admitted(a_event.strText));
    } else if (m_strComposing.empty()) {
        // While a syllable is composed, the keys belong to the input method.
        ApplyKey(a_event.key);
    }
    m_dCaretMovedAt = Time::RealNow();
    Show();
    if (GetText() != before) onValueChanged.Invoke(GetText());
}

std::u32string InputField::Admitted(std::string_view a_strText) const {
    std::u32string text = Utf8::Decode(a_strText);
    std::erase_if(text, [](char32_t a_character) { return a_character < U' ' || a_character == U'\x7F'; });
    // The limit counts code points of the committed text. With a limit of 5 and 3 present, 2 more
    // pass; if the text is already longer than a new limit, nothing does.
    return m_nLimit > 0 ? text.substr(0, std::max(0, m_nLimit - int(m_strText.size()))) : text;
}

void InputField::Insert(const std::u32string& a_strText) {
    m_strText.insert(m_nCaret, a_strText);
    m_nCaret += a_strText.size();
}

void InputField::ApplyKey(InputEvent::Key a_key) {
    using enum InputEvent::Key;
    // The caret stays between 0 and the text's length. It is unsigned, so Backspace and Left test
    // for 0 before they step back. Delete at the end is a valid erase that removes nothing.
    switch (a_key) {
        case Backspace:
            if (m_nCaret > 0) m_strText.erase(--m_nCaret, 1);
            break;
        case Delete: m_strText.erase(m_nCaret, 1); break;
        case Left: m_nCaret -= m_nCaret > 0 ? 1 : 0; break;
        case Right: m_nCaret = std::min(m_nCaret + 1, m_strText.size()); break;
        case Home: m_nCaret = 0; break;
        case End: m_nCaret = m_strText.size(); break;
        case Enter:
            // The field has lost its focus before either event is raised, so a later deselection
            // does not raise onEndEdit again.
            EndEditing();
            onSubmit.Invoke(GetText());
            break;
        case Back: break;
    }
}

void InputField::EndEditing() {
    if (!m_bFocused) return;
    Blur();
    onEndEdit.Invoke(GetText());
}

void InputField::Blur() {
    if (!std::exchange(m_bFocused, false)) return;
    // A syllable still being composed is kept as text, and GetText reads the same before and
    // after.
    Insert(std::exchange(m_strComposing, {}));
    Engine::shared().GetWindow().SetTextInput(std::nullopt);
}

void InputField::Show() {
    m_label->SetText(GetText());
    if (m_placeholder) m_placeholder->GetNode().SetActive(m_label->GetText().empty());
}

void InputField::OnDraw(const DrawState& a_state, DrawList& a_list) {
    if (!m_bFocused || !m_label) return;
    DrawState state = a_state;
    // Caret positions belong to the label, so its frame replaces the field's own.
    state.frame = m_label->GetNode().WorldFrame();
    const float height = m_label->FontSize() * 1.1f;
    const Vec2 composedFrom = m_label->CaretPosition(int(m_nCaret));
    const Vec2 caret = m_label->CaretPosition(int(m_nCaret + m_strComposing.size()));

    a_list.Add(state, {composedFrom.x, caret.y - height / 2 - kStroke, caret.x - composedFrom.x, kStroke},
               m_label->GetColor());
    // The caret shows in the first half of each period. Keyboard events restart the period, which
    // keeps it visible during typing.
    if (std::fmod(Time::RealNow() - m_dCaretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2)
        a_list.Add(state, {caret.x, caret.y - height / 2, kStroke, height}, m_label->GetColor());
}

}  // namespace seoga
