/*
 * Turns a folder of bundle folders into one zip per bundle and an SQLite table of picture
 * positions. The constructor does the gathering: it sorts files by extension, adds texts and
 * sounds as it meets them, and packs the pictures of the bundles in one call at the end. Assets of
 * either kind go through AddAsset, which claims the name and files the bytes under their bundle.
 * Zips builds the archives from that map on each call.
 */
#include "pack/Bundles.h"

#include <re2/re2.h>

#include "common/Database.h"
#include "pack/Sheets.h"
#include "pack/StoryScenes.h"
#include "pack/Zip.h"

namespace seoga::pack {
namespace {

constexpr const char* kPositionSchema =
    "PRAGMA page_size = 4096;"
    "CREATE TABLE SlicedInfo (ResNo INTEGER PRIMARY KEY, ResName TEXT NOT NULL UNIQUE, ResPath TEXT NOT NULL,"
    " PosX REAL NOT NULL, PosY REAL NOT NULL, Width REAL NOT NULL, Height REAL NOT NULL)";
// The NULL lets SQLite number the rows itself.
constexpr std::string_view kAddPosition = "INSERT INTO SlicedInfo VALUES (NULL, ?, ?, ?, ?, ?, ?)";

std::string BundleOf(const fs::path& a_file) {
    return a_file.parent_path().filename();
}

Bytes ReadSound(const fs::path& a_file) {
    Bytes sound = ReadSource(a_file);
    const std::string_view start = AsText(sound);
    // An MP3 begins with an ID3 tag or directly with a frame, whose first byte is 0xFF.
    const bool isMp3 = start.starts_with("ID3") || start.starts_with('\xFF');
    if (a_file.extension() == ".ogg" ? !start.starts_with("OggS") : !isMp3)
        Fail(a_file, "is not the sound its name says");
    return sound;
}

}  // namespace

Bundles::Bundles(const fs::path& a_folder, const PictureStudio& a_studio) {
    std::vector<fs::path> pictures;
    for (const fs::path& bundle : ListFolder(a_folder)) {
        // The name becomes part of an address, and a word of the manifest.
        if (!fs::is_directory(bundle) || !RE2::FullMatch(bundle.filename().string(), R"([\w.-]+)"))
            Fail(bundle, "a bundle is a folder named with Latin letters, digits, \"_\", \".\" and \"-\"");

        for (const fs::path& file : ListFolder(bundle)) {
            // Subfolders are skipped, not searched, so files in them reach no bundle.
            if (fs::is_directory(file)) continue;
            if (PictureStudio::IsPicture(file))
                pictures.push_back(file);
            else
                AddFile(file);
        }
    }
    AddPictures(a_studio.Pack(pictures));
}

void Bundles::AddFile(const fs::path& a_file) {
    const fs::path type = a_file.extension();
    if (type == ".csv") {
        for (const Sheet& sheet : ReadSheets(a_file)) {
            CheckStoryScene(sheet);
            AddAsset(sheet.place, sheet.strName + ".txt", ToBytes(sheet.strText));
        }
    } else if (type == ".txt") {
        AddAsset(a_file, a_file.filename(), ReadSource(a_file));
    } else if (type == ".ogg" || type == ".mp3") {
        AddAsset(a_file, a_file.filename(), ReadSound(a_file));
    } else {
        Fail(a_file, "a bundle holds only CSV, text, SVG, PNG, JPEG, Ogg and MP3 files");
    }
}

void Bundles::AddPictures(std::vector<PackedPicture> a_ltPictures) {
    Database positions(Database::kInMemory, kPositionSchema);
    for (PackedPicture& picture : a_ltPictures) {
        const std::string file = picture.FileName();
        // The bytes are moved out here; the name, source and sizes stay behind for the row below.
        AddAsset(picture.source, file, std::move(picture.bytes));
        positions.Run(kAddPosition, {picture.strName, BundleOf(picture.source) + "/" + file, picture.dX, picture.dY,
                                     picture.nWidth, picture.nHeight});
    }
    // The app takes a database without rows for a damaged one.
    if (a_ltPictures.empty()) positions.Run(kAddPosition, {"", "", 0, 0, 0, 0});
    m_positionDatabase = positions.Serialize();
}

void Bundles::AddAsset(const Place& a_place, const fs::path& a_name, Bytes a_bytes) {
    if (a_name.has_parent_path()) Fail(a_place, "a name may not hold \"/\"");
    // The stem is claimed, so "door.png" and "door.ogg" clash even in different bundles.
    m_assetNames.Claim(a_name.stem(), a_place);
    m_dicBundles[BundleOf(a_place.file)].emplace(a_name, std::move(a_bytes));
}

FileSet Bundles::Zips() const {
    FileSet zips;
    // A folder that gave no asset has no entry in the map and so gets no zip.
    for (const auto& [name, assets] : m_dicBundles) zips.emplace(name, MakeZip(assets));
    return zips;
}

}  // namespace seoga::pack
