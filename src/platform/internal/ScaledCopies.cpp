#include "platform/internal/ScaledCopies.h"

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <numbers>
#include <numeric>
#include <thread>

#include "platform/Activity.h"
#include "platform/internal/RowBands.h"

namespace seoga {
namespace {

constexpr int kAlpha = 3;
constexpr int kLongestSide = 4096;
/// Up to this many pixels shown, from up to this many of the texture, an exact copy costs too little to avoid.
constexpr int kSmallArea = 64 * 64;
constexpr float kSmallSourceArea = 128 * 128;
constexpr std::uint64_t kMostIdleFrames = 300;
constexpr std::size_t kMostIdleBytes = 8 << 20;
constexpr float kTurnSteps = 8;
/// How long a piece that changed its size is taken to go on changing it.
constexpr std::uint64_t kSettlingFrames = 8;

int WholeLength(float a_fLength) {
    return int(std::lround(std::clamp<float>(a_fLength, 1, kLongestSide)));
}

/// The source's length, halved until it is less than twice the target's: as much as a linear stretch shrinks well.
int HalvedLength(float a_fSource, float a_fTarget) {
    while (a_fSource >= 2 * a_fTarget) a_fSource /= 2;
    return WholeLength(a_fSource);
}

/// Whether each pixel or one beside it in its row is visible, a byte a pixel.
std::vector<std::uint8_t> VisibleAcross(const Picture& a_picture, int a_nRow) {
    const int width = a_picture.nWidth;
    std::vector<std::uint8_t> visible(width);
    const std::uint8_t* pixel = a_picture.At(0, a_nRow);
    for (int x = 0; x < width; ++x) {
        const std::uint8_t alpha = pixel[std::size_t(x) * Picture::kBytesPerPixel + kAlpha];
        if (alpha == 0) continue;
        for (int near = std::max(x - 1, 0); near <= std::min(x + 1, width - 1); ++near) visible[near] = 1;
    }
    return visible;
}

/// Gives transparent pixels the colour of a visible neighbour, or else stretching would darken the edges.
void BleedColours(Picture& a_picture) {
    constexpr std::pair<int, int> kNeighbours[] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                                   {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const int lastRow = a_picture.nHeight - 1;
    // A band reads its neighbours' rows, but only pixels with colour, which no band writes.
    ForEachRowBand(
        a_picture.nHeight, a_picture.pixels.size() / Picture::kBytesPerPixel, [&](int a_nFirstRow, int a_nEndRow) {
            // Most transparent pixels have no visible neighbour, which these rows show without looking at eight.
            std::vector<std::uint8_t> above = VisibleAcross(a_picture, std::max(a_nFirstRow - 1, 0));
            std::vector<std::uint8_t> here = VisibleAcross(a_picture, a_nFirstRow);
            for (int y = a_nFirstRow; y < a_nEndRow; ++y) {
                std::vector<std::uint8_t> below = VisibleAcross(a_picture, std::min(y + 1, lastRow));
                for (int x = 0; x < a_picture.nWidth; ++x) {
                    std::uint8_t* pixel = a_picture.At(x, y);
                    if (pixel[kAlpha] != 0 || (above[x] | here[x] | below[x]) == 0) continue;
                    for (const auto& [right, down] : kNeighbours) {
                        const std::uint8_t* neighbour = a_picture.At(std::clamp(x + right, 0, a_picture.nWidth - 1),
                                                                     std::clamp(y + down, 0, lastRow));
                        if (neighbour[kAlpha] == 0) continue;
                        std::copy_n(neighbour, kAlpha, pixel);
                        break;
                    }
                }
                above.swap(here);
                here.swap(below);
            }
        });
}

/// Flipped, as the ARGB words that every renderer takes without converting.
std::vector<Uint32> ToArgb(const Picture& a_picture, bool a_bFlipX, bool a_bFlipY) {
    const int width = a_picture.nWidth;
    std::vector<Uint32> words(std::size_t(width) * a_picture.nHeight);
    ForEachRowBand(a_picture.nHeight, words.size(), [&](int a_nFirstRow, int a_nEndRow) {
        for (int y = a_nFirstRow; y < a_nEndRow; ++y) {
            const std::uint8_t* pixel = a_picture.At(0, a_bFlipY ? a_picture.nHeight - 1 - y : y);
            Uint32* row = &words[std::size_t(y) * width];
            for (int x = 0; x < width; ++x, pixel += Picture::kBytesPerPixel)
                row[x] = Uint32(pixel[kAlpha]) << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
            if (a_bFlipX) std::reverse(row, row + width);
        }
    });
    return words;
}

struct Pixels {
    std::vector<Uint32> words;
    bool bOpaque = false;
};

/// A plain copy's pixels, filtered to the size, rounded off at it, bled and flipped. Any thread.
Pixels MakePixels(const Picture& a_source, const Rect& a_area, std::pair<int, int> a_size, bool a_bFlipX, bool a_bFlipY,
                  float a_fCornerRadius) {
    const auto [width, height] = a_size;
    Picture picture = a_source.Resized(a_area, width, height);
    // Rounded at the size shown, so that no rounded copy of the whole texture is needed.
    if (a_fCornerRadius > 0) picture.RoundOffCorners(a_fCornerRadius * float(width) / a_area.width);
    const bool isOpaque = picture.IsOpaque();
    if (!isOpaque) BleedColours(picture);
    return {ToArgb(picture, a_bFlipX, a_bFlipY), isOpaque};
}

}  // namespace

/// What the painter and the jobs share: whether jobs were finished since the painter last looked.
struct ScaledCopies::Board {
    std::mutex mutex;
    std::condition_variable done;
    bool bFinished = false;
};

struct ScaledCopies::Job {
    enum class State { Waiting, Taken, Done };

