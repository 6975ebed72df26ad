#pragma once

#include <memory>
#include <vector>

#include "engine/draw/Sprite.h"

namespace seoga {

/// Pictures decoded ahead of the screen that shows them (ResManager::DecodeAhead). While they are held, loading one of
/// them takes the picture decoded here. Copies share them; the last copy gone lets go of them, also of those still
/// being decoded, whose pictures are then dropped as they arrive. Main thread only.
class PicturesAhead {
public:
    /// Whether every picture has arrived, or was found missing; true for none asked.
    bool IsDone() const { return !m_pHeld || m_pHeld->nPending == 0; }
    /// False for one made empty, or emptied by assigning {}.
    bool IsHeld() const { return m_pHeld != nullptr; }

private:
    friend class ResManager;

    struct Held {
        std::vector<SpritePtr> ltSprites;
        int nPending = 0;
    };

    std::shared_ptr<Held> m_pHeld;
};

}  // namespace seoga
