#pragma once

#include "platform/internal/ScaledCopies.h"

namespace seoga {

/// Draws quads with a renderer, which must outlive it.
class QuadPainter {
public:
    explicit QuadPainter(SDL_Renderer* a_pRenderer);

    /// One frame: dark bars, and the quads over black in the viewport, which is in the renderer's pixels.
    void Paint(std::span<const Quad> a_quads, const SDL_Rect& a_viewport);
    /// For when the graphics card has lost its textures.
    void ForgetTextures() { m_copies.Clear(); }

private:
    void PaintQuad(Quad a_quad, const Rect& a_screen);
    void Fill(const Rect& a_area, const Color& a_color);
    void PaintTexture(const Quad& a_quad);

    SDL_Renderer* const m_pRenderer;
    ScaledCopies m_copies;
    /// Stands in for the texture of a plain rectangle that is turned.
    const TexturePtr m_pWhite;
};

}  // namespace seoga
