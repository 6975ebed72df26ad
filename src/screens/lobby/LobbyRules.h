#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records/HeroRecords.h"
#include "data/user/SaveDataItem.h"

/// What the lobby and its outfit carousel decide without a scene. Outfits count from 1, the free uniform, to 5.
namespace seoga::LobbyRules {

inline constexpr int kOutfitCount = 5;
/// The distance between two cells of the carousel, in its own units.
inline constexpr float kCellSpacing = 220;

/// The heroine's attraction in percent: what the outfits of hers that the user owns add up to. It may pass 100.
int Attraction(const RecordList<ItemShopItem>& a_ltDresses, const std::function<bool(int)>& a_owns);

/// The catalogue's record of that outfit, the last of several; null for the uniform, which has none, for a number
/// outside 1 to 5, and for an outfit that the catalogue lacks.
std::shared_ptr<const ItemShopItem> OutfitRecord(const RecordList<ItemShopItem>& a_ltDresses, int a_nOutfit);
/// Whether the carousel has something to show in that cell: the uniform always, another outfit with its record.
bool HasOutfit(const RecordList<ItemShopItem>& a_ltDresses, int a_nOutfit);

/// The name of the outfit that the heroine wears, item a_nWornItem of the slot: a_strUniform for none, and for an item
/// that the catalogue lacks.
std::string WornOutfitName(const RecordList<ItemShopItem>& a_ltDresses, int a_nWornItem, std::string_view a_strUniform);

/// What the strip under the carousel offers for the outfit shown.
struct Strip {
    enum class Offer { Wear, Buy, Nothing };

    /// Empty for an outfit that the catalogue lacks.
    std::string strName;
    Offer offer = Offer::Nothing;
    int nPrice = 0;

    bool operator==(const Strip&) const = default;
};
/// A_pRecord as OutfitRecord gives it. Every outfit that is owned may be worn, the one on already included.
Strip StripFor(int a_nOutfit, const ItemShopItem* a_pRecord, bool a_bOwned);

/// The cell at the centre when the content has moved a_nIndex cells to the left; -1 gives 5.
int CentredCell(int a_nIndex);
/// The index of the cell nearest the centre with the content at that local x.
int IndexAt(float a_fContentX);
/// Where cell a_nCell (1 to 5) stands, in cells from the content's origin, for that index: the five cells always
/// surround the centre, two on each side, however far the content has moved.
int CellSlot(int a_nCell, int a_nIndex);

/// The number in the name of the heroine's body when she tries on that outfit; none outside 1 to 5.
std::optional<int> TryOnBodyNo(int a_nOutfit);

/// Whether the start button offers to play the route of the selected hero (from 1) again: its scene is past the
/// last one. No for 0 or any other number that is no hero. A hero whose record is missing ends at scene 20.
bool OffersRestart(const SaveDataItem& a_slot, const RecordList<HeroInfoItem>& a_ltHeroes);

/// The balloon's message for a draw from 0 up to its count; empty when the server sent none.
std::string BubbleMessage(const std::vector<std::string>& a_ltMessages, int a_nDraw);

}  // namespace seoga::LobbyRules
