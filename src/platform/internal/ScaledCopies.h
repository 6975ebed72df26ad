#pragma once

#include <map>
#include <tuple>

#include <SDL.h>

#include "platform/Window.h"
#include "platform/internal/Handle.h"

namespace seoga {

/// The renderer's copies of the pieces of textures that quads show, already flipped and filtered to the size shown.
/// Renderers shrink badly, and in software any scaling is slow; drawing such a copy is a plain blit.
class ScaledCopies {
public:
    struct Copy {
        /// Null when the renderer refused it.
        Handle<SDL_Texture, SDL_DestroyTexture> pTexture;
        bool bOpaque = false;
        std::size_t nByteCount = 0;
        std::uint64_t lLastFrame = 0;
    };

    explicit ScaledCopies(SDL_Renderer* a_pRenderer);

    /// What to draw over the quad's target, which must be whole pixels; valid until the frame ends. While a piece
    /// changes its size from frame to frame, this is a copy of a nearby size for the renderer to stretch.
    const Copy& For(const Quad& a_quad);
    /// Drops the copies whose texture is gone or has changed, and those that have not been drawn for a while.
    void EndFrame();
    void Clear() { m_pieces.clear(); }

private:
    using Size = std::pair<int, int>;
    /// The stamp, the source rectangle, the flips and the corners' radius.
    using PieceKey = std::tuple<std::uint64_t, float, float, float, float, bool, bool, float>;

    struct Piece {
        std::weak_ptr<const Texture> pSource;
        std::map<Size, Copy> copies;
        /// The sizes asked for in this frame and in the one before.
        std::vector<Size> ltSizes;
        std::vector<Size> ltEarlierSizes;
    };

    Size ExactSize(const Quad& a_quad) const;
    Copy MakeCopy(const Quad& a_quad, Size a_size) const;
    std::size_t IdleByteCount() const;

    SDL_Renderer* const m_pRenderer;
    bool m_bSoftware = false;
    std::uint64_t m_lFrame = 0;
    std::map<PieceKey, Piece> m_pieces;
};

}  // namespace seoga
