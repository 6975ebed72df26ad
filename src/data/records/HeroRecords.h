#pragma once

#include "data/records/ResItem.h"

namespace seoga {

struct HeroInfoItem : ResItem {
    HeroInfoItem() : ResItem("HeroInfoItem") {}
    void FromDataString(std::string_view a_strData);

    int nHeroNo = 0;
    std::string strName;
    /// The love points that the happy ending needs, and those that bound the sad one.
    int nHappyEndPoint = 0;
    int nSadEndPoint = 0;
    int nLastScene = 20;
};

/// A record that belongs to a hero.
struct HeroResItem : ResItem {
    using ResItem::ResItem;

    /// From the catalogue's heroes; empty when there is no such hero.
    std::string strHeroName(const RecordList<HeroInfoItem>& a_ltHeroes) const;

    /// From 1; 0 stands for the heroine or the prologue.
    int nHeroNo = 0;
};

/// An outfit, a voice pack or a set of them, bought with gold.
struct ItemShopItem : HeroResItem {
    ItemShopItem() : HeroResItem("ItemShopItem") {}
    void FromDataString(std::string_view a_strData);

    int nShopItemNo = 0;
    std::string strName;
    int nPrice = 0;
    int nLovePoint = 0;
    int nAttraction = 0;
    std::string strReserved;
    int nReserved = 0;
    std::string strExtra;
};

struct SubStoryInfoItem : HeroResItem {
    SubStoryInfoItem() : HeroResItem("SubStoryInfoItem") {}
    void FromDataString(std::string_view a_strData);
    /// No side story is open by itself: owned items open them.
    bool IsOpened() const { return false; }

    int nSubStoryNo = 0;
    std::string strName;
    std::string strInfo;
    int nPrice = 0;
    std::string strExtra;
    int nTabIndex = 0;
};

struct AlarmInfoItem : HeroResItem {
    AlarmInfoItem() : HeroResItem("AlarmInfoItem") {}
    void FromDataString(std::string_view a_strData);

    int nAlarmNo = 0;
    std::string strName;
    int nPrice = 0;
    std::string strVoiceResName;
};

struct CallInfoItem : HeroResItem {
    CallInfoItem() : HeroResItem("CallInfoItem") {}
    void FromDataString(std::string_view a_strData);

    int nCallNo = 0;
    std::string strName;
    int nPrice = 0;
};

}  // namespace seoga
