#pragma once

#include "engine/draw/DrawState.h"
#include "engine/draw/Sprite.h"
#include "platform/Window.h"

namespace seoga {

/// Collects what the components draw in a frame. Comparing two frames' lists tells whether anything visible changed,
/// so no component has to report a change.
class DrawList {
public:
    /// A rectangle of the node's own coordinates, showing those pixels of the texture (from its bottom left), or the
    /// plain colour when the texture is null; with its corners rounded off by a radius in the texture's pixels.
    void Add(const DrawState& a_state, const Rect& a_target, Color a_color, const TexturePtr& a_texture = nullptr,
             const Rect& a_source = {}, float a_fCornerRadius = 0);

    /// Immediate drawing: a rectangle over everything, for this frame only. It is given in screen pixels from the top
    /// left, and turned clockwise about its top left corner.
    static void AddOverlay(const Rect& a_target, float a_fDegrees, Color a_color,
                           const TexturePtr& a_texture = nullptr);

    /// For the frame loop: the scene's quads in the order to draw them.
    void Compose(std::vector<Quad>& a_ltQuads);

private:
    void Add(const Affine& a_toScreen, const DrawState& a_state, const Rect& a_target, Color a_color,
             const TexturePtr& a_texture, const Rect& a_source, float a_fCornerRadius = 0);

    std::vector<Quad> m_ltQuads;
    /// Each quad's sorting and index.
    std::vector<std::pair<Sorting, std::size_t>> m_ltOrder;
};

}  // namespace seoga
