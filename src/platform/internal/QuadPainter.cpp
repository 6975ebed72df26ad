/*
 * Draws a frame of quads while sparing work that would not show. Prepare snaps each quad to whole
 * pixels and drops what cannot be seen; Paint then walks from the topmost quad down, taking scaled
 * copies, until one hides the whole screen. PaintStill draws the lowest quads from one saved
 * picture when they look as they did before, and PaintReady draws the rest in order. Looks, which
 * hold a texture's stamp instead of the texture, tell whether frames match.
 */
#include "platform/internal/QuadPainter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace seoga {
namespace {

constexpr Color kBarColor = Color::FromBytes(14, 13, 18);
/// A target longer than this many viewports is cut down before it is drawn.
constexpr float kMostViewports = 2;
/// A turned target cannot be cut down, and in software it costs memory by its size.
constexpr float kLongestTurnedSide = 8192;
/// Fewer quads than this that stay the same are drawn as they are.
constexpr std::size_t kLeastStillLooks = 3;

// Clamps to the range of a byte: 0.5 gives 128, anything above 1 gives 255, and a NaN fails the
// comparison and gives 0.
Uint8 ToByte(float a_fShare) {
    return a_fShare > 0 ? Uint8(std::lround(std::min(a_fShare, 1.0f) * 255)) : 0;
}

bool IsDrawable(const Rect& a_rect) {
    return !a_rect.IsEmpty() && std::isfinite(a_rect.Max().x) && std::isfinite(a_rect.Max().y);
}

// Rounds the corners, not the size, so that rectangles sharing an edge still meet without a gap.
// Halves go up on both sides of zero. A sliver from 0.6 to 1.4 becomes empty, as both its edges
// land on 1.
Rect Snapped(const Rect& a_rect) {
    const auto snap = [](Vec2 a_vtPoint) {
        return Vec2(std::floor(a_vtPoint.x + 0.5f), std::floor(a_vtPoint.y + 0.5f));
    };
    return Rect::Between(snap(a_rect.Min()), snap(a_rect.Max()));
}

SDL_Rect ToSdl(const Rect& a_wholePixels) {
    return {int(a_wholePixels.x), int(a_wholePixels.y), int(a_wholePixels.width), int(a_wholePixels.height)};
}

/// What the quad may touch, however it is turned.
Rect Reach(const Quad& a_quad) {
    if (a_quad.fDegrees == 0) return a_quad.target;
    // Half the diagonal reaches every corner at any angle: a target of 30 by 40 gives 25, and so a
    // square of 50 around its center.
    const Vec2 radius(std::hypot(a_quad.target.width, a_quad.target.height) / 2);
    return Rect::Between(a_quad.target.Center() - radius, a_quad.target.Center() + radius);
}

/// Narrows the target to an area of it, and the source to what shows there.
void CutDown(Quad& a_quad, const Rect& a_area) {
    const Vec2 share = a_area.Size() / a_quad.target.Size();
    Vec2 start = (a_area.Min() - a_quad.target.Min()) / a_quad.target.Size();
    // A flipped picture is measured from its other end. For the part from 20 to 50 of a target 100
    // wide, the start is 0.2 and the share 0.3; flipped, the start becomes 0.5.
    if (a_quad.bFlipX) start.x = 1 - start.x - share.x;
    if (a_quad.bFlipY) start.y = 1 - start.y - share.y;
    a_quad.source = Rect::Between(a_quad.source.At(start), a_quad.source.At(start + share));
    a_quad.target = a_area;
}

SDL_BlendMode BlendModeFor(bool a_bOpaque, const Color& a_color) {
    return a_bOpaque && ToByte(a_color.a) == UINT8_MAX ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

QuadPainter::QuadPainter(SDL_Renderer* a_pRenderer, ScaledCopies::Post a_post)
    : m_pRenderer(a_pRenderer),
      m_copies(a_pRenderer, std::move(a_post)),
      m_pWhite(std::make_shared<Texture>(Picture{1, 1, Bytes(Picture::kBytesPerPixel, UINT8_MAX)})) {}

void QuadPainter::Paint(std::span<const Quad> a_quads, const SDL_Rect& a_viewport, bool a_bFinished) {
    m_copies.SetMakingAtOnce(a_bFinished);
    SDL_Point output{};
    SDL_GetRendererOutputSize(m_pRenderer, &output.x, &output.y);
    // Clearing ignores the viewport and covers the whole output, so it is done before anything is
    // drawn, and only when bars will show.
    if (a_viewport.x > 0 || a_viewport.y > 0 || a_viewport.w < output.x || a_viewport.h < output.y) {
        SDL_SetRenderDrawColor(m_pRenderer, ToByte(kBarColor.r), ToByte(kBarColor.g), ToByte(kBarColor.b), UINT8_MAX);
        SDL_RenderClear(m_pRenderer);
    }
    SDL_RenderSetViewport(m_pRenderer, &a_viewport);
    const Rect screen{0, 0, float(a_viewport.w), float(a_viewport.h)};

    m_ltReady.clear();
    for (const Quad& quad : a_quads)
        if (std::optional<Ready> ready = Prepare(quad, screen)) m_ltReady.push_back(std::move(*ready));
    // Nothing under a quad that hides the whole screen can be seen, nor the black behind it, and it needs no copies.
    auto first = m_ltReady.end();
    bool isHidden = false;
    // Goes from the topmost quad down and stops at the first that hides the screen, so first ends
    // at the lowest quad worth drawing. A quad whose copy was refused hides nothing.
    while (first != m_ltReady.begin() && !isHidden) {
        --first;
        isHidden = TakeCopy(*first) && HidesAll(*first, screen);
    }
    // What the first quad drawn lies on: black, or nothing that shows, or the ground that it is laid over.
    Look ground = isHidden ? Look{} : Look{.quad = {.color = kBlack}};
    // A picture seen through over a plain ground, as a page over the reader's paper, is drawn laid over it at once.
    if (isHidden && !first->bNeedsCopy && std::next(first) != m_ltReady.end()) {
        Ready& over = *std::next(first);
        // This quad is opaque and covers the screen, yet HidesAll turned it down, so only the
        // alpha of its color lets the ground through.
        if (over.pCopy && over.bFinished && over.pCopy->bOpaque && over.quad.fDegrees == 0 && over.clip == screen &&
            over.quad.target.Intersection(screen) == screen) {
            const ScaledCopies::Copy& laid = m_copies.For(over.quad, ScaledCopies::TintOf(first->quad.color)).copy;
            if (laid.bOverGround) {
                over.pCopy = &laid;
                // The plain quad is no longer drawn, but its look stays as the ground, so that a
                // change of its color still counts as a change of the frame.
                ground = LookOf(*first);
                ++first;
            }
        }
    }
    // Turning a copy draws into a texture of its own, after which the viewport is set again to be sure.
    SDL_RenderSetViewport(m_pRenderer, &a_viewport);

    std::vector<Look> looks;
    looks.reserve(std::size_t(m_ltReady.end() - first) + 1);
    looks.push_back(ground);
    for (auto ready = first; ready != m_ltReady.end(); ++ready) looks.push_back(LookOf(*ready));
    const std::size_t still =
        PaintStill(std::span(m_ltReady).subspan(std::size_t(first - m_ltReady.begin())), looks, a_viewport);
    if (still == 0 && !isHidden) Fill(screen, kBlack);
    // The count includes the ground, which is no quad: with 4 looks drawn, 3 quads are done and
    // drawing goes on at the fourth.
    for (auto ready = first + std::ptrdiff_t(still == 0 ? 0 : still - 1); ready != m_ltReady.end(); ++ready)
        if (!ready->bNeedsCopy || ready->pCopy) PaintReady(*ready);
    m_ltLastLooks = std::move(looks);

    // Dropped before the copies end their frame, since these entries point to them.
    m_ltReady.clear();
    SDL_RenderSetClipRect(m_pRenderer, nullptr);
    SDL_RenderSetViewport(m_pRenderer, nullptr);
    m_copies.EndFrame();
    m_copies.SetMakingAtOnce(false);
}

std::optional<QuadPainter::Ready> QuadPainter::Prepare(Quad a_quad, const Rect& a_screen) {
    a_quad.target = Snapped(a_quad.target);
    // Full turns become 0 and take the cheaper path for unturned quads. An infinite angle becomes
    // NaN, which the next line drops.
    a_quad.fDegrees = std::fmod(a_quad.fDegrees, 360.0f);
    if (ToByte(a_quad.color.a) == 0 || !IsDrawable(a_quad.target) || std::isnan(a_quad.fDegrees)) return {};
    const Rect clip = Snapped(a_quad.clip).Intersection(a_screen);
    const Rect visible = Reach(a_quad).Intersection(clip);
    if (clip.IsEmpty() || visible.IsEmpty()) return {};

    const Vec2 size = a_quad.target.Size();
    if (a_quad.fDegrees == 0) {
        if (!a_quad.texture) return Ready{.quad = std::move(a_quad), .clip = clip, .fill = visible};
        // In a viewport 600 high, a target 1500 long is narrowed to its visible part, while one of
        // 1200 is kept whole.
        if (std::max(size.x, size.y) > kMostViewports * a_screen.height) CutDown(a_quad, visible);
    } else {
        if (std::max(size.x, size.y) > kLongestTurnedSide) return {};
        if (!a_quad.texture) {
            a_quad.texture = m_pWhite;
            a_quad.source = {0, 0, 1, 1};
        }
    }
    if (!IsDrawable(a_quad.source)) return {};
    return Ready{.quad = std::move(a_quad), .clip = clip, .bNeedsCopy = true};
}

QuadPainter::Look QuadPainter::LookOf(const Ready& a_ready) {
    Look look{.quad = a_ready.quad, .bFinished = a_ready.bFinished};
    Quad& quad = look.quad;
    quad.lStamp = quad.texture ? quad.texture->Stamp() : 0;
    quad.texture = nullptr;
    // A plain quad is judged by the area it fills, so it counts as unchanged when only its hidden
    // part differs.
    if (!a_ready.pCopy) quad.target = a_ready.fill;
    quad.clip = a_ready.clip;
    return look;
}

std::size_t QuadPainter::PaintStill(std::span<const Ready> a_ready, std::span<const Look> a_looks,
                                    const SDL_Rect& a_viewport) {
    const auto startsWith = [&](std::span<const Look> a_prefix) {
        return a_prefix.size() <= a_looks.size() && std::ranges::equal(a_prefix, a_looks.first(a_prefix.size()));
    };
    const bool fits = m_pStill && m_stillSize.x == a_viewport.w && m_stillSize.y == a_viewport.h;
    if (!fits || m_ltStillLooks.size() < kLeastStillLooks || !startsWith(m_ltStillLooks)) {
        // What stayed the same since the last frame is likely to stay a while longer.
        const auto [same, _] = std::ranges::mismatch(a_looks, m_ltLastLooks);
        const auto count = std::size_t(same - a_looks.begin());
        // The ground counts as one look. Of 10 looks, 5 that stayed the same are enough for a
        // picture; 4 are not, and the frame is drawn quad by quad.
        if (count < kLeastStillLooks || count < a_looks.size() / 2) return 0;
        if (!fits) {
            m_pStill.reset(SDL_CreateTexture(m_pRenderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_TARGET,
                                             a_viewport.w, a_viewport.h));
            m_stillSize = {a_viewport.w, a_viewport.h};
            m_ltStillLooks.clear();
        }
        if (!m_pStill || SDL_SetRenderTarget(m_pRenderer, m_pStill.get()) != 0) return 0;
        const Rect screen{0, 0, float(a_viewport.w), float(a_viewport.h)};
        SDL_RenderSetClipRect(m_pRenderer, nullptr);
        Fill(screen, kBlack);
        // One less than the count, because the first look is the ground. The black beneath shows
        // wherever these quads leave it bare.
        for (const Ready& ready : a_ready.first(count - 1))
            if (!ready.bNeedsCopy || ready.pCopy) PaintReady(ready);
        SDL_SetRenderTarget(m_pRenderer, nullptr);
        SDL_RenderSetViewport(m_pRenderer, &a_viewport);
        // Noted only after the drawing, so that the looks describe what the picture holds.
        m_ltStillLooks.assign(a_looks.begin(), a_looks.begin() + std::ptrdiff_t(count));
    }
    SDL_RenderSetClipRect(m_pRenderer, nullptr);
    // The picture has its own black ground and replaces all that is in the viewport, so Paint need
    // not fill it first.
    SDL_SetTextureBlendMode(m_pStill.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(m_pRenderer, m_pStill.get(), nullptr, nullptr);
    return m_ltStillLooks.size();
}

bool QuadPainter::TakeCopy(Ready& a_ready) {
    if (!a_ready.bNeedsCopy) return true;
    const auto [copy, finished] = m_copies.For(a_ready.quad);
    if (copy.pTexture) a_ready.pCopy = &copy;
    a_ready.bFinished = finished;
    return a_ready.pCopy;
}

// Expects that TakeCopy has succeeded, as it reads the copy of a quad that needs one. Alpha is
// compared as the byte that will be drawn, so 0.999 counts as opaque.
bool QuadPainter::HidesAll(const Ready& a_ready, const Rect& a_screen) {
    const Quad& quad = a_ready.quad;
    if (ToByte(quad.color.a) != UINT8_MAX || quad.fDegrees != 0 || a_ready.clip != a_screen) return false;
    if (!a_ready.bNeedsCopy) return a_ready.fill == a_screen;
    return a_ready.pCopy->bOpaque && quad.target.Intersection(a_screen) == a_screen;
}

// Callers leave out quads whose copy was refused; without a copy they would be taken for plain
// fills here.
void QuadPainter::PaintReady(const Ready& a_ready) {
    const SDL_Rect clipPixels = ToSdl(a_ready.clip);
    SDL_RenderSetClipRect(m_pRenderer, &clipPixels);
    if (a_ready.pCopy)
        PaintTexture(a_ready.quad, *a_ready.pCopy);
    else
        Fill(a_ready.fill, a_ready.quad.color);
}

void QuadPainter::Fill(const Rect& a_area, const Color& a_color) {
    const SDL_Rect area = ToSdl(a_area);
    SDL_SetRenderDrawBlendMode(m_pRenderer, BlendModeFor(true, a_color));
    SDL_SetRenderDrawColor(m_pRenderer, ToByte(a_color.r), ToByte(a_color.g), ToByte(a_color.b), ToByte(a_color.a));
    SDL_RenderFillRect(m_pRenderer, &area);
}

void QuadPainter::PaintTexture(const Quad& a_quad, const ScaledCopies::Copy& a_copy) {
    SDL_Texture* texture = a_copy.pTexture.get();
    // What the copy has taken in already is not applied again.
    const ScaledCopies::Tint tint = ScaledCopies::TintOf(a_quad.color);
    const auto left = [&](int a_nChannel) {
        // Decided for each channel: with a tint of 128, a copy that holds 255 there still gets
        // 128, and one that has taken in 128 gets 255, which changes nothing.
        return a_copy.tint[a_nChannel] == UINT8_MAX ? tint[a_nChannel] : UINT8_MAX;
    };
    SDL_SetTextureColorMod(texture, left(0), left(1), left(2));
    SDL_SetTextureAlphaMod(texture, left(3));
    // These settings stay with the texture, so they are made before every draw. A quad that is
    // turned is blended even when its copy is opaque, because it does not fill its upright bounds.
    SDL_SetTextureBlendMode(texture, a_copy.bOverGround
                                         ? SDL_BLENDMODE_NONE
                                         : BlendModeFor(a_copy.bOpaque && a_quad.fDegrees == 0, a_quad.color));
    const SDL_Rect target = ToSdl(a_quad.target);
    if (a_copy.fDegrees != 0) {
        SDL_Point size{};
        SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
        // A copy that was made turned is larger than the target and shares its center. For a
        // target of 30 by 40 at 100, 100 and a copy of 50 by 50, it goes to 90, 95.
        const SDL_Rect around{target.x - (size.x - target.w) / 2, target.y - (size.y - target.h) / 2, size.x, size.y};
        SDL_RenderCopy(m_pRenderer, texture, nullptr, &around);
    } else if (a_quad.fDegrees == 0) {
        SDL_RenderCopy(m_pRenderer, texture, nullptr, &target);
    } else {
        // The copy itself is still upright, so the renderer turns it, about the center of the
        // target as no other point is given.
        SDL_RenderCopyEx(m_pRenderer, texture, nullptr, &target, a_quad.fDegrees, nullptr, SDL_FLIP_NONE);
    }
}

}  // namespace seoga
