/*
 * Shows one row for each mission in a range of numbers and lets the user claim the reward of a
 * reached one. OnStart runs BuildList, which has FillRow write the progress and wire the button of
 * each row. A tap goes to GetReward, which asks AppManager for the reward; the callback records
 * the receipt and, if the popup still exists, OnRewarded repaints the row. Rows and claims share
 * the same mission objects, which is how a row is found again.
 */
#include "screens/rewards/UIMissionPopup.h"

#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "core/HProcManager.h"
#include "core/HString.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/ResultCode.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace seoga {
namespace {

constexpr Color kReachedColor = Color::FromBytes(192, 0, 99);
/// A one-digit count leaves the room of a digit before the target.
constexpr float kNarrowCountShift = 26;
constexpr int kWidestNarrowCount = 9;

// ShowState indexes this, kCaptionColors and m_sprMissionButtons by the integer value of
// Missions::State, so all three must keep the order of that enumeration.
constexpr std::array<std::string_view, 3> kButtonCaptions = {"MISSION_STATE_NOT_MET", "MISSION_STATE_CLAIMABLE",
                                                             "MISSION_STATE_RECEIVED"};
/// The theme's muted, white and teal, to go with the three button pictures.
constexpr std::array<Color, 3> kCaptionColors = {Color::FromBytes(0x7D, 0x71, 0x89), kWhite,
                                                 Color::FromBytes(0x2F, 0x98, 0x91)};

// A reached limit counts as paid too, so the mission is marked received and its row repainted just
// as after a success.
bool IsPaid(int a_nResult) {
    return a_nResult == ResultCode::kSuccess || a_nResult == ResultCode::Reward::kLimitReached;
}

}  // namespace

DESCRIBE(UIMissionPopup, HPopup) {
    FIELD(MissionStartResNo);
    FIELD(MissionEndResNo);
    FIELD(ListTopItem);
    FIELD(Item);
    FIELD(Scroll);
    FIELD(m_sprMissionButtons);
    OPTIONAL_FIELD(m_objIOSObject);
    FIELD(BG);
    HANDLER(BackBtn);
}

void UIMissionPopup::OnViewCreate() {
    if (m_objIOSObject) m_objIOSObject->SetActive(true);
    if (const auto background = ResManager::shared().LoadSprite("mission_bg", 1); background->sprite)
        BG->SetSprite(background->sprite);
}

void UIMissionPopup::BuildList() {
    m_ltMissionItems.clear();
    // Both ends of the range belong to it; with equal ends, only the mission of that number is
    // listed.
    for (const auto& mission : Missions::All())
        if (MissionStartResNo <= mission->nResNo && mission->nResNo <= MissionEndResNo)
            m_ltMissionItems.push_back(mission);

    m_rows.clear();
    ListTopItem->SetActive(!m_ltMissionItems.empty());
    for (std::size_t i = 0; i < m_ltMissionItems.size(); ++i) {
        // The first mission uses the ListTopItem node that is already there, and the others get
        // new rows: three missions instantiate two.
        const Ref<Node> node = i == 0 ? ListTopItem : Item.Instantiate(Scroll.Get());
        m_rows.push_back({m_ltMissionItems[i], node});
        FillRow(m_rows.back());
    }
}

void UIMissionPopup::FillRow(const Row& a_row) {
    const GoldEventInfoItem& mission = *a_row.mission;
    const Missions::Progress progress = Missions::Read(mission);
    Node& node = *a_row.node;

    node.Find<Text>("Label")->SetText(mission.strName);
    const Ref<Text> now = node.Find<Text>("Now");
    now->SetText(HString::ToItoa(progress.nCount));
    if (progress.IsReached()) now->SetColor(kReachedColor);
    const Ref<Text> max = node.Find<Text>("Max");
    max->SetText("/" + HString::ToItoa(progress.nTarget));
    // With a count of 9 the target moves 26 to the left, with 10 it stays. The shift starts from
    // the present position, so filling the same node twice would move it twice.
    if (progress.nCount <= kWidestNarrowCount) {
        const Vec2 place = max->GetNode().AnchoredPosition();
        max->GetNode().SetAnchoredPosition({place.x - kNarrowCountShift, place.y});
    }
    node.Find<Text>("RewardLabel")->SetText(HString::ToItoa(mission.nRewardGold));

    const Ref<Button> button = node.Find<Button>("Button");
    button->SetInteractable(progress.state == Missions::State::Claimable);
    if (progress.state == Missions::State::Claimable) {
        // Cleared first, so that one tap makes one claim. The listener copies the mission pointer
        // because a_row refers into m_rows, whose elements can move while BuildList adds more.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(Guard(this, [this, mission = a_row.mission] { GetReward(mission); }), "GetReward");
    }
    ShowState(node, progress.state);
    node.SetLocalScale(1);
}

void UIMissionPopup::ShowState(Node& a_row, Missions::State a_state) {
    a_row.Find<Image>("Button")->SetSprite(m_sprMissionButtons[int(a_state)]);
    // The caption is optional: a row without one shows its state by the picture alone.
    if (const Ref<Text> caption = a_row.Find<Text>("Button/Caption")) {
        caption->SetText(Language::GetString(kButtonCaptions[int(a_state)]));
        caption->SetColor(kCaptionColors[int(a_state)]);
    }
}

void UIMissionPopup::GetReward(std::shared_ptr<GoldEventInfoItem> a_mission) {
    m_rewardingItem = a_mission;
    // The count is read afresh at the tap, not taken from the row: with a target of 10 and a count
    // of 9 it ends in the alert, and no request is sent.
    if (GetAppData().user.GetMissionCount(a_mission->nResNo) < Missions::Target(*a_mission)) {
        m_rewardingItem = nullptr;
        return Dialogs::AlertKey("MISSON_ALERT_MESSAGE_NOT_ACHIEVE");
    }
    // The claim is written down even when the popup has gone before the answer came.
    const auto onResult = [popup = Ref<UIMissionPopup>(this), a_mission, claimedOn = TodayKey()](int a_nResult,
                                                                                                 const std::string&) {
        // The day key was taken when the claim was made, so an answer that comes after the day has
        // changed is still booked on the day of the tap.
        if (IsPaid(a_nResult)) Missions::MarkReceived(*a_mission, claimedOn);
        if (!popup) return;
        popup->m_rewardingItem = nullptr;
        if (IsPaid(a_nResult)) popup->OnRewarded(a_mission);
    };
    AppManager::current->EventReward(a_mission->nResNo, onResult, true);
}

void UIMissionPopup::OnRewarded(const std::shared_ptr<GoldEventInfoItem>& a_mission) {
    const auto row = std::ranges::find(m_rows, a_mission, &Row::mission);
    if (row == m_rows.end()) return;
    // The button stays as it was: a second tap asks again, and is refused.
    HProcManager::RunOnMainThread(Guard(this, [this, node = row->node] {
        // The node is tested here because it may have gone between the answer and this call.
        if (node) ShowState(*node, Missions::State::Received);
    }));
}

void UIMissionPopup::BackBtn() {
    Close();
    Missions::RecountLobbyBadge();
}

}  // namespace seoga
