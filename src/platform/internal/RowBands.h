#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace seoga {

/// Calls the work with each band of rows, from its first row to past its last, on as many threads as pay for
/// themselves, and returns when every band is done. The work of a band may touch no other band's rows. Any thread.
template <class Work>
void ForEachRowBand(int a_nRows, std::size_t a_nPixels, const Work& a_work) {
    // Below this many pixels a band costs less than starting a thread.
    constexpr std::size_t kLeastPixelsPerBand = 1 << 15;
    constexpr unsigned kMostBands = 8;
    const unsigned hardware = std::max(std::thread::hardware_concurrency(), 1u);
    const int bands =
        int(std::clamp<std::size_t>(a_nPixels / kLeastPixelsPerBand, 1,
                                    std::min<std::size_t>({hardware, kMostBands, std::size_t(std::max(a_nRows, 1))})));
    if (bands <= 1) return a_work(0, a_nRows);

    const auto bandStart = [&](int a_nBand) { return int(std::int64_t{a_nRows} * a_nBand / bands); };
    std::vector<std::jthread> helpers;
    helpers.reserve(bands - 1);
    for (int band = 1; band < bands; ++band)
        helpers.emplace_back([&, band] { a_work(bandStart(band), bandStart(band + 1)); });
    a_work(0, bandStart(1));
}

}  // namespace seoga
