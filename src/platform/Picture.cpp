/*
 * Makes, crops and scales pictures and rounds their corners, working directly on the pixel bytes.
 * Scaling builds one AxisFilter per axis first, then goes through the result row by row:
 * Accumulate adds up the source rows that a result row covers, and Resolve filters those sums
 * along the row and writes the pixels. The sums stay in floats between the two steps, so each
 * value is rounded just once. The bands of rows share the filters, which they only read, and each
 * has sums of its own.
 */
#include "platform/Picture.h"

#include <algorithm>
#include <cmath>

#include "platform/internal/RowBands.h"

namespace seoga {
namespace {

constexpr int kAlpha = 3;

/// The run of source pixels that makes one pixel of the result, along one axis.
struct Footprint {
    int nFirst = 0;
    int nCount = 0;
    // Index into the weights that all footprints of the filter share; the nCount weights from
    // there on belong to this one.
    std::size_t nFirstWeight = 0;
};

/// Weighs source pixels by how much of them a result pixel covers. A result pixel counts as at least one source pixel
/// wide, which makes this an area average when shrinking and a linear blend when enlarging.
struct AxisFilter {
    // Shrinking 4 pixels to 2 gives a step of 2 and a reach of 1, so result pixel 0 covers 0 to 2
    // with weights 0.5 and 0.5. Enlarging 2 to 4 gives a step and a reach of 0.5, so result pixel
    // 1 has its centre at 0.75, covers 0.25 to 1.25 and weighs 0.75 and 0.25.
    AxisFilter(float a_fStart, float a_fLength, int a_nSourceSize, int a_nResultSize) {
        const double step = double(a_fLength) / a_nResultSize;
        const double reach = std::max(step, 1.0) / 2;
        // The range keeps at least one pixel inside the source, even for an area that lies wholly
        // outside it.
        nBegin = int(std::clamp<double>(std::floor(a_fStart), 0, a_nSourceSize - 1));
        nEnd = int(std::clamp<double>(std::ceil(a_fStart + a_fLength), nBegin + 1, a_nSourceSize));

        for (int i = 0; i < a_nResultSize; ++i) {
            // Held half a pixel inside the range, so that a footprint is never empty and the edge
            // pixel is repeated beyond the edge.
            const double centre = std::clamp(a_fStart + (i + 0.5) * step, nBegin + 0.5, nEnd - 0.5);
            const double from = std::max<double>(centre - reach, nBegin);
            const double to = std::min<double>(centre + reach, nEnd);
            const int first = int(from);
            const int end = int(std::ceil(to));
            ltFootprints.push_back({first, end - first, ltWeights.size()});
            for (int pixel = first; pixel < end; ++pixel)
                ltWeights.push_back(float((std::min(pixel + 1.0, to) - std::max<double>(pixel, from)) / (to - from)));
        }
    }

