#pragma once

#include "pack/Csv.h"

namespace seoga::pack {

/// The record groups that the app reads at start-up, each from the CSV file of its name.
class Catalogue {
public:
    explicit Catalogue(const fs::path& a_folder);

    const std::map<std::string, std::vector<Record>>& Groups() const { return m_dicGroups; }
    /// The catalogue file, before it is enciphered.
    std::string Text() const;

private:
    std::map<std::string, std::vector<Record>> m_dicGroups;
};

}  // namespace seoga::pack
