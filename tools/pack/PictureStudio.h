#pragma once

#include "pack/Drawings.h"

namespace seoga::pack {

struct PackedPicture {
    fs::path source;
    std::string strName;
    /// JPEG when it is opaque, else PNG.
    Bytes bytes;
    /// Its centre, from the centre of its canvas, y up.
    double dX = 0, dY = 0;
    int nWidth = 0, nHeight = 0;

    std::string FileName() const;
};

/// Turns SVG, PNG and JPEG sources into the pictures that are published, on every core.
class PictureStudio {
public:
    /// Renders are kept in that folder under a digest of their SVG, until they have gone unused for a month.
    /// With an empty path nothing is kept.
    explicit PictureStudio(fs::path a_cacheFolder);

    static bool IsPicture(const fs::path& a_file);

    /// The same files give the same pictures in the same order.
    std::vector<PackedPicture> Pack(const std::vector<fs::path>& a_ltFiles) const;

private:
    std::vector<PackedPicture> RenderOrRecall(const Drawing& a_drawing) const;

    fs::path m_cacheFolder;
};

}  // namespace seoga::pack
