/*
 * Lists the gifts waiting for the user and asks the server for one or all of them. OnStart
 * requests the list, SetGiftList rebuilds the rows from it, and the row buttons and GetAllReward
 * send the requests to receive. The callbacks here only pass the result code on to an alert; the
 * gifts and the toast texts come in through the message handlers.
 */
#include "screens/rewards/UIGiftPopup.h"

#include "app/Dialogs.h"
#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "screens/rewards/RewardRules.h"
#include "screens/rewards/ToastItemManager.h"

namespace seoga {
namespace {

constexpr Vec2 kToastPosition{0, -400};
constexpr std::string_view kMainScreen = "UIMain(Clone)";

}  // namespace

DESCRIBE(UIGiftPopup, HPopup) {
    FIELD(Item);
    FIELD(Scroll);
    FIELD(NoneImage);
    FIELD(RevcAllBtn);
    FIELD(ToastObj);
    FIELD(m_toastLayer);
    HANDLER(SetGiftList);
    HANDLER(ShowToastAnim);
    HANDLER(GetAllReward);
    HANDLER(BackBtn);
}

void UIGiftPopup::OnStart() {
    if (!Dialogs::RequireInternet()) return;
    GetAppData().server.GetGiftList(Guard(
        this, [](int a_nRcode, const std::string&) { Dialogs::AlertUnanswered(a_nRcode, "GIFT_LIST_NO_ANSWER"); }));
}

void UIGiftPopup::SetGiftList(const std::vector<GiftItem>& a_giftlist) {
    giftlist = a_giftlist;
    // The old rows go first, so that a new list replaces the last one instead of growing it.
    Scroll->DestroyChildren();
    for (const GiftItem& gift : giftlist) {
        const Ref<Node> row = Item.Instantiate(Scroll.Get());
        row->SetLocalScale(1);
        FillRow(*row, gift);
    }

    UserData& user = GetAppData().user;
    // The stored count follows each list that arrives, down to 0 for an empty one.
    user.nUserGiftCount = int(giftlist.size());
    user.SaveData();

    NoneImage->SetActive(giftlist.empty());
    RevcAllBtn->SetInteractable(!giftlist.empty());
}

void UIGiftPopup::FillRow(Node& a_row, const GiftItem& a_gift) {
    a_row.Find<Text>("RewardLabel")->SetText(a_gift.RewardData);
    a_row.Find<Text>("FromLabel")->SetText("From : " + a_gift.strSender);
    a_row.Find<Text>("Label")->SetText(a_gift.strMessage);
    a_row.Find<Text>("TimeLabel")
        ->SetText(RewardRules::GiftTimeLeftText(RewardRules::GiftTimeLeft(a_gift.EndTime, Clock::Now())));
    // The listener holds just the gift's number and a static callback, so the request does not
    // depend on this row, which the next SetGiftList destroys.
    a_row.Find<Button>("Button")->onClick.AddListener(
        [giftNo = a_gift.GiftID] {
            if (Dialogs::RequireInternet()) GetAppData().server.RecvGift(giftNo, OnReceiptAnswer);
        },
        "RecvGift");
}

void UIGiftPopup::GetAllReward() {
    // The list is tested first, so with no gifts even the connection check is skipped.
    if (!giftlist.empty() && Dialogs::RequireInternet()) GetAppData().server.RecvGiftAll(OnReceiptAnswer);
}

// Also once the popup has closed: the user asked for the gift, and may have got it.
void UIGiftPopup::OnReceiptAnswer(int a_nRcode, const std::string&) {
    Dialogs::AlertUnanswered(a_nRcode, "GIFT_RECEIVE_NO_ANSWER");
}

void UIGiftPopup::ShowToastAnim(const std::vector<std::string>& a_ltTexts) {
    StartRoutine(ShowToasts(a_ltTexts));
}

// Takes the texts by value: the routine is suspended between toasts, and a reference could outlive
// the caller's list.
Routine UIGiftPopup::ShowToasts(std::vector<std::string> a_ltTexts) {
    for (const std::string& text : a_ltTexts) {
        const auto toast = ToastObj.Instantiate<ToastItemManager>(m_toastLayer.Get());
        toast->GetNode().SetLocalScale(1);
        toast->GetNode().SetLocalPosition(kToastPosition);
        toast->SetMSG(text);
        // Only a visible main screen: the lobby may lie over it.
        Scene::SendMessage(kMainScreen, "UpdateView");
        // Three texts appear at about 0, 1 and 2 s. A toast lives 1.2 s, so it overlaps the next
        // by about 0.2 s.
        co_await Seconds(kToastInterval);
    }
}

}  // namespace seoga
