#pragma once

#include "engine/templates/ComponentType.h"

/// Makes a component known to templates and named messages. Written once, in its source file, in namespace seoga:
///
///     DESCRIBE(UIPopupCoupon, HPopup) {
///         FIELD(m_inputCode);
///         HANDLER(OnBtnOK);
///     }
///
/// The base is the nearest described base class, or Component. To describe private members, the class declares
/// `friend Description<UIPopupCoupon>;`.
#define DESCRIBE(Class, BaseClass)                                                                         \
    template <>                                                                                            \
    struct Description<Class> {                                                                            \
        using Self = Class;                                                                                \
        static void Fill([[maybe_unused]] Schema<Class> a_schema);                                         \
        static const bool kRegistered;                                                                     \
    };                                                                                                     \
    const bool Description<Class>::kRegistered = (Fill(Schema<Class>::Register<BaseClass>(#Class)), true); \
    void Description<Class>::Fill([[maybe_unused]] Schema<Class> a_schema)

/// A field under its member's name. A template must set it when it refers to nodes, components or templates.
#define FIELD(member) a_schema.Field(#member, &Self::member)
/// A reference that a template may leave out.
#define OPTIONAL_FIELD(member) a_schema.OptionalField(#member, &Self::member)
/// An operation with at most one argument, for a template's events and for named messages.
#define HANDLER(operation) a_schema.Handler(#operation, &Self::operation)

namespace seoga {

template <class T>
inline constexpr bool kIsReference = std::same_as<T, Template>;
template <class T>
inline constexpr bool kIsReference<Ref<T>> = true;
template <class T>
inline constexpr bool kIsReference<std::vector<T>> = kIsReference<T>;
template <class T, std::size_t N>
inline constexpr bool kIsReference<std::array<T, N>> = kIsReference<T>;

template <class T>
class Schema {
public:
    template <class Base>
    requires std::derived_from<T, Base>
    static Schema Register(const char* a_strName) {
        ComponentType& type = ComponentType::Register(typeid(T), a_strName, typeid(Base));
        if constexpr (std::is_default_constructible_v<T>) type.pfnMake = MakeComponent<T>;
        return Schema(type);
    }

    template <class Value, class Owner>
    void Field(const char* a_strName, Value Owner::*a_member, bool a_bRequired = kIsReference<Value>) {
        const auto read = [a_member](Component& a_component, const FieldSource& a_source) {
            ReadField(a_source, static_cast<T&>(a_component).*a_member);
        };
        m_type.dicFields.emplace(a_strName, FieldType{read, a_bRequired});
    }

    template <class Value, class Owner>
    void OptionalField(const char* a_strName, Value Owner::*a_member) {
        Field(a_strName, a_member, false);
    }

    template <std::invocable<T&> Operation>
    void Handler(const char* a_strName, Operation a_operation) {
        const auto call = [a_operation](Component& a_component, const std::any&) {
            (static_cast<T&>(a_component).*a_operation)();
        };
        m_type.dicHandlers.emplace(a_strName, HandlerType{typeid(void), call, nullptr});
    }

    template <class Result, class Owner, class Parameter>
    void Handler(const char* a_strName, Result (Owner::*a_operation)(Parameter)) {
        HandlerOf<Parameter>(a_strName, a_operation);
    }

    template <class Result, class Owner, class Parameter>
    void Handler(const char* a_strName, Result (Owner::*a_operation)(Parameter) const) {
        HandlerOf<Parameter>(a_strName, a_operation);
    }

    /// Child elements with this tag are data of the component, and go to the operation.
    void Elements(const char* a_strTag, void (T::*a_read)(const ElementReader&)) {
        m_type.dicElements.emplace(a_strTag, [a_read](Component& a_component, const ElementReader& a_element) {
            (static_cast<T&>(a_component).*a_read)(a_element);
        });
    }

private:
    explicit Schema(ComponentType& a_type) : m_type(a_type) {}

    template <class Parameter, class Operation>
    void HandlerOf(const char* a_strName, Operation a_operation) {
        using Plain = std::remove_cvref_t<Parameter>;
        using Argument = std::conditional_t<std::same_as<Plain, std::string_view>, std::string, Plain>;
        const auto call = [a_operation](Component& a_component, const std::any& a_argument) {
            (static_cast<T&>(a_component).*a_operation)(std::any_cast<const Argument&>(a_argument));
        };
        HandlerType handler{typeid(Argument), call, nullptr};
        if constexpr (std::is_arithmetic_v<Argument> || std::same_as<Argument, std::string>) {
            handler.pfnReadArgument = [](const FieldSource& a_source) {
                Argument value{};
                ReadField(a_source, value);
                return std::any(value);
            };
        }
        m_type.dicHandlers.emplace(a_strName, std::move(handler));
    }

    ComponentType& m_type;
};

}  // namespace seoga
