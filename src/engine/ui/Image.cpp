/*
 * Draws a node's rectangle as plain colour, as nine pieces of a sprite, or as one fitted picture.
 * Draw picks the path: no sprite, a slice above 0, or the rest. All three start from FilledPart,
 * but to different effect: the nine pieces are squeezed into the trimmed rectangle with their
 * corners whole, while a fitted picture is cut off where the fill ends.
 */
#include "engine/ui/Image.h"

#include "engine/draw/DrawList.h"
#include "engine/templates/Describe.h"

namespace seoga {
namespace {

/// The part of the source that lies behind that part of the target.
Rect SourceOf(const Rect& a_part, const Rect& a_target, const Rect& a_source) {
    // Returns the source untouched when nothing is trimmed, which spares it the rounding below.
    // Otherwise the shares carry over: the left 50 of a 200 wide target show the left 16 of 64
    // pixels.
    if (a_part == a_target) return a_source;
    return Rect::Between(a_source.At((a_part.Min() - a_target.Min()) / a_target.Size()),
                         a_source.At((a_part.Max() - a_target.Min()) / a_target.Size()));
}

/// The corners, from the least to the greatest, between which the nine pieces lie.
std::array<Vec2, 4> Cuts(const Rect& a_rect, float a_fBorder) {
    // A width of 100 with a border of 20 is cut at 0, 20, 80 and 100. The border must not exceed
    // half a side, or the inner cuts cross; DrawSliced limits it.
    return {a_rect.Min(), a_rect.Min() + a_fBorder, a_rect.Max() - a_fBorder, a_rect.Max()};
}

Rect Piece(const std::array<Vec2, 4>& a_cuts, int a_nColumn, int a_nRow) {
    return Rect::Between({a_cuts[a_nColumn].x, a_cuts[a_nRow].y}, {a_cuts[a_nColumn + 1].x, a_cuts[a_nRow + 1].y});
}

}  // namespace

void ReadField(const FieldSource& a_source, Image::Fit& a_fit) {
    using enum Image::Fit;
    a_fit = ReadChoice<Image::Fit>(a_source, {{"stretch", Stretch}, {"contain", Contain}, {"cover", Cover}});
}

void ReadField(const FieldSource& a_source, Image::FillFrom& a_from) {
    using enum Image::FillFrom;
    a_from =
        ReadChoice<Image::FillFrom>(a_source, {{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}});
}

DESCRIBE(Image, SpriteGraphic) {
    a_schema.Field("slice", &Self::m_fSlice);
    a_schema.Field("corner", &Self::m_fCorner);
    a_schema.Field("fit", &Self::m_fit);
    a_schema.Field("fill", &Self::m_fFill);
    a_schema.Field("fillFrom", &Self::m_fillFrom);
    a_schema.Field("raycast", &Self::m_bRaycast);
}

void Image::SetNativeSize() {
    if (GetSprite()) GetNode().SetSize(GetSprite()->Size());
}

Rect Image::FilledPart(const Rect& a_rect) const {
    Rect part = a_rect;
    const bool horizontal = m_fillFrom == FillFrom::Left || m_fillFrom == FillFrom::Right;
    (horizontal ? part.width : part.height) *= m_fFill;
    // Shrinking keeps the lower left corner, so a fill from the right or the top is moved over by
    // what was lost. With a width of 200 and a fill of 0.25 from the right, 50 remain and x grows
    // by 150.
    if (m_fillFrom == FillFrom::Right) part.x += a_rect.width - part.width;
    if (m_fillFrom == FillFrom::Top) part.y += a_rect.height - part.height;
    return part;
}

void Image::Draw(const DrawState& a_state, DrawList& a_list) {
    if (!GetSprite())
        a_list.Add(a_state, FilledPart(a_state.frame.rect), GetColor());
    else if (m_fSlice > 0)
        DrawSliced(a_state, a_list, *GetSprite());
    else
        DrawFitted(a_state, a_list, *GetSprite());
}

void Image::DrawSliced(const DrawState& a_state, DrawList& a_list, const Sprite& a_sprite) const {
    const Rect rect = FilledPart(a_state.frame.rect);
    if (rect.IsEmpty()) return;
    // In a rectangle 30 wide, a border of 20 becomes 15 and the middle column has no width. The
    // source border below leaves a middle of at least one pixel: a slice of 6 in 9 pixels becomes
    // 4.
    const auto targets = Cuts(rect, std::min({m_fCorner.value_or(m_fSlice), rect.width / 2, rect.height / 2}));
    const auto sources =
        Cuts(a_sprite.rect, std::min({m_fSlice, (a_sprite.rect.width - 1) / 2, (a_sprite.rect.height - 1) / 2}));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            a_list.Add(a_state, Piece(targets, column, row), GetColor(), a_sprite.texture, Piece(sources, column, row));
}

void Image::DrawFitted(const DrawState& a_state, DrawList& a_list, const Sprite& a_sprite) {
    const Rect& rect = a_state.frame.rect;
    if (a_sprite.rect.IsEmpty()) return;

    Rect whole = rect;
    Rect part = FilledPart(rect);
    if (m_fit != Fit::Stretch) {
        // A sprite of 100 by 50 in a square of 200 has the ratios 2 and 4. Contain takes 2 and
        // gives 200 by 100; Cover takes 4 and gives 400 by 200, of which the intersection keeps
        // what lies in the rectangle.
        const Vec2 ratio = rect.Size() / a_sprite.Size();
        const Vec2 reach =
            a_sprite.Size() * (m_fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) * 0.5f;
        whole = Rect::Between(rect.Center() - reach, rect.Center() + reach);
        part = part.Intersection(whole);
    }
    if (part.IsEmpty()) return;

    const Rect source = SourceOf(part, whole, a_sprite.rect);
    // The corner is in the node's units, and the radius is passed in source pixels: a corner of 10
    // on 64 pixels drawn 128 wide becomes 5.
    const float radius = m_fCorner ? *m_fCorner * source.width / part.width : 0;
    a_list.Add(a_state, part, GetColor(), a_sprite.texture, source, radius);
}

}  // namespace seoga
