#pragma once

#include "platform/Geometry.h"

namespace seoga {

/// A component whose content has a size that a SizeFitter can give to the node.
class Measurable {
public:
    virtual ~Measurable() = default;
    virtual float PreferredWidth() = 0;
    /// At the node's present width.
    virtual float PreferredHeight() = 0;
    virtual void OnResized() {}
};

/// Where content sits in a rectangle, as fractions from its bottom left. A template writes "top left", "center"...
struct Alignment {
    Vec2 vtFraction{0.5f};
};

struct FieldSource;
void ReadField(const FieldSource& a_source, Alignment& a_alignment);

}  // namespace seoga