    /// The source pixels that are used at all.
    int nBegin = 0;
    int nEnd = 0;
    std::vector<Footprint> ltFootprints;
    std::vector<float> ltWeights;
};

/// Adds a row of pixels to the sums, each colour weighted by its pixel's opacity.
void Accumulate(const std::uint8_t* a_pPixels, float a_fWeight, std::span<float> a_sums) {
    float* sums = a_sums.data();
    const std::size_t count = a_sums.size();
    for (std::size_t i = 0; i < count; i += Picture::kBytesPerPixel) {
        const float opacity = a_pPixels[i + kAlpha] * a_fWeight;
        for (int channel = 0; channel < kAlpha; ++channel) sums[i + channel] += a_pPixels[i + channel] * opacity;
        sums[i + kAlpha] += opacity;
    }
}

/// Filters a row of such sums into pixels.
void Resolve(const float* a_pSums, const AxisFilter& a_filter, std::uint8_t* a_pPixel) {
    for (const Footprint& footprint : a_filter.ltFootprints) {
        // The sums begin at the filter's nBegin, not at the source's first column.
        const float* sums = a_pSums + std::ptrdiff_t{footprint.nFirst - a_filter.nBegin} * Picture::kBytesPerPixel;
        const float* weights = a_filter.ltWeights.data() + footprint.nFirstWeight;
        float total[Picture::kBytesPerPixel] = {};
        for (int i = 0; i < footprint.nCount; ++i, sums += Picture::kBytesPerPixel)
            for (int channel = 0; channel < Picture::kBytesPerPixel; ++channel)
                total[channel] += sums[channel] * weights[i];

        // Takes out the opacity that Accumulate multiplied in. Equal parts of an opaque red of 200
        // and a transparent pixel total 25500 and 127.5, which gives red 200 at opacity 128.
        const float perOpacity = total[kAlpha] > 0 ? 1 / total[kAlpha] : 0;
        for (int channel = 0; channel < kAlpha; ++channel)
            a_pPixel[channel] = std::uint8_t(total[channel] * perOpacity + 0.5f);
        a_pPixel[kAlpha] = std::uint8_t(total[kAlpha] + 0.5f);
        a_pPixel += Picture::kBytesPerPixel;
    }
}

}  // namespace

// A size of zero or less gives the empty picture, 0 by 0.
Picture Picture::Blank(int a_nWidth, int a_nHeight) {
    if (a_nWidth <= 0 || a_nHeight <= 0) return {};
    return {a_nWidth, a_nHeight, Bytes(std::size_t(a_nWidth) * a_nHeight * kBytesPerPixel)};
}

Picture Picture::Resized(int a_nWidth, int a_nHeight) const {
    return Resized({0, 0, float(nWidth), float(nHeight)}, a_nWidth, a_nHeight);
}

Picture Picture::Resized(const Rect& a_area, int a_nWidth, int a_nHeight) const {
    // A piece taken at its own size is a copy of its pixels, which filtering would only round.
    const bool wholePixels = a_area.x == std::floor(a_area.x) && a_area.y == std::floor(a_area.y);
    // An area that reaches past the picture must not take this way: Cropped would leave the
    // outside transparent, whereas the filter repeats the edge.
    if (wholePixels && a_area.width == float(a_nWidth) && a_area.height == float(a_nHeight) && a_area.x >= 0 &&
        a_area.y >= 0 && a_area.x + a_area.width <= float(nWidth) && a_area.y + a_area.height <= float(nHeight))
        return Cropped(int(a_area.x), int(a_area.y), a_nWidth, a_nHeight);
    Picture result = Blank(a_nWidth, a_nHeight);
    // The filters need a source and a result of at least one pixel: they divide by the result's
    // size and clamp to the source's.
    if (pixels.empty() || result.pixels.empty() || a_area.IsEmpty()) return result;

    const AxisFilter columns(a_area.x, a_area.width, nWidth, a_nWidth);
    const AxisFilter rows(a_area.y, a_area.height, nHeight, a_nHeight);
    // The larger of the pixels read and the pixels written, since either can outweigh the other.
    const std::size_t work = std::max(std::size_t(columns.nEnd - columns.nBegin) * (rows.nEnd - rows.nBegin),
                                      std::size_t(a_nWidth) * a_nHeight);
    ForEachRowBand(a_nHeight, work, [&](int a_nFirstRow, int a_nEndRow) {
        std::vector<float> sums(std::size_t(columns.nEnd - columns.nBegin) * kBytesPerPixel);
        for (int y = a_nFirstRow; y < a_nEndRow; ++y) {
            const Footprint& footprint = rows.ltFootprints[y];
            std::ranges::fill(sums, 0.0f);
            for (int i = 0; i < footprint.nCount; ++i)
                Accumulate(At(columns.nBegin, footprint.nFirst + i), rows.ltWeights[footprint.nFirstWeight + i], sums);
            Resolve(sums.data(), columns, result.At(0, y));
        }
    });
    return result;
}

Picture Picture::Cropped(int a_nLeft, int a_nTop, int a_nWidth, int a_nHeight) const {
    Picture result = Blank(a_nWidth, a_nHeight);
    // Five columns from -2 of a picture 10 wide run from 0 to 3 in the source and land in columns
    // 2 to 4 of the result.
    const int left = std::max(a_nLeft, 0);
    const int right = std::min(a_nLeft + result.nWidth, nWidth);
    if (left >= right) return result;
    for (int y = std::max(a_nTop, 0); y < std::min(a_nTop + result.nHeight, nHeight); ++y)
        std::copy_n(At(left, y), (right - left) * kBytesPerPixel, result.At(left - a_nLeft, y - a_nTop));
    return result;
}

void Picture::RoundOffCorners(float a_fRadius) {
    // At most half of either side, so that the four corner squares never overlap and no pixel is
    // faded twice.
    const int radius = std::min({int(a_fRadius), nWidth / 2, nHeight / 2});
    for (int y = 0; y < radius; ++y) {
        for (int x = 0; x < radius; ++x) {
            // The share of the pixel that is kept, judged by its centre's distance from the
            // circle's centre. With a radius of 4, the pixel at 1, 0 lies 4.30 away and keeps 0.20
            // of its opacity; the one at 0, 0 lies 4.95 away and keeps none.
            const double inside = std::clamp(radius + 0.5 - std::hypot(radius - x - 0.5, radius - y - 0.5), 0.0, 1.0);
            for (const int column : {x, nWidth - 1 - x})
                for (const int row : {y, nHeight - 1 - y})
                    At(column, row)[kAlpha] = std::uint8_t(At(column, row)[kAlpha] * inside);
        }
    }
}

// An empty picture counts as opaque.
bool Picture::IsOpaque() const {
    for (std::size_t i = kAlpha; i < pixels.size(); i += kBytesPerPixel)
        if (pixels[i] != UINT8_MAX) return false;
    return true;
}

}  // namespace seoga
