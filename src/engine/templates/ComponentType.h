#pragma once

#include <map>

#include "engine/templates/Fields.h"

namespace seoga {

struct FieldType {
    std::function<void(Component&, const FieldSource&)> read;
    bool bRequired;
};

struct HandlerType {
    /// void for a handler without an argument.
    std::type_index argumentType;
    /// Throws when the argument is of another type.
    std::function<void(Component&, const std::any&)> call;
    /// Reads the argument written in a binding; null for a type that cannot be written there.
    std::any (*pfnReadArgument)(const FieldSource&);
};

/// What templates and named messages know of a component class. Filled before main() and constant from then on.
struct ComponentType {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    std::string strName;
    std::type_index baseType;
    /// Null for a class that only serves as a base.
    std::unique_ptr<Component> (*pfnMake)() = nullptr;
    ByName<FieldType> dicFields;
    ByName<HandlerType> dicHandlers;
    ByName<std::function<void(Component&, const ElementReader&)>> dicElements;

    static ComponentType& Register(std::type_index a_type, std::string a_strName, std::type_index a_baseType);
    static const ComponentType* Find(std::string_view a_strName);
    static const ComponentType* Find(std::type_index a_type);

    /// Null when the base is Component itself.
    const ComponentType* Base() const { return Find(baseType); }

    /// Looks in this class and then in its bases.
    template <class T>
    const T* Lookup(ByName<T> ComponentType::*a_table, std::string_view a_strName) const {
        for (const ComponentType* type = this; type; type = type->Base())
            if (const auto found = (type->*a_table).find(a_strName); found != (type->*a_table).end())
                return &found->second;
        return nullptr;
    }
};

const HandlerType* FindHandler(const Component& a_component, std::string_view a_strName);

}  // namespace seoga
