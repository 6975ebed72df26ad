#pragma once

#include "engine/ui/Pointer.h"

namespace seoga {

/// Tells the outfit carousel, "ShopScroll", while this button is held down. Its parent is the cell "ShopItem_<number>".
class Shopitem : public PointerHandler {
public:
    void OnPointerDown(Vec2) override;
    void OnPointerUp(Vec2) override;
};

}  // namespace seoga
