#include <SDL_image.h>

#include "platform/Picture.h"
#include "platform/internal/Handle.h"

namespace seoga {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Stream = Handle<SDL_RWops, SDL_RWclose>;

constexpr std::uint64_t kMostPixels = std::uint64_t{8192} * 4096;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::string_view kJpegEnd = "\xFF\xD9";

/// SDL frees what it keeps for a thread only when it made the thread itself.
struct ThreadCleanup {
    ~ThreadCleanup() { SDL_TLSCleanup(); }
};

void PrepareCodecs() {
    [[maybe_unused]] static const int nLoaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    [[maybe_unused]] thread_local const ThreadCleanup cleanup;
}

/// What lies past the file's end reads as zero.
std::uint64_t BigEndian(ByteView a_file, std::size_t a_nOffset, std::size_t a_nSize) {
    std::uint64_t value = 0;
    for (std::size_t i = a_nOffset; i < a_nOffset + a_nSize; ++i)
        value = value << 8 | (i < a_file.size() ? a_file[i] : 0);
    return value;
}

using Size = std::pair<std::uint64_t, std::uint64_t>;

Size PngSize(ByteView a_file) {
    constexpr std::size_t kWidthOffset = 16;
    constexpr std::size_t kHeightOffset = 20;
    return {BigEndian(a_file, kWidthOffset, 4), BigEndian(a_file, kHeightOffset, 4)};
}

/// Whether every chunk lies inside the file, up to the closing one. The decoder would otherwise go on skipping past
/// the end of a chunk whose length was damaged, and never return.
bool PngChunksFit(ByteView a_file) {
    constexpr std::uint64_t kMostChunkLength = 0x7FFFFFFF;
    constexpr std::size_t kChunkFrame = 12;
    std::size_t at = kPngSignature.size();
    while (at + kChunkFrame <= a_file.size()) {
        const std::uint64_t length = BigEndian(a_file, at, 4);
        if (length > kMostChunkLength || length > a_file.size() - at - kChunkFrame) return false;
        if (AsText(a_file).substr(at + 4, 4) == "IEND") return true;
        at += kChunkFrame + length;
    }
    return false;
}

bool IsJpegFrameHeader(std::uint8_t a_marker) {
    return a_marker >= 0xC0 && a_marker <= 0xCF && a_marker != 0xC4 && a_marker != 0xC8 && a_marker != 0xCC;
}

/// Zero also for a file that was cut short, which the decoder would fill up with grey.
Size JpegSize(ByteView a_file) {
    constexpr std::uint8_t kMarkerLead = 0xFF;
    std::size_t at = kJpegStart.size();
    while (at + 1 < a_file.size() && a_file[at] == kMarkerLead) {
        const std::uint8_t marker = a_file[at + 1];
        if (IsJpegFrameHeader(marker)) {
            const bool isWhole = AsText(a_file).substr(at).rfind(kJpegEnd) != std::string_view::npos;
            return isWhole ? Size{BigEndian(a_file, at + 7, 2), BigEndian(a_file, at + 5, 2)} : Size{};
        }
        at += marker == kMarkerLead ? 1 : 2 + BigEndian(a_file, at + 2, 2);
    }
    return {};
}

bool IsPng(ByteView a_file) {
    return AsText(a_file).starts_with(kPngSignature);
}

Surface Load(ByteView a_file) {
    // The header is read first, because the decoders allocate whatever it claims.
    if (!Picture::SizeOf(a_file)) return nullptr;
    const bool isPng = IsPng(a_file);
    if (isPng && !PngChunksFit(a_file)) return nullptr;

    PrepareCodecs();
    const Stream stream(SDL_RWFromConstMem(a_file.data(), int(a_file.size())));
    return Surface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

/// A surface over the picture's own pixels.
Surface View(const Picture& a_picture) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(a_picture.pixels.data()), a_picture.nWidth, a_picture.nHeight,
        Picture::kBytesPerPixel * 8, a_picture.nWidth * Picture::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
}

Bytes Encode(const Picture& a_picture, auto a_save) {
    if (a_picture.pixels.empty()) return {};
    PrepareCodecs();
    Bytes file;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &file;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* a_pStream, const void* a_pData, std::size_t a_nSize, std::size_t a_nCount) {
        Bytes& output = *static_cast<Bytes*>(a_pStream->hidden.unknown.data1);
        const auto* data = static_cast<const std::uint8_t*>(a_pData);
        output.insert(output.end(), data, data + a_nSize * a_nCount);
        return a_nCount;
    };
    if (a_save(View(a_picture).get(), &stream) != 0) file.clear();
    return file;
}

}  // namespace

std::optional<std::pair<int, int>> Picture::SizeOf(ByteView a_file) {
    const bool isPng = IsPng(a_file);
    if (!isPng && !AsText(a_file).starts_with(kJpegStart)) return std::nullopt;
    const auto [width, height] = isPng ? PngSize(a_file) : JpegSize(a_file);
    if (width == 0 || height == 0 || width * height > kMostPixels) return std::nullopt;
    return std::pair{int(width), int(height)};
}

std::optional<Picture> Picture::Decode(ByteView a_file) {
    const Surface decoded = Load(a_file);
    if (!decoded) return std::nullopt;
    // A picture with an alpha channel comes out in the picture's own layout and is taken over in one copy.
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32 && decoded->pitch == decoded->w * kBytesPerPixel &&
        !SDL_MUSTLOCK(decoded.get())) {
        const auto* first = static_cast<const std::uint8_t*>(decoded->pixels);
        return Picture{decoded->w, decoded->h, Bytes(first, first + std::size_t(decoded->pitch) * decoded->h)};
    }
    Picture picture = Blank(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, View(picture).get(), nullptr) != 0) return std::nullopt;
    return picture;
}

Bytes Picture::EncodePng() const {
    return Encode(*this, [](SDL_Surface* a_pSurface, SDL_RWops* a_pStream) {
        return IMG_SavePNG_RW(a_pSurface, a_pStream, SDL_FALSE);
    });
}

Bytes Picture::EncodeJpeg(int a_nQuality) const {
    return Encode(*this, [=](SDL_Surface* a_pSurface, SDL_RWops* a_pStream) {
        return IMG_SaveJPG_RW(a_pSurface, a_pStream, SDL_FALSE, a_nQuality);
    });
}

}  // namespace seoga
