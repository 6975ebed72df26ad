/*
 * Holds the one table of described component classes, found by type or by name. Schema fills it
 * through Register; Find and FindHandler only read it.
 */
#include "engine/templates/ComponentType.h"

namespace seoga {
namespace {

struct Registry {
    std::map<std::type_index, ComponentType> dicByType;
    ComponentType::ByName<const ComponentType*> dicByName;
};

Registry& TheRegistry() {
    // Made at first use, because registration runs from static initialisers in several source
    // files, whose order is not fixed.
    static Registry registry;
    return registry;
}

}  // namespace

ComponentType& ComponentType::Register(std::type_index a_type, std::string a_strName, std::type_index a_baseType) {
    Registry& registry = TheRegistry();
    // Map entries do not move, so the name table and the callers can keep this address. A type
    // registered twice keeps its first entry.
    ComponentType& type = registry.dicByType.emplace(a_type, ComponentType{a_strName, a_baseType}).first->second;
    registry.dicByName.emplace(std::move(a_strName), &type);
    return type;
}

const ComponentType* ComponentType::Find(std::string_view a_strName) {
    const auto found = TheRegistry().dicByName.find(a_strName);
    return found == TheRegistry().dicByName.end() ? nullptr : found->second;
}

const ComponentType* ComponentType::Find(std::type_index a_type) {
    const auto found = TheRegistry().dicByType.find(a_type);
    return found == TheRegistry().dicByType.end() ? nullptr : &found->second;
}

const HandlerType* FindHandler(const Component& a_component, std::string_view a_strName) {
    // This is the object's actual class. If that class is not described, its described bases are
    // not tried.
    const ComponentType* type = ComponentType::Find(typeid(a_component));
    return type ? type->Lookup(&ComponentType::dicHandlers, a_strName) : nullptr;
}

}  // namespace seoga
