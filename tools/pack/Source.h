#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/Bytes.h"

namespace seoga::pack {

namespace fs = std::filesystem;

/// Files by their relative paths. Ordered, so that the same source gives the same bytes.
using FileSet = std::map<std::string, Bytes>;

/// Where something stands in the source.
struct Place {
    Place(fs::path a_file, int a_nRow = 0) : file(std::move(a_file)), nRow(a_nRow) {}

    /// "file" or "file:row".
    std::string Text() const;

    fs::path file;
    /// As a spreadsheet counts; 0 for the file as a whole.
    int nRow;
};

/// Ends the pack with "file:row: message".
template <class... Args>
[[noreturn]] void Fail(const Place& a_place, fmt::format_string<Args...> a_format, Args&&... a_args) {
    throw std::runtime_error(a_place.Text() + ": " + fmt::format(a_format, std::forward<Args>(a_args)...));
}

/// Names, or numbers, that may be used only once.
class UniqueNames {
public:
    explicit UniqueNames(std::string a_strKind) : m_strKind(std::move(a_strKind)) {}

    /// Fails with both places when the name is taken.
    void Claim(const std::string& a_strName, const Place& a_place);
    bool Contains(const std::string& a_strName) const { return m_dicPlaces.contains(a_strName); }

private:
    std::string m_strKind;
    std::map<std::string, Place> m_dicPlaces;
};

Bytes ReadSource(const fs::path& a_file);

/// What a folder holds, sorted and without hidden files; nothing for a folder that is missing.
std::vector<fs::path> ListFolder(const fs::path& a_folder);
/// The same for the files at every depth.
std::vector<fs::path> ListTree(const fs::path& a_folder);

}  // namespace seoga::pack
