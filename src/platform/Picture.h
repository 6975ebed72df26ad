#pragma once

#include <optional>
#include <utility>

#include "platform/Bytes.h"
#include "platform/Geometry.h"

namespace seoga {

/// Pixels in memory: red, green, blue and opacity, a byte each, not premultiplied, top row first.
/// Any thread, with or without a Platform.
struct Picture {
    static constexpr int kBytesPerPixel = 4;

    int nWidth = 0;
    int nHeight = 0;
    Bytes pixels;

    /// Transparent black.
    static Picture Blank(int a_nWidth, int a_nHeight);
    /// PNG or JPEG; none for anything damaged or absurdly large.
    static std::optional<Picture> Decode(ByteView a_file);
    /// The width and height from the file's header alone; none for what Decode refuses without decoding.
    static std::optional<std::pair<int, int>> SizeOf(ByteView a_file);

    /// Empty on failure.
    Bytes EncodePng() const;
    Bytes EncodeJpeg(int a_nQuality) const;

    /// Filtered, so that thin lines survive and transparent pixels lend no colour.
    Picture Resized(int a_nWidth, int a_nHeight) const;
    /// The same of an area, in pixels from the top left; the pixels around it lend no colour either.
    Picture Resized(const Rect& a_area, int a_nWidth, int a_nHeight) const;
    /// From the top left; what lies outside the picture is transparent.
    Picture Cropped(int a_nLeft, int a_nTop, int a_nWidth, int a_nHeight) const;
    bool IsOpaque() const;
    /// Makes the corners transparent outside quarter circles of that radius, smoothly.
    void RoundOffCorners(float a_fRadius);

    std::uint8_t* At(int a_nX, int a_nY) { return &pixels[Offset(a_nX, a_nY)]; }
    const std::uint8_t* At(int a_nX, int a_nY) const { return &pixels[Offset(a_nX, a_nY)]; }

private:
    std::size_t Offset(int a_nX, int a_nY) const { return (std::size_t(a_nY) * nWidth + a_nX) * kBytesPerPixel; }
};

}  // namespace seoga
