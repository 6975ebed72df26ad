/*
 * Makes a folder with a unique name in the system's temporary folder, and ignores errors on
 * removal because a destructor must not throw.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace seoga {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "seoga-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace seoga
