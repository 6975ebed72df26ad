#pragma once

#include <optional>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Measurable.h"

namespace seoga {

/// Places its node's active children, at their own sizes, in a column, a row or a grid, every frame.
class LayoutGroup : public Component, public Measurable {
public:
    enum class Direction { Vertical, Horizontal, Grid };

    float PreferredWidth() override { return ContentSize().x + m_padding.Total().x; }
    float PreferredHeight() override { return ContentSize().y + m_padding.Total().y; }
    void OnResized() override { OnChildrenLaidOut(); }

    void OnLayOutChildren() override;
    void OnChildrenLaidOut() override;

private:
    friend Description<LayoutGroup>;

    struct Row {
        std::vector<Node*> ltNodes;
        Vec2 vtSize{};
    };

    std::vector<Row> Rows() const;
    Vec2 ContentSize() const;

    Direction m_direction = Direction::Vertical;
    int m_nColumns = 1;
    Vec2 m_vtSpacing{};
    Insets m_padding;
    Alignment m_align;
    /// The children of a column take its width; those of a row or a grid share it.
    bool m_bStretch = false;
};

/// Keeps its node out of the parent's layout group.
class IgnoreLayout : public Component {};

/// Sizes its node to the text or the layout group on it, every frame.
class SizeFitter : public Component {
public:
    void OnChildrenLaidOut() override;

private:
    friend Description<SizeFitter>;

    bool m_bWidth = false;
    bool m_bHeight = false;
    Vec2 m_vtMin{};
    /// Where a text that fits its width begins to wrap.
    std::optional<float> m_fMaxWidth;
};

}  // namespace seoga
