#pragma once

#include <any>

#include "engine/scene/Component.h"

/// The one scene. Main thread only.
namespace seoga::Scene {

Node& Root();
Ref<Node> CreateNode(std::string a_strName);

/// The first node of that name that is active in the scene.
Ref<Node> Find(std::string_view a_strName);

/// Calls the handler of that name on every component of the node that has one. The argument's type must be the
/// handler's; a handler without one ignores it. Dropped when the node is absent, inactive or destroyed.
void SendMessage(const Node* a_pReceiver, std::string_view a_strMessage, const std::any& a_argument = {});
void SendMessage(std::string_view a_strReceiver, std::string_view a_strMessage, const std::any& a_argument = {});

/// Applies the layout groups and size fitters now; every frame does so before it draws.
void LayOut();

}  // namespace seoga::Scene
