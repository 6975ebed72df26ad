#pragma once

#include "pack/Catalogue.h"

namespace seoga::pack {

/// What the local service sells and pays: its own tables, and the prices and rewards that the catalogue shows.
class ServiceTables {
public:
    /// Keeps no reference to the catalogue.
    ServiceTables(const fs::path& a_folder, const Catalogue& a_catalogue);

    /// A setting of the launch answer; empty when there is none.
    std::string Get(const std::string& a_strKey) const;
    void Set(const std::string& a_strKey, std::string a_strValue) { m_dicSettings[a_strKey] = std::move(a_strValue); }

    /// The service's rulebook as JSON. "[FILES]/name" must name a loose file, and becomes its address below
    /// APP_CDN_URL.
    std::string Rulebook(const FileSet& a_looseFiles) const;

private:
    void AddFromCatalogue(const Catalogue& a_catalogue);
    void CheckNumbers() const;
    void CheckShownPrice(const Record& a_promotion) const;

    std::map<std::string, std::string> m_dicSettings;
    std::map<std::string, std::vector<Record>> m_dicTables;
};

}  // namespace seoga::pack
