/*
 * Arranges child nodes in rows and fits a node to its content. LayoutGroup sets stretched widths
 * in OnLayOutChildren and places the children in OnChildrenLaidOut; both gather the rows afresh
 * from the children's present sizes, so nothing is cached between them. SizeFitter asks a
 * Measurable on the same node for its size and, if that changes the node, has it adjust through
 * OnResized.
 */
#include "engine/ui/Layout.h"

#include "engine/templates/Describe.h"

namespace seoga {

void ReadField(const FieldSource& a_source, Alignment& a_alignment) {
    // Starts from the centre, 0.5 on both axes, and lets each word shift it. "top left" gives (0,
    // 1), in whichever order the words stand.
    a_alignment = {};
    for (const FieldSource& word : a_source.Split(' '))
        a_alignment.vtFraction += ReadChoice<Vec2>(word, {{"center", {0, 0}},
                                                          {"left", {-0.5f, 0}},
                                                          {"right", {0.5f, 0}},
                                                          {"bottom", {0, -0.5f}},
                                                          {"top", {0, 0.5f}}});
}

void ReadField(const FieldSource& a_source, LayoutGroup::Direction& a_direction) {
    using enum LayoutGroup::Direction;
    a_direction = ReadChoice<LayoutGroup::Direction>(
        a_source, {{"vertical", Vertical}, {"horizontal", Horizontal}, {"grid", Grid}});
}

DESCRIBE(LayoutGroup, Component) {
    a_schema.Field("direction", &Self::m_direction);
    a_schema.Field("columns", &Self::m_nColumns);
    a_schema.Field("spacing", &Self::m_vtSpacing);
    a_schema.Field("padding", &Self::m_padding);
    a_schema.Field("align", &Self::m_align);
    a_schema.Field("stretch", &Self::m_bStretch);
}

DESCRIBE(IgnoreLayout, Component) {}

DESCRIBE(SizeFitter, Component) {
    a_schema.Field("width", &Self::m_bWidth);
    a_schema.Field("height", &Self::m_bHeight);
    a_schema.Field("min", &Self::m_vtMin);
    a_schema.Field("maxWidth", &Self::m_fMaxWidth);
}

std::vector<LayoutGroup::Row> LayoutGroup::Rows() const {
    // With SIZE_MAX a row never fills up, so a horizontal group has a single one. The other
    // directions start a new row after the given number of columns, taken as at least 1.
    const std::size_t columns = m_direction == Direction::Horizontal ? SIZE_MAX : std::max(m_nColumns, 1);
    std::vector<Row> rows;
    for (const auto& child : GetNode().OwnedChildren()) {
        if (!child->IsActive() || child->GetComponent<IgnoreLayout>()) continue;
        if (rows.empty() || rows.back().ltNodes.size() == columns) rows.emplace_back();
        Row& row = rows.back();
        row.vtSize.x += child->SizeDelta().x + (row.ltNodes.empty() ? 0 : m_vtSpacing.x);
        row.vtSize.y = std::max(row.vtSize.y, child->SizeDelta().y);
        row.ltNodes.push_back(child.get());
    }
    return rows;
}

Vec2 LayoutGroup::ContentSize() const {
    // Starting one spacing below zero makes up for the spacing that the first row adds. Two rows
    // of 20 with a spacing of 5 give -5 + 25 + 25 = 45.
    Vec2 size{0, -m_vtSpacing.y};
    for (const Row& row : Rows()) size = {std::max(size.x, row.vtSize.x), size.y + m_vtSpacing.y + row.vtSize.y};
    return {size.x, std::max(size.y, 0.0f)};
}

void LayoutGroup::OnLayOutChildren() {
    if (!m_bStretch) return;
    const float width = m_padding.Shrink(GetNode().LocalRect()).width;
    for (const Row& row : Rows()) {
        // A grid divides by its columns even in a short last row, so that its cells match those
        // above. A width of 320 with a spacing of 10 and 3 columns gives 100 to each.
        const float shares = float(m_direction == Direction::Grid ? std::max(m_nColumns, 1) : int(row.ltNodes.size()));
        for (Node* node : row.ltNodes)
            node->SetSizeDelta({(width - m_vtSpacing.x * (shares - 1)) / shares, node->SizeDelta().y});
    }
}

void LayoutGroup::OnChildrenLaidOut() {
    const Rect rect = GetNode().LocalRect();
    const Rect inner = m_padding.Shrink(rect);
    const Vec2 align = m_align.vtFraction;
    const Vec2 content = ContentSize();

    // The upper edge of the content, as y grows upwards. With inner.y 10, a height of 100 and
    // content of 40, this is 110 for an alignment of 1 and 50 for 0.
    float top = inner.y + (inner.height - content.y) * align.y + content.y;
    for (const Row& row : Rows()) {
        // A grid's last row keeps to the columns, however short it is.
        float left = inner.x + (inner.width - (m_direction == Direction::Grid ? content.x : row.vtSize.x)) * align.x;
        for (Node* node : row.ltNodes) {
            const Vec2 size = node->SizeDelta();
            // A node lower than its row is aligned within it by the same fraction: 20 in a row of
            // 40 is raised by 10 when centred.
            const Vec2 corner{left, top - row.vtSize.y + (row.vtSize.y - size.y) * align.y};
            node->SetAnchors({0, 1}, {0, 1});
            // The position is that of the pivot, measured from the parent's upper left corner,
            // where both anchors now are. A node of 100 by 20 with a centred pivot therefore adds
            // 50 and 10 to its corner.
            node->SetAnchoredPosition(corner + size * node->Pivot() - rect.At({0, 1}));
            left += size.x + m_vtSpacing.x;
        }
        top -= row.vtSize.y + m_vtSpacing.y;
    }
}

void SizeFitter::OnChildrenLaidOut() {
    Node& node = GetNode();
    for (const auto& component : node.OwnedComponents()) {
        auto* content = dynamic_cast<Measurable*>(component.get());
        if (!content) continue;
        const Vec2 before = node.SizeDelta();
        // The width is set before the height is asked for, since the preferred height depends on
        // it. The minimum wins over the maximum: a preferred 500 with a maximum of 300 and a
        // minimum of 400 gives 400.
        if (m_bWidth) {
            const float width = content->PreferredWidth();
            node.SetWidth(std::max(std::min(width, m_fMaxWidth.value_or(width)), m_vtMin.x));
        }
        if (m_bHeight) node.SetHeight(std::max(content->PreferredHeight(), m_vtMin.y));
        // A layout group places its children by the node's rectangle, so it must place them again
        // after a change of size.
        if (node.SizeDelta() != before) content->OnResized();
        // The first measurable component decides; later ones are not asked.
        return;
    }
}

}  // namespace seoga
