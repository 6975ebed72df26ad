#pragma once

#include "engine/scene/Component.h"

namespace seoga {

class HScaleAnimation;
class HTranslateAnimation;

/// A piece on a dice board, which hops where it stands. No screen has a dice board at present.
class DicePlayer : public Component {
public:
    /// The piece rises half a unit and lands again in half a second, while its shadow shrinks and grows back. A
    /// second hop is queued after the first.
    void JumpAnimation();

private:
    friend Description<DicePlayer>;

    Ref<HTranslateAnimation> AniTransPlayer;
    Ref<HScaleAnimation> AniScaleShadow;
};

}  // namespace seoga
