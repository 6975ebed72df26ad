/*
 * Turns a copy of a texture's pixels into the bytes of a PNG file on a thread of its own. The
 * constructor takes the pixels and starts that thread, which appends the signature and three
 * chunks to one buffer, writes the file if there is a path, and raises the done flag last.
 * GetBytes reads the buffer only once the flag is up, which is why the buffer needs no lock.
 */
#include "data/content/PNGEncoder.h"

#include <array>
#include <bit>

#include <zlib.h>

#include "platform/Activity.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace seoga {
namespace {

using ByteArray = PNGEncoder::ByteArray;
using BitmapData = PNGEncoder::BitmapData;

constexpr std::array<std::uint8_t, 8> kSignature{137, 80, 78, 71, 13, 10, 26, 10};
/// Bit depth, colour type, and the methods of compression, filtering and interlacing.
constexpr std::array<std::uint8_t, 5> kFormat{8, 6, 0, 0, 0};
constexpr std::uint8_t kNoFilter = 0;
constexpr std::uint32_t kOpaque = 0xFF;

Bytes Header(const BitmapData& a_img) {
    ByteArray header;
    header.WriteInt(a_img.width());
    header.WriteInt(a_img.height());
    header.WriteBytes(kFormat);
    return header.GetAllBytes();
}

ByteArray Scanlines(const BitmapData& a_img) {
    ByteArray lines;
    for (int y = 0; y < a_img.height(); ++y) {
        lines.WriteByte(kNoFilter);
        // GetPixel32 gives 0xAARRGGBB, but the file wants R, G, B, A. Rotated left by 8,
        // 0x80FF4020 becomes 0xFF402080, which is written high byte first. Unless transparent is
        // set, the OR then makes the last byte 255.
        for (int x = 0; x < a_img.width(); ++x)
            lines.WriteUnsignedInt(std::rotl(a_img.GetPixel32(x, y), 8) | (a_img.transparent ? 0 : kOpaque));
    }
    return lines;
}

Bytes Compress(ByteView a_data) {
    // Goes in as the room there is and comes back as the bytes used, hence the resize below.
    uLongf size = compressBound(a_data.size());
    Bytes stream(size);
    // With room for the worst case, only a lack of memory can fail.
    if (compress(stream.data(), &size, a_data.data(), a_data.size()) != Z_OK) throw std::bad_alloc();
    stream.resize(size);
    return stream;
}

void WriteChunk(ByteArray& a_png, std::string_view a_strType, ByteView a_data) {
    a_png.WriteUnsignedInt(std::uint32_t(a_data.size()));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length. For IEND, which has no data, it covers just the four letters.
    const std::uint32_t start = a_png.Length();
    a_png.WriteBytes(AsBytes(a_strType));
    a_png.WriteBytes(a_data);
    a_png.WriteUnsignedInt(std::uint32_t(crc32(0, &a_png.GetAllBytes()[start], a_png.Length() - start)));
}

}  // namespace

void PNGEncoder::ByteArray::WriteUnsignedInt(std::uint32_t a_uValue) {
    for (const int shift : {24, 16, 8, 0}) WriteByte(std::uint8_t(a_uValue >> shift));
}

void PNGEncoder::ByteArray::WriteBytes(ByteView a_bytes) {
    std::ranges::copy(a_bytes, std::back_inserter(m_bytes));
}

BitmapData::Color32 PNGEncoder::BitmapData::GetPixelColor(int a_nX, int a_nY) const {
    const std::uint8_t* pixel = m_pixels.At(std::clamp(a_nX, 0, width() - 1), std::clamp(a_nY, 0, height() - 1));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

std::uint32_t PNGEncoder::BitmapData::GetPixel32(int a_nX, int a_nY) const {
    const auto [r, g, b, a] = GetPixelColor(a_nX, a_nY);
    // Without the cast, alpha would be promoted to a signed int, which cannot hold 255 << 24.
    return std::uint32_t(a) << 24 | r << 16 | g << 8 | b;
}

PNGEncoder::PNGEncoder(const Texture& a_texture, std::filesystem::path a_path)
    : m_img(a_texture), m_path(std::move(a_path)), m_thread([this, activity = Activity()] { Encode(); }) {}

std::optional<Bytes> PNGEncoder::GetBytes() const {
    if (m_bDone) return m_byteout.GetAllBytes();
    Log::Error("PNGEncoder is not done yet");
    return std::nullopt;
}

void PNGEncoder::Encode() {
    m_byteout.WriteBytes(kSignature);
    WriteChunk(m_byteout, "IHDR", Header(m_img));
    WriteChunk(m_byteout, "IDAT", Compress(Scanlines(m_img).GetAllBytes()));
    WriteChunk(m_byteout, "IEND", {});
    if (!m_path.empty()) Files::Write(m_path, m_byteout.GetAllBytes());
    // Must stay last: from here on other threads may read m_byteout, so this thread must not touch
    // it again.
    m_bDone = true;
}

}  // namespace seoga
