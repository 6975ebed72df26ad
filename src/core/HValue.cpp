/*
 * Keeps a value and its recorded type in step, and stores the text in preferences.
 */
#include "core/HValue.h"

#include "platform/Preferences.h"

namespace seoga {

const std::string& HValue::Value() const {
    // Static, because the caller receives a reference that must outlive the call.
    static const std::string kNothing;
    return m_value.has_value() ? std::any_cast<const std::string&>(m_value) : kNothing;
}

void HValue::SetValue(std::any a_value, std::optional<std::type_index> a_type) {
    m_value = std::move(a_value);
    m_type = a_type;
}

void HValue::SetValueObj(std::any a_value) {
    m_value = std::move(a_value);
    m_type = m_value.has_value() ? std::optional<std::type_index>(m_value.type()) : std::nullopt;
}

HValue& HValue::Save(std::string_view a_strKey) {
    Preferences::SetString(a_strKey, Value());
    return *this;
}

HValue& HValue::Load(std::string_view a_strKey) {
    // SetString keeps the recorded type, so an int stays one.
    SetString(Preferences::GetString(a_strKey));
    return *this;
}

}  // namespace seoga
