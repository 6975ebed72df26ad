#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/Texture.h"

namespace seoga {

/// Makes an opaque PNG of a texture on a thread of its own: 8-bit RGBA, unfiltered, in one IDAT chunk, with no other
/// chunks than it must have. Its end waits for that thread.
class PNGEncoder {
public:
    /// A growing buffer, written at its end, with numbers in network byte order.
    class ByteArray {
    public:
        void WriteUnsignedInt(std::uint32_t a_uValue);
        void WriteInt(std::int32_t a_nValue) { WriteUnsignedInt(std::uint32_t(a_nValue)); }
        void WriteByte(std::uint8_t a_uValue) { m_bytes.push_back(a_uValue); }
        void WriteBytes(ByteView a_bytes);

        /// Throws std::out_of_range past the end.
        std::uint8_t ReadUnsignedByte() { return m_bytes.at(Position++); }
        std::uint32_t Length() const { return std::uint32_t(m_bytes.size()); }
        const Bytes& GetAllBytes() const { return m_bytes; }

        /// Where the next byte is read.
        std::uint32_t Position = 0;

    private:
        Bytes m_bytes;
    };

    /// A copy of a texture's pixels. A position outside them reads as the nearest one.
    class BitmapData {
    public:
        struct Color32 {
            std::uint8_t r, g, b, a;
        };

        explicit BitmapData(const Texture& a_texture) : m_pixels(a_texture.GetPicture()) {}

        int width() const { return m_pixels.nWidth; }
        int height() const { return m_pixels.nHeight; }
        Color32 GetPixelColor(int a_nX, int a_nY) const;
        /// 0xAARRGGBB
        std::uint32_t GetPixel32(int a_nX, int a_nY) const;
        /// 0x00RRGGBB
        std::uint32_t GetPixel(int a_nX, int a_nY) const { return GetPixel32(a_nX, a_nY) & 0xFF'FFFF; }

        /// Whether the pixels' own opacity is encoded.
        bool transparent = false;

    private:
        Picture m_pixels;
    };

    /// Copies the pixels and returns at once. With a path, the file is written there too.
    explicit PNGEncoder(const Texture& a_texture, std::filesystem::path a_path = {});

    /// Also when the file could not be written.
    bool isDone() const { return m_bDone; }
    /// Asking before it is done is an error, and gives none.
    std::optional<Bytes> GetBytes() const;

private:
    void Encode();

    const BitmapData m_img;
    const std::filesystem::path m_path;
    ByteArray m_byteout;
    std::atomic<bool> m_bDone = false;
    /// Last, so that it has ended before anything it uses.
    std::jthread m_thread;
};

}  // namespace seoga
