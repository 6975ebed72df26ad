#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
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

    /// What For gives: the copy, and whether it is the piece's own at the size shown, or only stands in for that
    /// while it is being made.
    struct Choice {
        const Copy& copy;
        bool bFinished = true;
    };

    /// Hands work to another thread, which does it once; the work may be done after the copies are gone.
    using Post = std::function<void(std::function<void()>)>;

    /// Without a way to post, the copies keep a thread of their own, joined when they go.
    explicit ScaledCopies(SDL_Renderer* a_pRenderer, Post a_post = {});
    ~ScaledCopies();

    /// What to draw over the quad's target, which must be whole pixels; valid until the frame ends. While a piece
    /// changes its size from frame to frame, this is a copy of a nearby size for the renderer to stretch. In software,
    /// a piece that keeps its tint from one frame to the next is drawn from a copy that has taken the tint in, which
    /// draws several times faster than a tint applied while drawing. Likewise a piece that keeps its turn, to the
    /// eighth of a degree, is drawn from a copy that the renderer has turned once.
    /// An opaque piece that is seen over a ground colour may be laid over it in the copy, when steady.
    /// A copy of more than a few thousand pixels is made on a thread of its own, and until it is ready the piece is
    /// drawn from its nearest copy, for the renderer to stretch, or else from a quick and coarser one.
    Choice For(const Quad& a_quad, Tint a_ground = kNoGround);
    /// Makes every copy that For is asked for at once, and waits for those being made, as a picture of the screen
    /// that must show the pieces finished needs; or goes back to making them on a thread of their own.
    void SetMakingAtOnce(bool a_bAtOnce) { m_bAtOnce = a_bAtOnce; }
    /// Whether copies have been made on their thread since the last call: what stood in for them is to be drawn
    /// again from them.
    bool TakeFinished();
    /// Drops the copies whose texture is gone or has changed, and those that have not been drawn for a while.
    void EndFrame();
    void Clear() { m_pieces.clear(); }

private:
    using Size = std::pair<int, int>;
    /// The stamp, the source rectangle, the flips and the corners' radius.
    using PieceKey = std::tuple<std::uint64_t, float, float, float, float, bool, bool, float>;
    /// The size, the tint taken in, the turn taken in, in eighths of a degree, and the ground.
    using CopyKey = std::tuple<Size, Tint, int, Tint>;
    /// A plain copy being made on another thread.
    struct Job;
    struct Board;
    class Maker;

    struct Making {
        std::shared_ptr<Job> pJob;
        std::uint64_t lLastFrame = 0;
    };

    struct Piece {
        std::weak_ptr<const Texture> pSource;
        std::map<CopyKey, Copy> copies;
        /// By their size.
        std::map<Size, Making> making;
        /// Made quickly and coarsely, drawn while the piece has no plain copy to stand in; dropped in a frame that
        /// needs none.
        std::optional<Copy> standIn;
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
    /// The plain copy of that size, made now when it costs little or must be; or null while it is being made.
    Copy* PlainFor(Piece& a_piece, const Quad& a_quad, Size a_size);
    /// What is drawn while the piece's plain copy of that size is being made.
    Copy& StandInFor(Piece& a_piece, const Quad& a_quad, Size a_size);
    const Copy& TurnedFor(Piece& a_piece, const Copy& a_plain, Size a_size, float a_fDegrees);
    /// The renderer's texture of words made by MakePixels.
    Copy Upload(const std::vector<Uint32>& a_ltWords, bool a_bOpaque, Size a_size) const;
    /// The piece made quickly and coarsely, flipped and rounded off, for the renderer to stretch to the size.
    Copy StandIn(const Quad& a_quad, Size a_size) const;
    /// The copy multiplied with the tint; an empty copy when the renderer refuses.
    Copy Tinted(const Copy& a_plain, Size a_size, Tint a_tint, Tint a_ground) const;
    /// The copy turned by the renderer itself, so that it shows as it would if turned while drawing.
    Copy Turned(const Copy& a_plain, Size a_size, int a_nEighths) const;
    std::size_t IdleByteCount() const;

    SDL_Renderer* const m_pRenderer;
    bool m_bSoftware = false;
    bool m_bAtOnce = false;
    std::uint64_t m_lFrame = 0;
    std::map<PieceKey, Piece> m_pieces;
    std::unique_ptr<Maker> m_pMaker;
    Post m_post;
    std::shared_ptr<Board> m_pBoard;
};

}  // namespace seoga
