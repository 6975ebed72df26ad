/*
 * Turns one text of the string table into a profile, by the position of its parts alone.
 */
#include "screens/HeroProfile.h"

#include <fmt/format.h>

#include "core/HString.h"
#include "data/settings/Language.h"

namespace seoga {

HeroProfile HeroProfile::Of(int a_nHeroNo) {
    return Parse(Language::GetString(fmt::format("HERO{}_PROFILE", a_nHeroNo)));
}

HeroProfile HeroProfile::Parse(std::string_view a_strText) {
    HeroProfile profile;
    // The order is that of the text: "A/B/C" fills strName, strAge and strLine, and leaves the
    // other four empty.
    std::string* const fields[] = {&profile.strName,    &profile.strAge,        &profile.strLine,
                                   &profile.strSkill,   &profile.strVoiceActor, &profile.strDescription,
                                   &profile.strKeepsake};
    const std::vector<std::string> parts = HString::ParsingString(a_strText, "/");
    // Stops at the shorter of the two, so parts past the seventh are dropped.
    for (std::size_t i = 0; i < parts.size() && i < std::size(fields); ++i) *fields[i] = parts[i];
    return profile;
}

}  // namespace seoga
