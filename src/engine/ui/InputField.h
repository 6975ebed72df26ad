#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace seoga {

/// One line of text that the person edits after a tap, through the system's input method. The syllable that is being
/// composed is shown underlined, and already counts as part of the text.
class InputField : public Control {
public:
    std::string GetText() const;
    void SetText(std::string_view a_strText);
    void SetPlaceholder(std::string a_strText);
    /// In characters; 0 for none.
    void SetCharacterLimit(int a_nLimit) { m_nLimit = a_nLimit; }

    void Focus();
    bool IsFocused() const { return m_bFocused; }

    std::vector<std::string> HandlerNames() const override { return onEndEdit.HandlerNames(); }
    void OnPointerDown(Vec2) override { Focus(); }
    void OnDeselect() override { EndEditing(); }
    void OnKeyboard(const InputEvent& a_event) override;
    void OnDraw(const DrawState& a_state, DrawList& a_list) override;

    Event<std::string> onValueChanged;
    /// The field lost the focus, or Enter was pressed; onSubmit follows in the second case.
    Event<std::string> onEndEdit;
    Event<std::string> onSubmit;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    friend Description<InputField>;

    /// What is left of the text once the limit and the ban on control characters are applied.
    std::u32string Admitted(std::string_view a_strText) const;
    void Insert(const std::u32string& a_strText);
    void ApplyKey(InputEvent::Key a_key);
    void EndEditing();
    void Blur();
    void Show();

    Ref<Text> m_label;
    Ref<Text> m_placeholder;
    int m_nLimit = 0;

    std::u32string m_strText;
    std::u32string m_strComposing;
    std::size_t m_nCaret = 0;
    double m_dCaretMovedAt = 0;
    bool m_bFocused = false;
};

}  // namespace seoga
