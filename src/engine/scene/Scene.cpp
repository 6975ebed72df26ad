/*
 * Free functions over the scene's tree, whose root belongs to the run's Stepper. Finding and
 * laying out walk down from that root and pass over an inactive node with all that is below it. A
 * message goes to one node, given or found by name, and reaches its components through their
 * described handlers.
 */
#include "engine/scene/Scene.h"

#include "engine/Contain.h"
#include "engine/PerRun.h"
#include "engine/scene/Stepper.h"
#include "engine/templates/ComponentType.h"

namespace seoga::Scene {
namespace {

// Depth first: a match deep below the first child comes before the second child itself. The
// parent's own name is not tested.
Node* FindBelow(const Node& a_parent, std::string_view a_strName) {
    for (const auto& child : a_parent.OwnedChildren()) {
        if (!child->IsActive()) continue;
        if (child->Name() == a_strName) return child.get();
        if (Node* found = FindBelow(*child, a_strName)) return found;
    }
    return nullptr;
}

// OnLayOutChildren runs from the root down and OnChildrenLaidOut from the leaves up, so a parent's
// second step comes after both steps of its children.
void LayOutTree(const Node& a_node) {
    for (const auto& component : a_node.OwnedComponents())
        if (component->IsEnabled()) component->OnLayOutChildren();
    for (const auto& child : a_node.OwnedChildren())
        if (child->IsActive()) LayOutTree(*child);
    for (const auto& component : a_node.OwnedComponents())
        if (component->IsEnabled()) component->OnChildrenLaidOut();
}

}  // namespace

Node& Root() {
    return PerRun<Stepper>().Root();
}

Ref<Node> CreateNode(std::string a_strName) {
    return Root().CreateChild(std::move(a_strName));
}

Ref<Node> Find(std::string_view a_strName) {
    return FindBelow(Root(), a_strName);
}

void SendMessage(const Node* a_pReceiver, std::string_view a_strMessage, const std::any& a_argument) {
    if (!a_pReceiver || !a_pReceiver->IsActiveInScene()) return;
    for (const Ref<Component>& component : a_pReceiver->GetComponents<Component>()) {
        // An earlier handler may have destroyed the node, so delivery ends here.
        if (component->IsDestroyed()) return;
        if (const HandlerType* handler = FindHandler(*component, a_strMessage))
            Contain(a_strMessage, [&] { handler->call(*component, a_argument); });
    }
}

void SendMessage(std::string_view a_strReceiver, std::string_view a_strMessage, const std::any& a_argument) {
    SendMessage(Find(a_strReceiver).Get(), a_strMessage, a_argument);
}

void LayOut() {
    LayOutTree(Root());
}

}  // namespace seoga::Scene
