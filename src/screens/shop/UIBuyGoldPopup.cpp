/*
 * Runs the free gold shop: the charge events are filtered for the user, drawn as rows, and a tap
 * is handled by the event's type. UpdateView switches the tabs and, on the event tab, calls
 * SetEventList, which refreshes the list and then builds the rows again. Claims answer to
 * RedrawLiveShop, which finds the open shop through current and has it redraw from the user
 * record. The RefreshAppList flag is shared across openings of the shop and sends the next list
 * refresh through the server first.
 */
#include "screens/shop/UIBuyGoldPopup.h"

#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "core/HProcManager.h"
#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "engine/PerRun.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Phone.h"
#include "screens/Badges.h"
#include "screens/ShareReward.h"
#include "screens/shop/ChargeEvents.h"
#include "ui/sprites/HSprite.h"

namespace seoga {
namespace {

constexpr int kEventTab = 1;
constexpr int kNormalLook = 0;
constexpr int kSelectedLook = 1;
constexpr int kDoneLook = 1;
/// Long enough to come back from the store page with the app installed.
constexpr float kInstallCheckDelay = 3;

// Kept outside the popup, since the delayed check after an install can run when the shop has
// closed or been opened anew.
struct ShopRun {
    bool bRefreshAppList = false;
};

/// Every claim of the shop answers here, so that an answer after the shop has closed touches nothing.
void RedrawLiveShop(int a_nRcode, const std::string& a_strResponse) {
    if (UIBuyGoldPopup::current) UIBuyGoldPopup::current->OnEventRewardedEnd(a_nRcode, a_strResponse);
}

void ClaimNow(int a_nEventNo) {
    AppManager::current->EventReward(a_nEventNo, RedrawLiveShop, true);
}

}  // namespace

DESCRIBE(UIBuyGoldPopup, HPopup) {
    FIELD(Item);
    FIELD(Scroll);
    OPTIONAL_FIELD(TabBtnSprs);
    OPTIONAL_FIELD(Tabs);
    FIELD(Freeobj);
    FIELD(Eventobj);
    FIELD(m_objFreeBtns);
    FIELD(m_objEventNew);
    FIELD(m_textMessage);
    HANDLER(OnBtnTab);
    HANDLER(BuyGoldFreeCharge);
    HANDLER(OnPopupClosed);
}

bool& UIBuyGoldPopup::RefreshAppList() {
    return PerRun<ShopRun>().bRefreshAppList;
}

void UIBuyGoldPopup::OnStart() {
    m_objFreeBtns->SetActive(true);
    RefreshEventList();
    UpdateView();
}

void UIBuyGoldPopup::OnBtnTab(int a_nTabIndex) {
    m_nTabIndex = a_nTabIndex;
    UpdateView();
}

void UIBuyGoldPopup::BuyGoldFreeCharge(int a_productNum) {
    AppManager::current->CallFreeCharge(a_productNum);
}

void UIBuyGoldPopup::RefreshEventList() {
    // Without the flag the list is rebuilt before this returns; with it, only when the server has
    // answered, so a caller can't count on a fresh list right after the call.
    if (!RefreshAppList()) return OnRefreshEventList();
    GetAppData().server.UpdateUserInfo(Guard(this, [this](int, const std::string&) { OnRefreshEventList(); }));
}

void UIBuyGoldPopup::OnRefreshEventList() {
    // Cleared whatever result code the answer carried, so a failed read is not repeated at each
    // redraw.
    RefreshAppList() = false;
    const AppData& data = GetAppData();
    m_ltAppEventItems = ChargeEvents::Listed(ResManager::shared().GetAppEventItems(ChargeEvents::kCategory), data.user,
                                             data.appValue.strAppPackageName);
}

void UIBuyGoldPopup::UpdateView() {
    m_textMessage->SetText(GetAppData().appValue.strBuyGoldPopupText);
    const bool onEvents = m_nTabIndex == kEventTab;
    // The tabs are optional in the template. Without them nothing is switched, but the event rows
    // still follow m_nTabIndex.
    if (!Tabs.empty()) {
        for (int tab = 0; tab < std::ssize(TabBtnSprs); ++tab)
            TabBtnSprs[tab]->SetSprite(tab == m_nTabIndex ? kSelectedLook : kNormalLook);
        Freeobj->SetActive(!onEvents);
        Eventobj->SetActive(onEvents);
    }
    if (onEvents) SetEventList();
    OnCheckNewEvent();
}

void UIBuyGoldPopup::SetEventList() {
    // When the user record is read again first, these rows show the list as it stood.
    RefreshEventList();
    // The rows are built from nothing, so a redraw after a claim leaves neither an old row nor a
    // second listener behind.
    Scroll->DestroyChildren();
    // Asked once for the whole list, so that video rows drawn together agree.
    const bool videosUsedUp = AppManager::current->IsMovieAdLimitReached();
    for (const auto& event : m_ltAppEventItems) AddRow(event, videosUsedUp);
}

void UIBuyGoldPopup::AddRow(const std::shared_ptr<const AppEventItem>& a_event, bool a_bVideosUsedUp) {
    const UserData& user = GetAppData().user;
    const Ref<Node> row = Item.Instantiate(Scroll);
    row->SetLocalScale(1);
    // Without a loaded sprite the row keeps the icon of its template.
    if (const SpritePtr icon = ResManager::shared().LoadSprite(a_event->strIconUrl(), 0)->sprite)
        row->Find<Image>("Icon")->SetSprite(icon);
    row->Find<Text>("Name")->SetText(a_event->strName);
    // The listener holds the record itself, so a tap still acts on the event that was drawn after
    // m_ltAppEventItems has been replaced.
    row->Find<Button>("Button")->onClick.AddListener(Guard(this, [this, a_event] { OnBtnEventItem(a_event); }),
                                                     "OnBtnEventItem");

    // For a reward of 1000, an open row shows "+1,000" in look 0 and a done one an empty text in
    // look 1. The listener stays on both, so a done row still takes taps.
    const bool done = ChargeEvents::IsDone(*a_event, user, a_bVideosUsedUp);
    row->Find<Text>("RewardGold")->SetText(ChargeEvents::RewardText(*a_event, user, done));
    row->Find<HUSprite>("Button")->SetSprite(done ? kDoneLook : kNormalLook);
}

void UIBuyGoldPopup::OnCheckNewEvent() {
    m_objEventNew->SetActive(Badges::HasNewChargeEvent());
}

void UIBuyGoldPopup::OnBtnEventItem(std::shared_ptr<const AppEventItem> a_itemSel) {
    m_curAppEventItem = a_itemSel;
    if (!a_itemSel) return;
    const AppEventItem& event = *a_itemSel;
    const bool isActive = !event.strParams.empty();
    // A case that breaks ends in the shared alert below the switch; one that returns skips it.
    switch (event.nType) {
        case ChargeEvents::Type::kLink:
            if (!isActive) break;
            Phone::OpenURL(event.strParams);
            // For the event tapped, not for whichever row is tapped last.
            return ShareReward::ClaimOnceLater(event.nEventNo, RedrawLiveShop);
        case ChargeEvents::Type::kTwitter: {
            if (!isActive) break;
            const int eventNo = event.nEventNo;
            // The condition reads the user record when it is called, not at the tap, so an event
            // the user has had in the meantime is noticed. It captures the number alone and does
            // not depend on the row or the popup.
            return ShareReward::TweetForReward(
                ShareReward::ReadTweet(event.strParams), eventNo,
                [eventNo] { return !GetAppData().user.HasEvent(eventNo); }, RedrawLiveShop);
        }
        case ChargeEvents::Type::kFacebook:
            if (!isActive) break;
            return;
        case ChargeEvents::Type::kKakaoStory:
        case ChargeEvents::Type::kKakaoLink:
            if (!isActive) break;
            return ShareReward::ClaimOnceLater(event.nEventNo, RedrawLiveShop);
        case ChargeEvents::Type::kInstall: return OnTapInstall(event);
        case ChargeEvents::Type::kVideo: return AppManager::current->CallMovieAd(true, true);
        default: return;
    }
    Dialogs::AlertKey("EVENT_NOT_ACTIVE_MESSAGE");
}

void UIBuyGoldPopup::OnTapInstall(const AppEventItem& a_event) {
    const UserData& user = GetAppData().user;
    if (user.nUserAcntType != UserData::ACCOUNT_TYPE_GOOGLE) return Dialogs::AlertKey("SHOULD_GOOGLE_LOGIN");
    if (a_event.strParams.empty()) return Dialogs::AlertKey("EVENT_NOT_ACTIVE_MESSAGE");
    // The same row serves both steps: the first tap opens the store page, and a later one claims
    // once the user record lists the app. The app is matched by strParams, while the page comes
    // from strExtra, so an event without a page can still be claimed. An event already had goes on
    // to the page again.
    if (!user.HasEvent(a_event.nEventNo) && user.HasApp(a_event.strParams)) return ClaimNow(a_event.nEventNo);
    if (a_event.strExtra.empty()) return Dialogs::AlertKey("EVENT_NOT_ACTIVE_MESSAGE");

    Phone::OpenURL(a_event.strExtra);
    // Reads the installed apps again, also when the shop has closed meanwhile; the rows show it at the next redraw.
    HProcManager::RunOnMainThread(
        [] {
            // Set before RefreshEventList, which would otherwise rebuild the list from the old
            // user record. With no shop open the record is read all the same, and the flag is
            // cleared by the answer; a shop opened before that reads the record itself.
            RefreshAppList() = true;
            if (current) return current->RefreshEventList();
            GetAppData().server.UpdateUserInfo([](int, const std::string&) { RefreshAppList() = false; });
        },
        kInstallCheckDelay);
}

void UIBuyGoldPopup::OnEventRewardedEnd(int, const std::string&) {
    // Off the event tab only the list is brought up to date; its rows are built when that tab is
    // chosen.
    m_nTabIndex == kEventTab ? SetEventList() : RefreshEventList();
}

}  // namespace seoga
