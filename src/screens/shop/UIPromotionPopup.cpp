/*
 * Shows one promotion record and carries out its action. OnStart chooses the record and closes the
 * popup when there is none or when Promotions::Stays turns it down; otherwise ShowRecord fills the
 * texts. PopupNo therefore has to be set before OnStart runs. OnBtnBuy buys, opens a link or
 * tweets for a reward, and the buying and tweeting paths disable the record, which takes it out of
 * later random picks.
 */
#include "screens/shop/UIPromotionPopup.h"

#include "app/Dialogs.h"
#include "data/DataManager.h"
#include "data/TagText.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Phone.h"
#include "platform/Random.h"
#include "screens/ConfirmAndBuy.h"
#include "screens/ShareReward.h"
#include "screens/shop/Promotions.h"

namespace seoga {

DESCRIBE(UIPromotionPopup, HPopup) {
    FIELD(ImagePopup);
    FIELD(m_textName);
    FIELD(m_textInfo);
    FIELD(m_textBuy);
    HANDLER(OnBtnBuy);
    HANDLER(OnBtnClose);
}

void UIPromotionPopup::OnStart() {
    m_promotionPopupItem = ChooseRecord();
    const AppData& data = GetAppData();
    // A record found by its popup number has not been through WorthShowing, so its limit is
    // checked here. For a random one this adds the test for an item the user already owns.
    if (!m_promotionPopupItem || !Promotions::Stays(*m_promotionPopupItem, ResManager::shared(), data.user))
        return Close();
    ShowRecord();
}

std::shared_ptr<const PromotionPopupItem> UIPromotionPopup::ChooseRecord() const {
    const ResManager& catalogue = ResManager::shared();
    // Number 0 is looked up like any other, and a number without a record gives null rather than a
    // random pick.
    if (PopupNo >= 0)
        return FindRecord(catalogue.PromotionPopupItems(),
                          [this](const PromotionPopupItem& a_item) { return a_item.nPopupNo == PopupNo; });
    const auto worth = Promotions::WorthShowing(catalogue, GetAppData().user.nUserNo);
    if (worth.empty()) return nullptr;
    // Relies on the upper bound being exclusive: with three records the index has to be 0, 1 or 2.
    // An empty list has been ruled out above.
    return worth[Random::Int(0, int(worth.size()))];
}

void UIPromotionPopup::ShowRecord() {
    const PromotionPopupItem& item = *m_promotionPopupItem;
    m_textName->SetText(item.strName);
    std::string info = TagText::Text(item.strExtra, "info");
    // The record's own info wins; the gold event's text only fills in when that is empty.
    if (const auto event = ResManager::shared().GetGoldEventItem(Promotions::EventNo(item)); event && info.empty())
        info = TagText::Text(event->strExtra, "text");
    m_textInfo->SetText(std::move(info));
    const std::string price = HString::ToMoneyString(TagText::Int(item.strExtra, "price"));
    // Only a purchase names the price: 3000 puts 3,000 in place of [GOLD_AMT]. Other actions get
    // the plain label.
    m_textBuy->SetText(item.action == PromotionPopupItemAction::BUY_ITEM_GOLD
                           ? Dialogs::Text("PROMOTION_POPUP_BUY", {{"[GOLD_AMT]", price}})
                           : Language::GetString("PROMOTION_POPUP_GO"));
}

void UIPromotionPopup::OnBtnBuy() {
    if (!m_promotionPopupItem) return;
    // A shared copy for the callbacks below, which can run after the popup and its member are
    // gone.
    const auto item = m_promotionPopupItem;
    switch (item->action) {
        case PromotionPopupItemAction::BUY_ITEM_GOLD:
            return ConfirmAndBuy(Language::GetString("BUY_CONFIRM_MESSAGE"), item->nItemResNo,
                                 [item, close = Guard(this, [this] { Close(); })](int) {
                                     // Only the close is tied to the popup. The record is disabled
                                     // and the success alert shown even when the popup has gone
                                     // before the purchase is answered.
                                     Promotions::Disable(*item);
                                     close();
                                     Dialogs::AlertKey("BUY_ITEM_SUCCESS");
                                 });
        case PromotionPopupItemAction::LINK_URL: return Phone::OpenURL(item->strExtra);
        case PromotionPopupItemAction::EVENT_REWARD_GOLD_TWITTER: {
            const int eventNo = Promotions::EventNo(*item);
            const auto event = ResManager::shared().GetGoldEventItem(eventNo);
            if (!event) return;
            // The record is disabled before the claim, whether or not this popup is still open by then.
            return ShareReward::TweetForReward(ShareReward::ReadTweet(event->strExtra), eventNo, [item] {
                // Here the condition serves as a hook: it records the success and returns true so
                // that the claim goes ahead.
                Promotions::Disable(*item);
                return true;
            });
        }
        default: return;
    }
}

}  // namespace seoga
