#pragma once

#include <string>
#include <string_view>

namespace seoga {

/// A hero's profile, from the string table's "HERO<n>_PROFILE": seven fields separated by "/". A field that the text
/// lacks is empty.
struct HeroProfile {
    /// Heroes count from 1. A hero without a text has an empty profile.
    static HeroProfile Of(int a_nHeroNo);
    static HeroProfile Parse(std::string_view a_strText);

    std::string strName;
    std::string strAge;
    /// What the hero says of himself.
    std::string strLine;
    std::string strSkill;
    std::string strVoiceActor;
    std::string strDescription;
    /// The name of an object that the hero gives at his ending.
    std::string strKeepsake;
};

}  // namespace seoga
