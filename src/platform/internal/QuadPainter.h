#pragma once

#include <optional>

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
    /// A quad that shows, snapped and cut down, with what draws it: its copy, or else a plain fill of an area.
    struct Ready {
        Quad quad;
        Rect clip;
        Rect fill;
        bool bNeedsCopy = false;
        /// Null until taken, and when the renderer refused the copy.
        const ScaledCopies::Copy* pCopy = nullptr;
    };

    std::optional<Ready> Prepare(Quad a_quad, const Rect& a_screen);
    /// False when the renderer refused it.
    bool TakeCopy(Ready& a_ready);
    static bool HidesAll(const Ready& a_ready, const Rect& a_screen);
    void PaintReady(const Ready& a_ready);
    void Fill(const Rect& a_area, const Color& a_color);
    void PaintTexture(const Quad& a_quad, const ScaledCopies::Copy& a_copy);

    SDL_Renderer* const m_pRenderer;
    ScaledCopies m_copies;
    /// Stands in for the texture of a plain rectangle that is turned.
    const TexturePtr m_pWhite;
    /// This frame's, kept to spare an allocation a frame.
    std::vector<Ready> m_ltReady;
};

}  // namespace seoga
