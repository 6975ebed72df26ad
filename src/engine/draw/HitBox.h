#pragma once

#include "engine/scene/Component.h"

namespace seoga {

/// Lets a ray from the camera hit the node's rectangle. It has nothing to do with the UI's pointer.
class HitBox : public Component {
public:
    /// The front-most node with a hit box at that screen position.
    static Ref<Node> Raycast(Vec2 a_vtScreen);
};

}  // namespace seoga
