/*
 * Gives the pack its access to source files and the places that its errors name. Listings are
 * sorted folder by folder, because the file system promises no order of its own.
 */
#include "pack/Source.h"

#include <algorithm>

#include "platform/Files.h"

namespace seoga::pack {

std::string Place::Text() const {
    return nRow > 0 ? fmt::format("{}:{}", file.string(), nRow) : file.string();
}

void UniqueNames::Claim(const std::string& a_strName, const Place& a_place) {
    // When the name is taken, emplace leaves the first place untouched, so the message can point
    // to it.
    const auto [first, isNew] = m_dicPlaces.emplace(a_strName, a_place);
    if (!isNew) Fail(a_place, "the {} \"{}\" is already used at {}", m_strKind, a_strName, first->second.Text());
}

Bytes ReadSource(const fs::path& a_file) {
    std::optional<Bytes> bytes = Files::Read(a_file);
    if (!bytes) Fail(a_file, "cannot be read");
    return std::move(*bytes);
}

std::vector<fs::path> ListFolder(const fs::path& a_folder) {
    std::vector<fs::path> entries;
    // A path to a plain file gives an empty list as well.
    if (!fs::is_directory(a_folder)) return entries;
    for (const fs::path& entry : fs::directory_iterator(a_folder))
        if (!entry.filename().string().starts_with('.')) entries.push_back(entry);
    std::ranges::sort(entries);
    return entries;
}

std::vector<fs::path> ListTree(const fs::path& a_folder) {
    std::vector<fs::path> files;
    // Going through ListFolder leaves out hidden folders with all that they hold.
    for (const fs::path& entry : ListFolder(a_folder)) {
        if (fs::is_directory(entry))
            std::ranges::move(ListTree(entry), std::back_inserter(files));
        else
            files.push_back(entry);
    }
    return files;
}

}  // namespace seoga::pack