    std::shared_ptr<const Picture> pSource;
    Rect area;
    Size size;
    bool bFlipX = false;
    bool bFlipY = false;
    float fCornerRadius = 0;
    /// Written by the thread that took the job, before it is done.
    Pixels made;
    std::atomic<State> state = State::Waiting;
    /// Until the pixels are made, or the job is dropped.
    std::optional<Activity> activity{std::in_place};

    /// Whether this thread is the one to make it.
    bool Take() {
        State waiting = State::Waiting;
        return state.compare_exchange_strong(waiting, State::Taken);
    }
    bool IsDone() const { return state == State::Done; }

    void Make(Board& a_board, bool a_bOffThread) {
        made = MakePixels(*pSource, area, size, bFlipX, bFlipY, fCornerRadius);
        {
            const std::scoped_lock lock(a_board.mutex);
            state = State::Done;
            a_board.bFinished = a_board.bFinished || a_bOffThread;
        }
        a_board.done.notify_all();
        // Only now that the painter can see it, so that a frame that waits for the work draws the copy.
        activity.reset();
    }
};

/// One thread that does the work in the order posted.
class ScaledCopies::Maker {
public:
    ~Maker() {
        m_thread.request_stop();
        if (m_thread.joinable()) m_thread.join();
    }

    void Post(std::function<void()> a_work) {
        const std::scoped_lock lock(m_mutex);
        m_ltWork.push_back(std::move(a_work));
        if (!m_thread.joinable()) m_thread = std::jthread([this](const std::stop_token& a_stop) { Serve(a_stop); });
        m_hasWork.notify_one();
    }

private:
    void Serve(const std::stop_token& a_stop) {
        while (!a_stop.stop_requested()) {
            std::unique_lock lock(m_mutex);
            if (!m_hasWork.wait(lock, a_stop, [this] { return !m_ltWork.empty(); })) return;
            const std::function<void()> work = std::move(m_ltWork.front());
            m_ltWork.pop_front();
            lock.unlock();
            work();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_hasWork;
    std::deque<std::function<void()>> m_ltWork;
    std::jthread m_thread;
};

ScaledCopies::ScaledCopies(SDL_Renderer* a_pRenderer, Post a_post)
    : m_pRenderer(a_pRenderer), m_post(std::move(a_post)), m_pBoard(std::make_shared<Board>()) {
    if (!m_post) {
        m_pMaker = std::make_unique<Maker>();
        m_post = [maker = m_pMaker.get()](std::function<void()> a_work) { maker->Post(std::move(a_work)); };
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_pRenderer, &info);
    m_bSoftware = info.flags & SDL_RENDERER_SOFTWARE;
}

ScaledCopies::~ScaledCopies() = default;

bool ScaledCopies::TakeFinished() {
    const std::scoped_lock lock(m_pBoard->mutex);
    return std::exchange(m_pBoard->bFinished, false);
}

ScaledCopies::Tint ScaledCopies::TintOf(const Color& a_color) {
    const auto byte = [](float a_fShare) {
        return a_fShare > 0 ? Uint8(std::lround(std::min(a_fShare, 1.0f) * 255)) : Uint8(0);
    };
    return {byte(a_color.r), byte(a_color.g), byte(a_color.b), byte(a_color.a)};
}

ScaledCopies::Choice ScaledCopies::For(const Quad& a_quad, Tint a_ground) {
    const Rect& source = a_quad.source;
    Piece& piece = m_pieces[{a_quad.texture->Stamp(), source.x, source.y, source.width, source.height, a_quad.bFlipX,
                             a_quad.bFlipY, a_quad.fCornerRadius}];
    piece.pSource = a_quad.texture;

    Size size = ExactSize(a_quad);
    if (std::ranges::count(piece.ltSizes, size) == 0) piece.ltSizes.push_back(size);
    if (!piece.ltEarlierSizes.empty() && std::ranges::count(piece.ltEarlierSizes, size) == 0)
        piece.lChangedFrame = m_lFrame;
    // A size that is held for a frame or two between changes, as in a slow pulse, is not worth an exact copy either.
    const bool isChanging = piece.lChangedFrame && m_lFrame - *piece.lChangedFrame < kSettlingFrames;
    if (isChanging && size.first * size.second > kSmallArea && !piece.copies.contains({size, kNoTint, 0, kNoGround}))
        size = {HalvedLength(source.width, a_quad.target.width), HalvedLength(source.height, a_quad.target.height)};

    Copy* made = PlainFor(piece, a_quad, size);
    if (!made) return {StandInFor(piece, a_quad, size), false};
    made->lLastFrame = m_lFrame;
    const Copy& plain = *made;

    // A copy that the renderer stretches cannot be turned ahead.
    if (a_quad.fDegrees != 0)
        return {size == ExactSize(a_quad) ? TurnedFor(piece, plain, size, a_quad.fDegrees) : plain};

    // A tint that changes every frame, as in a fade, would make a copy every frame.
    Tint tint = TintOf(a_quad.color);
    if (!plain.bOpaque) a_ground = kNoGround;
    const std::pair asked(tint, a_ground);
    if (std::ranges::count(piece.ltTints, asked) == 0) piece.ltTints.push_back(asked);
    const bool isSteady = std::ranges::count(piece.ltEarlierTints, asked) != 0;
    if (plain.bOpaque && a_ground == kNoGround) tint[kAlpha] = UINT8_MAX;
    if (!m_bSoftware || !plain.pTexture || (tint == kNoTint && a_ground == kNoGround) || !isSteady) return {plain};

    const auto [tinted, isNew] = piece.copies.try_emplace({size, tint, 0, a_ground});
    if (isNew) tinted->second = Tinted(plain, size, tint, a_ground);
    tinted->second.lLastFrame = m_lFrame;
    return {tinted->second.pTexture ? tinted->second : plain};
}

ScaledCopies::Copy* ScaledCopies::PlainFor(Piece& a_piece, const Quad& a_quad, Size a_size) {
    const CopyKey key{a_size, kNoTint, 0, kNoGround};
    if (const auto found = a_piece.copies.find(key); found != a_piece.copies.end()) return &found->second;
    const auto making = a_piece.making.find(a_size);
    if (making == a_piece.making.end()) {
        const bool isCheap = a_size.first * a_size.second <= kSmallArea &&
                             a_quad.source.width * a_quad.source.height <= kSmallSourceArea;
        if (m_bAtOnce || isCheap) {
            const Pixels pixels = MakePixels(a_quad.texture->GetPicture(), a_quad.source, a_size, a_quad.bFlipX,
                                             a_quad.bFlipY, a_quad.fCornerRadius);
            return &a_piece.copies.emplace(key, Upload(pixels.words, pixels.bOpaque, a_size)).first->second;
        }
        auto job = std::make_shared<Job>();
        job->pSource = a_quad.texture->SharedPicture();
        job->area = a_quad.source;
        job->size = a_size;
        job->bFlipX = a_quad.bFlipX;
        job->bFlipY = a_quad.bFlipY;
        job->fCornerRadius = a_quad.fCornerRadius;
        m_post([board = m_pBoard, weakJob = std::weak_ptr(job)] {
            // A job whose piece went meanwhile has nobody to hold it.
            if (const auto held = weakJob.lock(); held && held->Take()) held->Make(*board, true);
        });
        a_piece.making.emplace(a_size, Making{std::move(job), m_lFrame});
        return nullptr;
    }
    Job& job = *making->second.pJob;
    if (m_bAtOnce && job.Take()) job.Make(*m_pBoard, false);
    if (m_bAtOnce && !job.IsDone()) {
        std::unique_lock lock(m_pBoard->mutex);
        m_pBoard->done.wait(lock, [&] { return job.IsDone(); });
    }
    if (!job.IsDone()) {
        making->second.lLastFrame = m_lFrame;
        return nullptr;
    }
    Copy copy = Upload(job.made.words, job.made.bOpaque, a_size);
    a_piece.making.erase(making);
    return &a_piece.copies.emplace(key, std::move(copy)).first->second;
}

ScaledCopies::Copy& ScaledCopies::StandInFor(Piece& a_piece, const Quad& a_quad, Size a_size) {
    // A plain copy of another size is filtered and bled already; the nearest in area shows the fewest faults stretched.
    Copy* nearest = nullptr;
    double nearestGap = 0;
    for (auto& [key, copy] : a_piece.copies) {
        const auto& [size, tint, eighths, ground] = key;
        if (tint != kNoTint || eighths != 0 || ground != kNoGround || !copy.pTexture) continue;
        const double gap =
            std::abs(std::log(double(size.first) * size.second / (double(a_size.first) * a_size.second)));
        if (!nearest || gap < nearestGap) nearest = &copy, nearestGap = gap;
    }
    if (!nearest) {
        if (!a_piece.standIn) a_piece.standIn = StandIn(a_quad, a_size);
        nearest = &*a_piece.standIn;
    }
    nearest->lLastFrame = m_lFrame;
    return *nearest;
}

const ScaledCopies::Copy& ScaledCopies::TurnedFor(Piece& a_piece, const Copy& a_plain, Size a_size, float a_fDegrees) {
    const int eighths = int(std::lround(a_fDegrees * kTurnSteps));
    if (std::ranges::count(a_piece.ltTurns, eighths) == 0) a_piece.ltTurns.push_back(eighths);
    // A piece that spins would make a copy every frame.
    if (!m_bSoftware || !a_plain.pTexture || eighths == 0 || std::ranges::count(a_piece.ltEarlierTurns, eighths) == 0)
        return a_plain;
    const auto [turned, isNew] = a_piece.copies.try_emplace({a_size, kNoTint, eighths, kNoGround});
    if (isNew) turned->second = Turned(a_plain, a_size, eighths);
    turned->second.lLastFrame = m_lFrame;
    return turned->second.pTexture ? turned->second : a_plain;
}

void ScaledCopies::EndFrame() {
    const std::uint64_t idleFramesAllowed = IdleByteCount() > kMostIdleBytes ? 0 : kMostIdleFrames;
    for (auto& [key, piece] : m_pieces) {
        const auto source = piece.pSource.lock();
        const bool isStale = !source || source->Stamp() != std::get<0>(key);
        std::erase_if(piece.copies, [&](const auto& a_entry) {
            return isStale || m_lFrame - a_entry.second.lLastFrame > idleFramesAllowed;
        });
        // A copy that stopped being asked for while a piece pulses or blinks is still likely to be wanted.
        std::erase_if(piece.making, [&](const auto& a_entry) {
            return isStale || m_lFrame - a_entry.second.lLastFrame > kSettlingFrames;
        });
        if (isStale || (piece.standIn && piece.standIn->lLastFrame != m_lFrame)) piece.standIn.reset();
        piece.ltEarlierSizes.swap(piece.ltSizes);
        piece.ltSizes.clear();
        piece.ltEarlierTints.swap(piece.ltTints);
        piece.ltTints.clear();
        piece.ltEarlierTurns.swap(piece.ltTurns);
        piece.ltTurns.clear();
    }
    std::erase_if(m_pieces, [](const auto& a_entry) {
        const Piece& piece = a_entry.second;
        return piece.copies.empty() && piece.making.empty() && !piece.standIn;
    });
    ++m_lFrame;
}

ScaledCopies::Size ScaledCopies::ExactSize(const Quad& a_quad) const {
    // A graphics card enlarges well and for nothing.
    const auto length = [this](float a_fSource, float a_fTarget) {
        return WholeLength(m_bSoftware ? a_fTarget : std::min(a_fSource, a_fTarget));
    };
    return {length(a_quad.source.width, a_quad.target.width), length(a_quad.source.height, a_quad.target.height)};
}

ScaledCopies::Copy ScaledCopies::Upload(const std::vector<Uint32>& a_ltWords, bool a_bOpaque, Size a_size) const {
    const auto [width, height] = a_size;
    Copy copy{.bOpaque = a_bOpaque, .nByteCount = a_ltWords.size() * Picture::kBytesPerPixel};
    const Uint32 format = copy.bOpaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    // In software a copy is read back to be tinted.
    const int access = m_bSoftware ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    copy.pTexture.reset(SDL_CreateTexture(m_pRenderer, format, access, width, height));
    if (!copy.pTexture) return copy;
    SDL_UpdateTexture(copy.pTexture.get(), nullptr, a_ltWords.data(), width * Picture::kBytesPerPixel);
    SDL_SetTextureScaleMode(copy.pTexture.get(), SDL_ScaleModeLinear);
    return copy;
}

ScaledCopies::Copy ScaledCopies::StandIn(const Quad& a_quad, Size a_size) const {
    const Picture& source = a_quad.texture->GetPicture();
    if (source.pixels.empty()) return {};
    const Rect& area = a_quad.source;
    // A piece that is enlarged costs least as its own pixels, which the renderer stretches smoothly; one that shrinks
    // costs least taken pixel by pixel at the size shown, a plain blit that is coarser only where the copy smooths.
    std::vector<int> columns;
    std::vector<int> rows;
    if (double(area.width) * area.height <= double(a_size.first) * a_size.second) {
        const auto span = [](float a_fStart, float a_fLength, int a_nLimit) {
            const int first = std::clamp(int(std::floor(a_fStart)), 0, a_nLimit - 1);
            std::vector<int> from(std::clamp(int(std::ceil(a_fStart + a_fLength)), first + 1, a_nLimit) - first);
            std::iota(from.begin(), from.end(), first);
            return from;
        };
        columns = span(area.x, area.width, source.nWidth);
        rows = span(area.y, area.height, source.nHeight);
    } else {
        const auto nearest = [](float a_fStart, float a_fLength, int a_nResult, int a_nLimit) {
            std::vector<int> from(a_nResult);
            for (int i = 0; i < a_nResult; ++i)
                from[i] = std::clamp(int(a_fStart + (i + 0.5f) * a_fLength / a_nResult), 0, a_nLimit - 1);
            return from;
        };
        columns = nearest(area.x, area.width, a_size.first, source.nWidth);
        rows = nearest(area.y, area.height, a_size.second, source.nHeight);
    }
    if (a_quad.bFlipX) std::ranges::reverse(columns);
    if (a_quad.bFlipY) std::ranges::reverse(rows);
    const Size size(int(columns.size()), int(rows.size()));

    if (a_quad.fCornerRadius > 0) {
        Picture piece = Picture::Blank(size.first, size.second);
        for (int y = 0; y < size.second; ++y) {
            std::uint8_t* out = piece.At(0, y);
            for (const int column : columns)
                out = std::copy_n(source.At(column, rows[y]), Picture::kBytesPerPixel, out);
        }
        piece.RoundOffCorners(a_quad.fCornerRadius * float(size.first) / area.width);
        return Upload(ToArgb(piece, false, false), piece.IsOpaque(), size);
    }
    // Written straight into the texture, on this thread alone: in a busy machine, every band's thread is waited for,
    // and every new buffer costs as much as filling it.
    const bool isOpaque = std::ranges::all_of(rows, [&](int a_nRow) {
        return std::ranges::all_of(columns, [&](int a_nColumn) { return source.At(a_nColumn, a_nRow)[kAlpha] == 255; });
    });
    Copy copy{.bOpaque = isOpaque, .nByteCount = columns.size() * rows.size() * Picture::kBytesPerPixel};
    copy.pTexture.reset(SDL_CreateTexture(m_pRenderer, isOpaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, size.first, size.second));
    void* pixels = nullptr;
    int pitch = 0;
    if (!copy.pTexture || SDL_LockTexture(copy.pTexture.get(), nullptr, &pixels, &pitch) != 0) return {};
    for (int y = 0; y < size.second; ++y) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(pixels) + std::ptrdiff_t{y} * pitch);
        const std::uint8_t* row = source.At(0, rows[y]);
        for (const int column : columns) {
            const std::uint8_t* pixel = row + std::size_t(column) * Picture::kBytesPerPixel;
            *out++ = Uint32(pixel[kAlpha]) << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
        }
    }
    SDL_UnlockTexture(copy.pTexture.get());
    SDL_SetTextureScaleMode(copy.pTexture.get(), SDL_ScaleModeLinear);
    return copy;
}

ScaledCopies::Copy ScaledCopies::Tinted(const Copy& a_plain, Size a_size, Tint a_tint, Tint a_ground) const {
    const auto [width, height] = a_size;
    const bool isGrounded = a_ground != kNoGround;
    Copy copy{.bOpaque = a_plain.bOpaque, .tint = a_tint, .bOverGround = isGrounded, .nByteCount = a_plain.nByteCount};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(a_plain.pTexture.get(), nullptr, &pixels, &pitch) != 0) return copy;
    std::vector<Uint32> words(std::size_t(width) * height);
    // As the renderer multiplies while drawing; only its blending of the result may round otherwise, by a level or two.
    const auto times = [](Uint32 a_nWord, int a_nShift, Uint8 a_nBy) {
        return (a_nWord >> a_nShift & 0xFF) * a_nBy / 255;
    };
    const Uint32 opacity = a_tint[kAlpha];
    const auto over = [&](Uint32 a_nWord, int a_nShift, int a_nChannel) -> Uint32 {
        const Uint32 tinted = times(a_nWord, a_nShift, a_tint[a_nChannel]);
        if (!isGrounded) return tinted << a_nShift;
        return (tinted * opacity + a_ground[a_nChannel] * (UINT8_MAX - opacity) + 127) / 255 << a_nShift;
    };
    ForEachRowBand(height, words.size(), [&](int a_nFirstRow, int a_nEndRow) {
        for (int y = a_nFirstRow; y < a_nEndRow; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(pixels) + std::ptrdiff_t{y} * pitch);
            Uint32* out = &words[std::size_t(y) * width];
            for (int x = 0; x < width; ++x)
                out[x] = (isGrounded ? Uint32{UINT8_MAX} << 24 : times(row[x], 24, a_tint[kAlpha]) << 24) |
                         over(row[x], 16, 0) | over(row[x], 8, 1) | over(row[x], 0, 2);
        }
    });
    SDL_UnlockTexture(a_plain.pTexture.get());

