/*
 * Turns catalogue lines into event, banner, popup and scene offer records; the argument order of
 * each read is the field order of the line.
 */
#include "data/records/EventRecords.h"

#include "data/DataManager.h"
#include "data/SystemType.h"
#include "data/records/RecordLine.h"

namespace seoga {

void GoldEventInfoItem::FromDataString(std::string_view a_strData) {
    ReadRecordLine(a_strData, nResNo, nEventNo, strName, nRewardGold, nEventType, nLimitCount, strExtra);
    // A record is a single line, so a line break within its text comes as a backslash and an n.
    strExtra = HString::Replace(strExtra, "\\n", "\n");
}

void EventBannerItem::FromDataString(std::string_view a_strData) {
    int platform = 0;
    ReadRecordLine(a_strData, nResNo, nEventBannerNo, strName, platform, strParams);

    const DataManager& root = DataManager::shared();
    // Decided once, while parsing, so DataManager's platform flags must be set before the banners
    // are read.
    bActive = platform == SystemType::kEvery || (platform == SystemType::kAndroid && root.bIsAndroid) ||
              (platform == SystemType::kIOS && root.bIsIOS);
}

void PromotionPopupItem::FromDataString(std::string_view a_strData) {
    ReadRecordLine(a_strData, nResNo, nPopupNo, strName, nItemResNo, action, strExtra);
}

void ScenePromotionItem::FromDataString(std::string_view a_strData) {
    ReadRecordLine(a_strData, nPromotionItemNo, nHeroNo, nSceneNo, nCheckType, strName, action, nSubIndex);
    // The line brings no resource number of its own: promotion item 7 gets 200'000 + 7 = 200'007.
    nResNo = ResNoFrom(SCENE_PROMOTION_RES_NO_START, nPromotionItemNo);
}

}  // namespace seoga
