#pragma once

#include "pack/Source.h"

namespace seoga::pack {

/// SVG documents, whole in themselves, that are rendered together: one picture, one layer, or the frames of one layer.
struct Drawing {
    struct Frame {
        std::string strName;
        std::string strSvg;
    };

    fs::path source;
    bool bIsLayer = false;
    std::vector<Frame> ltFrames;
};

/// "X.svg" is one drawing, with its includes pulled in. "X.layers.svg" gives one for each top-level layer, and layers
/// whose names differ only in a last "_<number>" are frames of the same.
std::vector<Drawing> ReadDrawings(const fs::path& a_file);

}  // namespace seoga::pack