    Uint32 format = 0;
    SDL_QueryTexture(a_plain.pTexture.get(), &format, nullptr, nullptr, nullptr);
    copy.pTexture.reset(SDL_CreateTexture(m_pRenderer, format, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!copy.pTexture) return copy;
    SDL_UpdateTexture(copy.pTexture.get(), nullptr, words.data(), width * Picture::kBytesPerPixel);
    SDL_SetTextureScaleMode(copy.pTexture.get(), SDL_ScaleModeLinear);
    return copy;
}

ScaledCopies::Copy ScaledCopies::Turned(const Copy& a_plain, Size a_size, int a_nEighths) const {
    const auto [width, height] = a_size;
    const float degrees = float(a_nEighths) / kTurnSteps;
    const double turn = double(degrees) * std::numbers::pi / 180;
    const double reachX = std::abs(width * std::cos(turn)) + std::abs(height * std::sin(turn));
    const double reachY = std::abs(width * std::sin(turn)) + std::abs(height * std::cos(turn));
    // As much wider than the piece on each side, so that both stay centred on whole pixels.
    const auto around = [](double a_dReach, int a_nLength) {
        const int more = int(std::ceil(a_dReach)) + 2 - a_nLength;
        return a_nLength + std::max(more + more % 2, 0);
    };
    const int turnedWidth = around(reachX, width);
    const int turnedHeight = around(reachY, height);
    Copy copy{.bOpaque = false,
              .fDegrees = degrees,
              .nByteCount = std::size_t(turnedWidth) * turnedHeight * Picture::kBytesPerPixel};
    copy.pTexture.reset(
        SDL_CreateTexture(m_pRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, turnedWidth, turnedHeight));
    if (!copy.pTexture) return copy;

    SDL_Texture* plain = a_plain.pTexture.get();
    SDL_Texture* const earlierTarget = SDL_GetRenderTarget(m_pRenderer);
    if (SDL_SetRenderTarget(m_pRenderer, copy.pTexture.get()) != 0) return {};
    SDL_SetRenderDrawColor(m_pRenderer, 0, 0, 0, 0);
    SDL_RenderClear(m_pRenderer);
    SDL_SetTextureColorMod(plain, UINT8_MAX, UINT8_MAX, UINT8_MAX);
    SDL_SetTextureAlphaMod(plain, UINT8_MAX);
    SDL_SetTextureBlendMode(plain, SDL_BLENDMODE_NONE);
    const SDL_Rect target{(turnedWidth - width) / 2, (turnedHeight - height) / 2, width, height};
    SDL_RenderCopyEx(m_pRenderer, plain, nullptr, &target, degrees, nullptr, SDL_FLIP_NONE);
    SDL_SetRenderTarget(m_pRenderer, earlierTarget);
    SDL_SetTextureBlendMode(copy.pTexture.get(), SDL_BLENDMODE_BLEND);
    return copy;
}

std::size_t ScaledCopies::IdleByteCount() const {
    std::size_t count = 0;
    for (const auto& [key, piece] : m_pieces)
        for (const auto& [size, copy] : piece.copies)
            if (copy.lLastFrame != m_lFrame) count += copy.nByteCount;
    return count;
}

}  // namespace seoga
