#pragma once

#include "data/records/HeroRecords.h"

namespace seoga {

/// The limit type of an event whose count starts again each day.
inline constexpr int kDailyLimit = 2;

/// An event that pays gold: a mission or the reward of a promotion.
struct GoldEventInfoItem : ResItem {
    GoldEventInfoItem() : ResItem("GoldEventInfoItem") {}
    void FromDataString(std::string_view a_strData);

    int nEventNo = 0;
    std::string strName;
    int nRewardGold = 0;
    /// Its limit type.
    int nEventType = 0;
    int nLimitCount = 0;
    std::string strExtra;
};

struct EventBannerItem : ResItem {
    EventBannerItem() : ResItem("EventBannerItem") {}
    void FromDataString(std::string_view a_strData);

    int nEventBannerNo = 0;
    std::string strName;
    /// Whether it is meant for this platform.
    bool bActive = false;
    /// Tag text with its pictures and its link.
    std::string strParams;
};

/// A line may hold a number that is none of these.
enum class PromotionPopupItemAction {
    NONE = 0,
    BUY_ITEM_GOLD = 1,
    EVENT_REWARD_GOLD_FACEBOOK = 3,
    EVENT_REWARD_GOLD_TWITTER = 4,
    EVENT_REWARD_GOLD_KAKAOLINK = 5,
    EVENT_REWARD_GOLD_KAKAOSTORY = 6,
    LINK_URL = 100,
};

/// A promotion or a package offer.
struct PromotionPopupItem : ResItem {
    PromotionPopupItem() : ResItem("PromotionPopupItem") {}
    void FromDataString(std::string_view a_strData);

    int nPopupNo = 0;
    std::string strName;
    /// The item or event that it gives.
    int nItemResNo = 0;
    PromotionPopupItemAction action = PromotionPopupItemAction::NONE;
    /// A link, or tag text with <eno> and <params>.
    std::string strExtra;
};

/// A line may hold a number that is none of these.
enum class ScenePromotionItemAction {
    NONE = 0,
    PROMOTION_POPUP = 1,
    REVIEW_POPUP = 2,
    LOVEPOINT_VIEW = 3,
    PACKAGE_VOICE_VIEW = 10,
    SIDE_STORY_POPUP_VIEW = 11,
};

/// An offer at the start or the end of a scene.
struct ScenePromotionItem : HeroResItem {
    static constexpr int SCENE_PROMOTION_RES_NO_START = 200'000;
    /// The values of nCheckType.
    static constexpr int kAtStart = 1;
    static constexpr int kAtEnd = 2;

    ScenePromotionItem() : HeroResItem("ScenePromotionItem") {}
    void FromDataString(std::string_view a_strData);

    int nPromotionItemNo = 0;
    int nSceneNo = 0;
    int nCheckType = 0;
    std::string strName;
    ScenePromotionItemAction action = ScenePromotionItemAction::NONE;
    /// The action's argument.
    int nSubIndex = 0;
};

}  // namespace seoga
