#pragma once

#include <optional>

#include "platform/internal/ScaledCopies.h"

namespace seoga {

/// Draws quads with a renderer, which must outlive it.
class QuadPainter {
public:
    /// Copies that take long to make are posted as the copies' own thread would do it, when a way is given.
    explicit QuadPainter(SDL_Renderer* a_pRenderer, ScaledCopies::Post a_post = {});

    /// One frame: dark bars, and the quads over black in the viewport, which is in the renderer's pixels. Finished,
    /// it waits for every piece's copies; otherwise a piece whose copy is being made may show less finely filtered.
    void Paint(std::span<const Quad> a_quads, const SDL_Rect& a_viewport, bool a_bFinished = false);
    /// Whether pieces that were painted less finely have their copies now, to be painted again.
    bool TakeFinishedCopies() { return m_copies.TakeFinished(); }
    /// For when the graphics card has lost its textures.
    void ForgetTextures() {
        m_copies.Clear();
        m_pStill.reset();
        m_ltStillLooks.clear();
    }

private:
    /// A quad that shows, snapped and cut down, with what draws it: its copy, or else a plain fill of an area.
    struct Ready {
        Quad quad;
        Rect clip;
        Rect fill;
        bool bNeedsCopy = false;
        /// Null until taken, and when the renderer refused the copy.
        const ScaledCopies::Copy* pCopy = nullptr;
        /// Whether the copy is the piece's own, not one that stands in while it is being made.
        bool bFinished = true;
    };

    /// What a quad shows, to tell whether a frame shows the same as another: the quad without its texture, whose
    /// stamp stands for it, so that no texture is held on to; and whether it was drawn from its own copy.
    struct Look {
        Quad quad;
        bool bFinished = true;

        bool operator==(const Look&) const = default;
    };

    static Look LookOf(const Ready& a_ready);
    /// Draws, from one picture of them, the first quads that showed the same in the frames before; gives how many
    /// looks it drew, counting the ground first, or none. The looks are the ground's and then the quads'.
    std::size_t PaintStill(std::span<const Ready> a_ready, std::span<const Look> a_looks, const SDL_Rect& a_viewport);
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
    std::vector<Look> m_ltLastLooks;
    /// The first quads of recent frames, which stayed the same, drawn once; and what they showed.
    Handle<SDL_Texture, SDL_DestroyTexture> m_pStill;
    SDL_Point m_stillSize{};
    std::vector<Look> m_ltStillLooks;
};

}  // namespace seoga
