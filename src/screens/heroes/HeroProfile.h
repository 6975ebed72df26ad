#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace seoga {

/// A hero's profile, the string table's "HERO<n>_PROFILE": fields separated by "/". A field that the text lacks is
/// empty, so a short profile leaves its controls empty.
class HeroProfile {
public:
    enum Field { kName, kAge, kAnswer, kLike, kVoiceActor, kAbout, kKeepsake, kFieldCount };

    explicit HeroProfile(std::string_view a_strText);
    /// Heroes count from 1; 0 is the heroine.
    static HeroProfile Of(int a_nHeroNo);

    const std::string& operator[](Field a_field) const { return m_ltFields[a_field]; }

private:
    std::vector<std::string> m_ltFields;
};

}  // namespace seoga
