/*
 * Turns a slash-separated profile text into a list padded to at least kFieldCount entries, so that
 * indexing by Field stays in range.
 */
#include "screens/heroes/HeroProfile.h"

#include <fmt/core.h>

#include "core/HString.h"
#include "data/settings/Language.h"

namespace seoga {

HeroProfile::HeroProfile(std::string_view a_strText) : m_ltFields(HString::ParsingString(a_strText, "/")) {
    // Drops whatever field the split of an empty text yields.
    if (a_strText.empty()) m_ltFields.clear();
    m_ltFields.resize(std::max<std::size_t>(m_ltFields.size(), kFieldCount));
}

HeroProfile HeroProfile::Of(int a_nHeroNo) {
    return HeroProfile(Language::GetString(fmt::format("HERO{}_PROFILE", a_nHeroNo)));
}

}  // namespace seoga
