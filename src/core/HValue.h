#pragma once

#include <any>
#include <optional>
#include <typeindex>

#include "core/HString.h"

namespace seoga {

/// One value and its type. The typed setters keep the value as text, which the typed getters read tolerantly.
/// Reading an object as another type, text included, throws std::bad_any_cast.
class HValue {
public:
    static HValue Create() { return {}; }
    static HValue Create(std::string_view a_strValue) { return Made(&HValue::SetText, a_strValue); }
    static HValue Create(const char* a_strValue) { return Create(std::string_view(a_strValue)); }
    static HValue Create(int a_nValue) { return Made(&HValue::SetInt, a_nValue); }
    static HValue Create(std::uint32_t a_uValue) { return Made(&HValue::SetUInt, a_uValue); }
    static HValue Create(std::int64_t a_lValue) { return Made(&HValue::SetLong, a_lValue); }
    static HValue Create(float a_fValue) { return Made(&HValue::SetFloat, a_fValue); }
    static HValue Create(double a_dValue) { return Made(&HValue::SetDouble, a_dValue); }
    static HValue Create(bool a_bValue) { return Made(&HValue::SetBool, a_bValue); }
    static HValue Create(const DateTime& a_date) { return Made(&HValue::SetDateTime, a_date); }

    /// The held text; empty when nothing is held.
    const std::string& Value() const;
    std::string ToString() const { return Value(); }
    const std::any& ValueObj() const { return m_value; }
    /// The type that the last setter recorded.
    std::optional<std::type_index> Type() const { return m_type; }

    /// Holds the text and records the text type.
    void SetText(std::string_view a_strValue) { SetValue(std::string(a_strValue), typeid(std::string)); }
    /// Holds the text and leaves the recorded type.
    void SetString(std::string_view a_strValue) { m_value = std::string(a_strValue); }
    void SetInt(int a_nValue) { SetValue(HString::ToItoa(a_nValue), typeid(int)); }
    void SetUInt(std::uint32_t a_uValue) { SetValue(HString::ToUtoa(a_uValue), typeid(std::uint32_t)); }
    void SetLong(std::int64_t a_lValue) { SetValue(HString::ToLtoa(a_lValue), typeid(std::int64_t)); }
    void SetFloat(float a_fValue) { SetValue(HString::ToFtoa(a_fValue), typeid(float)); }
    void SetDouble(double a_dValue) { SetValue(HString::ToDtoa(a_dValue), typeid(double)); }
    void SetBool(bool a_bValue) { SetValue(HString::ToItoa(a_bValue), typeid(bool)); }
    void SetDateTime(const DateTime& a_date) { SetValue(HString::ToDateTimeToA(a_date), typeid(DateTime)); }

    int ValueInt() const { return HString::ToAtoi(Value()); }
    std::uint32_t ValueUInt() const { return HString::ToAtou(Value()); }
    std::int64_t ValueLong() const { return HString::ToAtol(Value()); }
    float ValueFloat() const { return HString::ToAtof(Value()); }
    double ValueDouble() const { return HString::ToAtod(Value()); }
    /// Only a number other than 0 is true; the text "true" is not.
    bool ValueBool() const { return ValueInt() != 0; }
    DateTime ValueDateTime() const { return HString::ToAtoDateTime(Value()); }

    int ToInt() const { return ValueInt(); }
    std::uint32_t ToUInt() const { return ValueUInt(); }
    std::int64_t ToLong() const { return ValueLong(); }
    float ToFloat() const { return ValueFloat(); }
    double ToDouble() const { return ValueDouble(); }
    bool ToBool() const { return ValueBool(); }
    DateTime ToDateTime() const { return ValueDateTime(); }

    void SetValue(std::any a_value, std::optional<std::type_index> a_type);
    /// Holds the object and records its own type.
    void SetValueObj(std::any a_value);
    /// Holds the value itself, not its text. A null pointer or an empty callback holds nothing.
    template <class T>
    void SetValue(T a_value) {
        if constexpr (requires { a_value ? a_value == nullptr : true; })
            if (!a_value) return SetValueObj({});
        if constexpr (std::is_convertible_v<T, std::string_view>)
            SetText(a_value);
        else
            SetValueObj(std::move(a_value));
    }
    /// None when nothing is held.
    template <class T>
    std::optional<T> GetValue() const {
        return m_value.has_value() ? std::optional(std::any_cast<T>(m_value)) : std::nullopt;
    }

    /// The text, to and from the preference store.
    HValue& Save(std::string_view a_strKey);
    HValue& Load(std::string_view a_strKey);

private:
    template <class Setter, class T>
    static HValue Made(Setter a_setter, const T& a_value) {
        HValue value;
        (value.*a_setter)(a_value);
        return value;
    }

    std::any m_value = std::string();
    std::optional<std::type_index> m_type;
};

}  // namespace seoga
