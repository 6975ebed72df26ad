/*
 * Previews the selected outfit on one or two actors and offers rewards for sharing it.
 * UpdateAvatar has to run first, with SelectedItem set: it stores the event numbers and the
 * picture's file name that the post buttons and ShareImageURL read later. The post and link
 * handlers each ask ShareReward for their active event before anything else, and go no further
 * without one.
 */
#include "screens/share/UIPopupShareEventItem.h"

#include "app/Dialogs.h"
#include "data/DataManager.h"
#include "data/TagText.h"
#include "data/content/ResManager.h"
#include "data/records/EventRecords.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "platform/Phone.h"
#include "screens/ShareReward.h"
#include "screens/share/ShareRules.h"
#include "story/PreviewActor.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

constexpr int kScreenUseLine = 1;
// This is a hero number for SetAvatar, while kPlayer and kHero are indexes into Actors; that two
// of them are 0 is a coincidence of the numbering.
constexpr int kHeroine = 0;
constexpr int kPlayer = 0;
constexpr int kHero = 1;
/// Where the two stand, in units of 100 design pixels.
constexpr Vec2 kPlayerBesideHero{0.8f, -0.22f};
constexpr Vec2 kHeroBesidePlayer{-0.9f, -0.22f};
constexpr Vec2 kHeroAlone{0, -0.22f};

}  // namespace

DESCRIBE(UIPopupShareEventItem, HPopup) {
    FIELD(Actors);
    FIELD(TextItemInfo);
    FIELD(BG);
    HANDLER(OnBtnPostTwitter);
    HANDLER(OnBtnPostFacebook);
    HANDLER(OnBtnFacebookLink);
    HANDLER(OnBtnKakaoStoryPost);
    HANDLER(OnBtnClose);
}

void UIPopupShareEventItem::OnViewCreate() {
    BG->SetSprite(ResManager::shared().LoadSprite("item_buy_bg", kScreenUseLine)->sprite);
}

void UIPopupShareEventItem::UpdateAvatar() {
    // Both actors are indexed below, so at least two are needed. With fewer, or with no outfit,
    // the event numbers and the file name keep their earlier values.
    if (!SelectedItem || std::ssize(Actors) <= kHero) return;
    const OutfitShareEvents events = OutfitShareEvents::Of(SelectedItem->strExtra);
    POST_TWITTER_EVENT_RES_ID = events.nTwitter;
    POST_FACEBOOK_EVENT_RES_ID = events.nFacebook;
    POST_KAKAO_STORY_EVENT_RES_ID = events.nKakaoStory;

    const Ref<PreviewActor>& player = Actors[kPlayer];
    const Ref<PreviewActor>& hero = Actors[kHero];
    const bool couple = ItemNo::kCoupleLooks.Contains(SelectedItem->nResNo);
    // A couple look shows both actors side by side; for other outfits the player is hidden and the
    // hero actor stands in the middle.
    player->GetNode().SetActive(couple);
    if (couple) {
        player->SetAvatar(kHeroine, kNeutralFace);
        player->GetNode().SetLocalPosition(kPlayerBesideHero);
        hero->GetNode().SetLocalPosition(kHeroBesidePlayer);
    } else {
        hero->GetNode().SetLocalPosition(kHeroAlone);
    }
    // For the heroine's own outfits, hero 0 is the heroine.
    hero->SetAvatar(SelectedItem->nHeroNo, kNeutralFace);
    OnUpdateShareFileName();
}

// Uses SelectedItem without testing it, so it must be set before the call, as UpdateAvatar makes
// sure.
void UIPopupShareEventItem::OnUpdateShareFileName() {
    TextItemInfo->SetText(SelectedItem->strName + " 구입!");
    // The name reflects what the heroes wear at this moment; after a change of clothes it stays
    // the same until this runs again.
    m_strShareFilename = seoga::ShareFileName(*SelectedItem, GetAppData().game.HeroInfos);
    Log::Info("m_strShareFilename = {}", m_strShareFilename);
}

std::string UIPopupShareEventItem::ShareImageURL() const {
    return GetAppData().appValue.strAppCDNUrl() + "/res/img/shareitem/" + m_strShareFilename;
}

void UIPopupShareEventItem::OnBtnPostTwitter() {
    const auto event = ShareReward::RequireActiveEvent(POST_TWITTER_EVENT_RES_ID);
    if (!event) return;
    // The event supplies the text and the outfit the picture, so the address depends on the file
    // name from the last UpdateAvatar.
    ShareReward::TweetAndThank({ShareReward::ReadTweet(event->strExtra).strText, ShareImageURL()},
                               POST_TWITTER_EVENT_RES_ID);
}

void UIPopupShareEventItem::OnBtnPostFacebook() {
    // Nothing posts to Facebook: an active event has nothing to do.
    ShareReward::RequireActiveEvent(POST_FACEBOOK_EVENT_RES_ID);
}

void UIPopupShareEventItem::OnBtnFacebookLink() {
    // Unlike the three post events, this number is not among those that UpdateAvatar reads from
    // the outfit.
    const auto event = ShareReward::RequireActiveEvent(LINK_FACEBOOK_EVENT_RES_ID);
    if (!event) return;
    const std::string url = TagText::Text(event->strExtra, "url");
    // An active event without a url is answered like an inactive one, and returns before the
    // claim, so no reward is asked for a page that was not opened.
    if (url.empty()) return Dialogs::AlertKey("EVENT_NOT_ACTIVE_MESSAGE");
    Phone::OpenURL(url);
    ShareReward::ClaimAndThank(LINK_FACEBOOK_EVENT_RES_ID, true);
}

void UIPopupShareEventItem::OnBtnKakaoStoryPost() {
    if (ShareReward::RequireActiveEvent(POST_KAKAO_STORY_EVENT_RES_ID))
        ShareReward::ClaimAndThank(POST_KAKAO_STORY_EVENT_RES_ID, true);
}

void UIPopupShareEventItem::OnBtnClose() {
    HSuperView::shared().PopView(this, true);
}

}  // namespace seoga
