#pragma once

#include <array>
#include <map>
#include <optional>
#include <tuple>

#include <SDL.h>

#include "platform/Window.h"
#include "platform/internal/Handle.h"

namespace seoga {

/// The renderer's copies of the pieces of textures that quads show, already flipped and filtered to the size shown.
/// Renderers shrink badly, and in software any scaling is slow; drawing such a copy is a plain blit.
class ScaledCopies {
public:
    /// Red, green, blue and opacity, as the renderer multiplies a texture's pixels with them.
    using Tint = std::array<Uint8, 4>;
    static constexpr Tint kNoTint{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};
    /// A colour that a piece is known to be drawn over, opaque; or none.
    static constexpr Tint kNoGround{0, 0, 0, 0};
    static Tint TintOf(const Color& a_color);

    struct Copy {
        /// Null when the renderer refused it.
        Handle<SDL_Texture, SDL_DestroyTexture> pTexture;
        bool bOpaque = false;
        /// What the pixels have been multiplied with already: a channel that is not full here is not to be applied
        /// again. An opaque copy keeps its opacity full, to be drawn as opaque pixels with a translucency.
        Tint tint = kNoTint;
        /// The turn that the pixels have taken in already, clockwise; such a copy is drawn unturned, centred on the
        /// quad's target.
        float fDegrees = 0;
        /// Already laid over its ground: opaque pixels, to be drawn as they are.
        bool bOverGround = false;
        std::size_t nByteCount = 0;
        std::uint64_t lLastFrame = 0;
    };

    explicit ScaledCopies(SDL_Renderer* a_pRenderer);

    /// What to draw over the quad's target, which must be whole pixels; valid until the frame ends. While a piece
    /// changes its size from frame to frame, this is a copy of a nearby size for the renderer to stretch. In software,
    /// a piece that keeps its tint from one frame to the next is drawn from a copy that has taken the tint in, which
    /// draws several times faster than a tint applied while drawing. Likewise a piece that keeps its turn, to the
    /// eighth of a degree, is drawn from a copy that the renderer has turned once.
    /// An opaque piece that is seen over a ground colour may be laid over it in the copy, when steady.
    const Copy& For(const Quad& a_quad, Tint a_ground = kNoGround);
    /// Drops the copies whose texture is gone or has changed, and those that have not been drawn for a while.
    void EndFrame();
    void Clear() { m_pieces.clear(); }

private:
    using Size = std::pair<int, int>;
    /// The stamp, the source rectangle, the flips and the corners' radius.
    using PieceKey = std::tuple<std::uint64_t, float, float, float, float, bool, bool, float>;

    struct Piece {
        std::weak_ptr<const Texture> pSource;
        /// By the size, the tint taken in, the turn taken in, in eighths of a degree, and the ground.
        std::map<std::tuple<Size, Tint, int, Tint>, Copy> copies;
        /// The sizes and the tints asked for in this frame and in the one before.
        std::vector<Size> ltSizes;
        std::vector<Size> ltEarlierSizes;
        /// When the piece last showed at a size that it had not shown in the frame before.
        std::optional<std::uint64_t> lChangedFrame;
        /// With their grounds.
        std::vector<std::pair<Tint, Tint>> ltTints;
        std::vector<std::pair<Tint, Tint>> ltEarlierTints;
        std::vector<int> ltTurns;
        std::vector<int> ltEarlierTurns;
    };

    Size ExactSize(const Quad& a_quad) const;
    const Copy& TurnedFor(Piece& a_piece, const Copy& a_plain, Size a_size, float a_fDegrees);
    Copy MakeCopy(const Quad& a_quad, Size a_size) const;
    /// The copy multiplied with the tint; an empty copy when the renderer refuses.
    Copy Tinted(const Copy& a_plain, Size a_size, Tint a_tint, Tint a_ground) const;
    /// The copy turned by the renderer itself, so that it shows as it would if turned while drawing.
    Copy Turned(const Copy& a_plain, Size a_size, int a_nEighths) const;
    std::size_t IdleByteCount() const;

    SDL_Renderer* const m_pRenderer;
    bool m_bSoftware = false;
    std::uint64_t m_lFrame = 0;
    std::map<PieceKey, Piece> m_pieces;
};

}  // namespace seoga
