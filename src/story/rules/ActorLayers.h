#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/user/SaveDataItem.h"

namespace seoga {

/// The numbers by which a sheet names characters. The heroes are 1 to 5.
namespace ActorNo {
inline constexpr int kNone = -1;
inline constexpr int kHeroine = 0;
inline constexpr NumberRange kHeroes{1, kHeroCount};
/// Those who blink.
inline constexpr NumberRange kLeads{kHeroine, kHeroCount};
/// He has no name at first, and wears a hairpin.
inline constexpr int kHiddenHero = 5;
inline constexpr int kTeacher = 6;
/// One picture each, without layers.
inline constexpr NumberRange kExtras{7, 1008};
}  // namespace ActorNo

inline constexpr int kNeutralFace = 4;

/// What the heroine and the heroes wear. By default, their uniforms.
struct Wardrobe {
    static Wardrobe Of(const SaveDataItem& a_slot) { return {a_slot.nPlayerItem[0], a_slot.HeroInfos}; }

    int nPlayerItem = ItemNo::kNone;
    std::array<HeroInfo, kHeroCount> heroes;
};

/// The sprite of each layer of a character; an empty name for an empty layer.
struct ActorLayers {
    /// Every sprite that is named.
    std::vector<std::string> Names() const;

    std::string strBody;
    /// One face, or the open, half-closed and closed eyes of a blink.
    std::vector<std::string> ltFaces;
    std::string strFront;
    std::string strItem1;
    std::string strItem2;
};

/// A face of 0 or less is the neutral one. A negative actor has only empty layers; one past the extras has none.
std::optional<ActorLayers> LayersOf(int a_nActor, int a_nFace, const Wardrobe& a_wardrobe);

/// The number in the name of the heroine's body when she wears that item.
int PlayerBodyNo(int a_nPlayerItem);

}  // namespace seoga
