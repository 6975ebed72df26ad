#pragma once

#include <any>
#include <array>
#include <optional>
#include <typeindex>

#include "engine/Event.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/templates/Element.h"
#include "engine/templates/Template.h"
#include "platform/Sound.h"

namespace seoga {

/// The text of one field of a template that is being instantiated. A type can be a field when ReadField takes it.
struct FieldSource {
    std::string_view strText;
    const Attribute& attribute;
    /// The node whose component has the field, and the root of the copy; names are looked up between the two.
    Node& owner;
    Node& root;
    /// Set for an item of a list whose pattern has already been matched.
    Node* pMatch = nullptr;

    [[noreturn]] void Fail(std::string_view a_strProblem) const;
    FieldSource With(std::string_view a_strText) const { return {a_strText, attribute, owner, root}; }

    /// The parts between the separators, trimmed; none for an empty text.
    std::vector<FieldSource> Split(char a_separator) const;
    /// The comma-separated items, with "Name*" spread into the nodes that match.
    std::vector<FieldSource> Items() const;
    /// The space-separated numbers, of which there must be one of the given counts.
    std::vector<float> Numbers(std::initializer_list<std::size_t> a_counts) const;
    Node& FindNode() const;
};

/// A handler of a component, found for an event of a template.
struct Binding {
    std::string strName;
    std::function<void(const std::any&)> call;
};
/// The handlers that the text names, for an event whose argument has that type.
std::vector<Binding> ReadBindings(const FieldSource& a_source, std::type_index a_argumentType);

void ReadField(const FieldSource& a_source, bool& a_bValue);
void ReadField(const FieldSource& a_source, int& a_nValue);
void ReadField(const FieldSource& a_source, float& a_fValue);
void ReadField(const FieldSource& a_source, std::string& a_strValue);
void ReadField(const FieldSource& a_source, Vec2& a_vtValue);
void ReadField(const FieldSource& a_source, Color& a_color);
void ReadField(const FieldSource& a_source, Insets& a_insets);
void ReadField(const FieldSource& a_source, SpritePtr& a_sprite);
void ReadField(const FieldSource& a_source, AudioClipPtr& a_clip);
/// Reads the list's sounds side by side; fails at the first that is missing or damaged, as one by one would.
void ReadField(const FieldSource& a_source, std::vector<AudioClipPtr>& a_ltClips);
void ReadField(const FieldSource& a_source, Template& a_template);

template <class T>
void ReadField(const FieldSource& a_source, Ref<T>& a_ref) {
    if (a_source.strText.empty()) return;
    Node& node = a_source.FindNode();
    if constexpr (std::same_as<T, Node>) {
        a_ref = &node;
    } else {
        a_ref = node.GetComponent<T>();
        if (!a_ref) a_source.Fail("\"" + node.Name() + "\" lacks the component that the field needs");
    }
}

template <class... Args>
requires(sizeof...(Args) <= 1) void ReadField(const FieldSource& a_source, Event<Args...>& a_event) {
    std::type_index argumentType = typeid(void);
    ((argumentType = typeid(Args)), ...);
    for (Binding& binding : ReadBindings(a_source, argumentType))
        a_event.Bind([call = std::move(binding.call)](Args... a_args) { call(std::any(a_args...)); }, binding.strName);
}

template <class T>
void ReadField(const FieldSource& a_source, std::optional<T>& a_value) {
    ReadField(a_source, a_value.emplace());
}

template <class T>
void ReadField(const FieldSource& a_source, std::vector<T>& a_ltValues) {
    a_ltValues.clear();
    for (const FieldSource& item : a_source.Items()) ReadField(item, a_ltValues.emplace_back());
}

template <class T, std::size_t N>
void ReadField(const FieldSource& a_source, std::array<T, N>& a_values) {
    const std::vector<FieldSource> items = a_source.Items();
    if (items.size() != N) a_source.Fail("needs " + std::to_string(N) + " items");
    for (std::size_t i = 0; i < N; ++i) ReadField(items[i], a_values[i]);
}

/// For the ReadField of an enumeration.
template <class T>
T ReadChoice(const FieldSource& a_source, std::initializer_list<std::pair<std::string_view, T>> a_choices) {
    for (const auto& [name, value] : a_choices)
        if (name == a_source.strText) return value;
    a_source.Fail("is none of the choices");
}

/// Reads an element that is data of a component, such as an animator's state.
class ElementReader {
public:
    ElementReader(const Element& a_element, Node& a_owner, Node& a_root)
        : m_element(a_element), m_owner(a_owner), m_root(a_root) {}

    const std::string& Tag() const { return m_element.strTag; }
    std::vector<ElementReader> Children() const;
    [[noreturn]] void Fail(const std::string& a_strProblem) const;
    /// Fails on any other attribute.
    void Allow(std::initializer_list<std::string_view> a_names) const;

    /// Fails when the attribute is missing.
    FieldSource Source(std::string_view a_strName) const;
    /// Leaves the value alone when the attribute is missing.
    template <class T>
    void Read(std::string_view a_strName, T& a_value) const {
        if (m_element.Find(a_strName)) ReadField(Source(a_strName), a_value);
    }
    template <class T>
    T Get(std::string_view a_strName) const {
        T value{};
        ReadField(Source(a_strName), value);
        return value;
    }

private:
    const Element& m_element;
    Node& m_owner;
    Node& m_root;
};

}  // namespace seoga
