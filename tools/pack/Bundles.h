#pragma once

#include "pack/PictureStudio.h"

namespace seoga::pack {

/// The asset bundles, one for each folder, and the places of their pictures.
class Bundles {
public:
    Bundles(const fs::path& a_folder, const PictureStudio& a_studio);

    /// By the names of their folders.
    FileSet Zips() const;
    /// The SQLite file, before it is enciphered.
    const Bytes& PositionDatabase() const { return m_positionDatabase; }

private:
    void AddFile(const fs::path& a_file);
    void AddPictures(std::vector<PackedPicture> a_ltPictures);
    void AddAsset(const Place& a_place, const fs::path& a_name, Bytes a_bytes);

    /// The app finds an asset by its name alone, in whichever bundle.
    UniqueNames m_assetNames{"name"};
    std::map<std::string, FileSet> m_dicBundles;
    Bytes m_positionDatabase;
};

}  // namespace seoga::pack
