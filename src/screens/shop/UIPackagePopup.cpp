/*
 * Offers a fixed range of promotion records, where an offer's index added to the first package
 * number gives its record in the catalogue. PackageOffer fills its own row once at start, while
 * UIPackagePopup switches the tabs and takes the buy taps by the same index. A tap looks the
 * record up anew, refuses a missing or owned one and then follows the record's action. A
 * successful purchase closes the popup, so neither the rows nor the gold amount are redrawn in
 * place.
 */
#include "screens/shop/UIPackagePopup.h"

#include "app/Dialogs.h"
#include "data/DataManager.h"
#include "data/TagText.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Phone.h"
#include "screens/ConfirmAndBuy.h"
#include "screens/ShareReward.h"
#include "screens/rewards/Missions.h"
#include "screens/shop/Promotions.h"

namespace seoga {
namespace {

constexpr int kVoiceTab = 1;
constexpr Color kSelectedTabInk = Color::FromBytes(104, 130, 155, 255);
constexpr Color kTabInk = Color::FromBytes(58, 86, 160, 255);

std::shared_ptr<const PromotionPopupItem> OfferRecord(int a_nItemIndex) {
    // Indexes count from 0: index 2 stands for the number nFirst + 2. Callers have to expect null
    // for a number that the catalogue lacks.
    return FindByResNo(ResManager::shared().PromotionPopupItems(), ItemNo::kPackages.nFirst + a_nItemIndex);
}

}  // namespace

DESCRIBE(UIPackagePopup, HPopup) {
    OPTIONAL_FIELD(Tabs);
    OPTIONAL_FIELD(TabBG);
    OPTIONAL_FIELD(TabText);
    FIELD(PackageObj);
    FIELD(VoiceObj);
    FIELD(GoldText);
    FIELD(BG);
    HANDLER(OnBtnTab);
    HANDLER(OnBtnBuy);
    HANDLER(OnBtnClose);
}

DESCRIBE(PackageOffer, Component) {
    FIELD(Index);
    FIELD(Name);
    FIELD(Info);
    FIELD(Price);
    FIELD(Buy);
    FIELD(Owned);
}

void UIPackagePopup::OnStart() {
    GoldText->SetText(std::to_string(GetAppData().user.nUserGold));
}

void UIPackagePopup::OnBtnTab(int a_nTabIndex) {
    m_nTabIndex = a_nTabIndex;
    OnSetList();
}

void UIPackagePopup::OnSetList() {
    const bool onVoices = m_nTabIndex == kVoiceTab;
    if (!Tabs.empty()) {
        for (int tab = 0; tab < std::ssize(Tabs); ++tab) {
            const bool selected = tab == m_nTabIndex;
            // TabBG holds the plain picture at 0 and the selected one at 1; with fewer than two,
            // the tabs keep the pictures they have.
            if (const auto image = Tabs[tab]->GetNode().GetComponent<Image>(); image && std::ssize(TabBG) > 1)
                image->SetSprite(TabBG[selected ? 1 : 0]);
            // TabText may be shorter than Tabs, or empty; a tab without a text is passed over.
            if (tab < std::ssize(TabText)) TabText[tab]->SetColor(selected ? kSelectedTabInk : kTabInk);
        }
        PackageObj->SetActive(!onVoices);
        VoiceObj->SetActive(onVoices);
    }
    BG->SetSprite(ResManager::shared().LoadSprite(Background(m_nTabIndex), 1)->sprite);
    // The other tab's picture, decoded by the time it is asked for; held while the popup is open.
    if (!Tabs.empty()) {
        const std::string other = Background(onVoices ? 0 : kVoiceTab);
        // Each switch replaces what was held before: on tab 1 it is package_bg01 that is made
        // ready, on tab 0 package_bg02.
        m_otherTabAhead = ResManager::shared().DecodeAhead({&other, 1});
    }
}

std::string UIPackagePopup::Background(int a_nTabIndex) {
    return a_nTabIndex == kVoiceTab ? "package_bg02" : "package_bg01";
}

void UIPackagePopup::OnBtnBuy(int a_nItemIndex) {
    // The index comes from the template's handler. Beyond this range the sum in OfferRecord would
    // name a record that is not a package.
    if (a_nItemIndex < 0 || a_nItemIndex >= kOfferCount) return;
    m_promotionPopupItem = OfferRecord(a_nItemIndex);
    if (!m_promotionPopupItem) return Dialogs::AlertKey("BUY_ITEM_100");
    const PromotionPopupItem& offer = *m_promotionPopupItem;
    // Checked ahead of the action, so an owned item also stops a link or a tweet, not just a
    // second purchase.
    if (GetAppData().user.HasItem(offer.nItemResNo)) return Dialogs::AlertKey("BUY_ITEM_102");

    switch (offer.action) {
        case PromotionPopupItemAction::BUY_ITEM_GOLD:
            return ConfirmAndBuy(Language::GetString("BUY_CONFIRM_MESSAGE"), offer.nItemResNo,
                                 Guard(this, [this](int) { OnBought(); }));
        case PromotionPopupItemAction::LINK_URL: return Phone::OpenURL(offer.strExtra);
        case PromotionPopupItemAction::EVENT_REWARD_GOLD_TWITTER: {
            const int eventNo = Promotions::EventNo(offer);
            // Nothing happens for an event the catalogue does not know. The null argument means
            // that this popup adds no condition of its own before the claim.
            if (const auto event = ResManager::shared().GetGoldEventItem(eventNo))
                ShareReward::TweetForReward(ShareReward::ReadTweet(event->strExtra), eventNo, nullptr);
            return;
        }
        default: return;
    }
}

void UIPackagePopup::OnBought() {
    // Over the controller's own alert for the same purchase.
    Close();
    Dialogs::AlertKey("BUY_ITEM_SUCCESS");
}

void UIPackagePopup::OnBtnClose() {
    Close();
    Missions::RecountLobbyBadge();
}

void PackageOffer::OnStart() {
    const auto record = OfferRecord(Index);
    // Without a record the texts are empty and the offer counts as not owned, so the buy button
    // shows; a tap on it then meets the BUY_ITEM_100 alert in OnBtnBuy.
    const bool owned = record && GetAppData().user.HasItem(record->nItemResNo);
    Name->SetText(record ? record->strName : "");
    Info->SetText(record ? TagText::Text(record->strExtra, "info") : "");
    // The price is a tag inside strExtra, next to the info text: a price of 12000 is shown as
    // 12,000.
    Price->SetText(record ? HString::ToMoneyString(TagText::Int(record->strExtra, "price")) : "");
    Buy->SetActive(!owned);
    Owned->SetActive(owned);
}

}  // namespace seoga
