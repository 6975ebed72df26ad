#pragma once

namespace seoga {

inline constexpr int kHeroCount = 5;

/// Numbers from the first to the last, both included.
struct NumberRange {
    int nFirst = 0;
    int nLast = 0;

    constexpr bool Contains(int a_nNumber) const { return nFirst <= a_nNumber && a_nNumber <= nLast; }
    constexpr int Count() const { return nLast - nFirst + 1; }
};

/// What the numbers of owned items mean. A hero is always given by index, 0 to 4: the hero's number less 1.
namespace ItemNo {

/// In place of an outfit: the heroine's uniform, or no couple look.
inline constexpr int kNone = 0;

inline constexpr NumberRange kVoicePacks{10001, 10005};
inline constexpr int kAllVoicePacks = 14001;
constexpr int VoicePack(int a_nHeroIndex) {
    return kVoicePacks.nFirst + a_nHeroIndex;
}

/// The illustrations that missions count.
inline constexpr NumberRange kMissionIllusts{11001, 11010};
/// The backgrounds that unlock an illustration when the story shows them.
inline constexpr NumberRange kIllustBackgrounds{161, 175};
constexpr int IllustOfBackground(int a_nBackground) {
    return 11017 + a_nBackground - kIllustBackgrounds.nFirst;
}

/// The heroine's outfits that are for sale.
inline constexpr NumberRange kHeroineOutfits{30001, 30004};
/// Outfits count from 1, which is the free uniform.
constexpr int HeroineOutfit(int a_nOutfit) {
    return a_nOutfit <= 1 ? kNone : kHeroineOutfits.nFirst + a_nOutfit - 2;
}

inline constexpr NumberRange kCoupleLooks{31001, 31005};
constexpr int CoupleLook(int a_nHeroIndex) {
    return kCoupleLooks.nFirst + a_nHeroIndex;
}

inline constexpr int kOutfitsPerHero = 2;
inline constexpr NumberRange kHeroOutfits{32001, 32010};
/// The slot is 0 or 1.
constexpr int HeroOutfit(int a_nHeroIndex, int a_nSlot) {
    return kHeroOutfits.nFirst + kOutfitsPerHero * a_nHeroIndex + a_nSlot;
}

/// Makes every hint of the hero's route free.
constexpr int HintPass(int a_nHeroIndex) {
    return 50001 + a_nHeroIndex;
}

inline constexpr int kDatesPerHero = 5;
/// Dates count from 0.
constexpr int Date(int a_nHeroIndex, int a_nDate) {
    return 60001 + kDatesPerHero * a_nHeroIndex + a_nDate;
}
/// Opens the hero's side story.
constexpr int LastDate(int a_nHeroIndex) {
    return Date(a_nHeroIndex, kDatesPerHero - 1);
}

/// In the order of the package popup.
inline constexpr NumberRange kPackages{100001, 100015};

/// A purchase in this range is a side story.
inline constexpr NumberRange kSideStoryPurchases{6000, 6999};

}  // namespace ItemNo

/// The resource numbers of the catalogue's side stories.
namespace SideStoryNo {

constexpr int OfHero(int a_nHeroIndex) {
    return 20001 + a_nHeroIndex;
}
/// Opens with the last dates of all heroes.
inline constexpr int kHeroine = 20006;
/// Opens with the hero's outfit of that slot.
constexpr int OfOutfit(int a_nHeroIndex, int a_nSlot) {
    return 20012 + ItemNo::kOutfitsPerHero * a_nHeroIndex + a_nSlot;
}

}  // namespace SideStoryNo

/// The event numbers of missions.
namespace MissionNo {

inline constexpr NumberRange kAll{15001, 15999};
/// Those whose progress the app knows how to count.
inline constexpr NumberRange kBuiltIn{15001, 15014};

inline constexpr int MISSION_FREE_CHARGE = 15001;
inline constexpr int MISSION_ATT_10_DAY = 15002;
inline constexpr int MISSION_PAGE_PEICE = 15006;

inline constexpr NumberRange kIllusts{15003, 15005};
inline constexpr NumberRange kPagePieces{MISSION_PAGE_PEICE, 15007};
inline constexpr int kWithoutProgress = 15008;
inline constexpr NumberRange kHeroineOutfits{15009, 15010};
inline constexpr NumberRange kCoupleLooks{15011, 15012};
inline constexpr NumberRange kLastDates{15013, 15014};

}  // namespace MissionNo
}  // namespace seoga
