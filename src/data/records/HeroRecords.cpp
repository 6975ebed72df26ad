/*
 * Reads heroes and the records that belong to them from catalogue lines, and finds a hero's name
 * by number.
 */
#include "data/records/HeroRecords.h"

#include "data/records/RecordLine.h"

namespace seoga {

void HeroInfoItem::FromDataString(std::string_view a_strData) {
    // A line that ends before its last field leaves nLastScene at its initial 20.
    ReadRecordLine(a_strData, nResNo, nHeroNo, strName, nHappyEndPoint, nSadEndPoint, nLastScene);
}

std::string HeroResItem::strHeroName(const RecordList<HeroInfoItem>& a_ltHeroes) const {
    // Relies on the list standing in order of hero number without gaps: hero 3 is taken from index
    // 2. Number 0 fails the lower bound and gives the empty text.
    return 1 <= nHeroNo && nHeroNo <= std::ssize(a_ltHeroes) ? a_ltHeroes[nHeroNo - 1]->strName : "";
}

void ItemShopItem::FromDataString(std::string_view a_strData) {
    ReadRecordLine(a_strData, nResNo, nShopItemNo, nHeroNo, strName, nPrice, nLovePoint, nAttraction, strReserved,
                   nReserved, strExtra);
}

void SubStoryInfoItem::FromDataString(std::string_view a_strData) {
    ReadRecordLine(a_strData, nResNo, nSubStoryNo, nHeroNo, strName, strInfo, nPrice, strExtra, nTabIndex);
}

void AlarmInfoItem::FromDataString(std::string_view a_strData) {
    ReadRecordLine(a_strData, nResNo, nAlarmNo, nHeroNo, strName, nPrice, strVoiceResName);
}

void CallInfoItem::FromDataString(std::string_view a_strData) {
    ReadRecordLine(a_strData, nResNo, nCallNo, nHeroNo, strName, nPrice);
}

}  // namespace seoga
