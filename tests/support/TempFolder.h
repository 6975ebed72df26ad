#pragma once

#include <filesystem>

namespace seoga {

/// A new, empty folder that is removed with all that is in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& a_name) const { return m_path / a_name; }

private:
    std::filesystem::path m_path;
};

}  // namespace seoga
