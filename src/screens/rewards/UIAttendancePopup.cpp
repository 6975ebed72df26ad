/*
 * Shows the attendance records in day slots, marks the earlier days, then stamps today and shows a
 * toast of its reward. ShowAttendanceIfBrought opens the popup and sends it the user's list;
 * SetList keeps a copy, fills the slots and starts StampToday, which reads that copy again after
 * its delay. The list has to be sent after the popup is pushed, as the message is addressed to it
 * by name.
 */
#include "screens/rewards/UIAttendancePopup.h"

#include "core/HString.h"
#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Navigator.h"
#include "screens/main/FadRule.h"
#include "screens/rewards/RewardRules.h"
#include "screens/rewards/ToastItemManager.h"
#include "ui/animation/HScaleAnimation.h"

namespace seoga {
namespace {

constexpr std::string_view kPopupName = "UIPopupAttendance(Clone)";
constexpr Vec2 kToastPosition{0, 470};

}  // namespace

DESCRIBE(UIAttendancePopup, HPopup) {
    FIELD(Rewards);
    FIELD(RewardIcons);
    FIELD(ImgToastItem);
    FIELD(m_toastLayer);
    HANDLER(SetList);
    HANDLER(OkBtn);
}

void UIAttendancePopup::SetList(const std::vector<AttendanceItem>& a_list) {
    m_attList = a_list;
    if (m_attList.empty()) return;

    // Ends at the shorter of the two: with 10 slots and 11 records, the last record fills no slot.
    for (std::size_t i = 0; i < Rewards.size() && i < m_attList.size(); ++i) FillSlot(*Rewards[i], m_attList[i]);

    nowDay = m_attList.back().Day;
    // On day 4 this marks slots 0 to 2 and leaves slot 3 to StampToday.
    for (int i = 0; i < nowDay - 1 && i < std::ssize(Rewards); ++i) Rewards[i]->Find<Image>("Mark")->SetColor(kWhite);
    StartRoutine(StampToday());
}

void UIAttendancePopup::FillSlot(Node& a_slot, const AttendanceItem& a_item) {
    // Made transparent, not removed, so that SetList and StampToday can show it by colour alone.
    a_slot.Find<Image>("Mark")->SetColor(kWhite.WithAlpha(0));
    if (const auto icon = RewardRules::AttendanceSlotIcon(a_item.ItemType))
        a_slot.Find<Image>("Image")->SetSprite(RewardIcons[*icon]);
    a_slot.Find<Text>("Text")->SetText(a_item.Amount);
}

Routine UIAttendancePopup::StampToday() {
    // The ten-day mission counts attendances of its day, not offerwall rewards.
    if (nowDay == kMissionDay) GetAppData().user.PlusMissionCount(MissionNo::MISSION_ATT_10_DAY);
    // A day without a slot gets neither stamp nor toast, but the mission above has been counted by
    // then.
    if (nowDay < 1 || nowDay > std::ssize(Rewards)) co_return;

    const Ref<Image> mark = Rewards[nowDay - 1]->Find<Image>("Mark");
    mark->SetColor(kWhite);
    const auto tween = mark->GetComponent<HScaleAnimation>();
    tween->AddScaleAnimation(0.1f, 0.1f, 1.2f, 0.2f);
    tween->AddScaleAnimation(1.2f, 1.2f, 1.0f, 0.1f);

    co_await Seconds(kToastDelay);
    const auto toast = ImgToastItem.Instantiate<ToastItemManager>(m_toastLayer.Get());
    toast->GetNode().SetLocalScale(1);
    toast->GetNode().SetLocalPosition(kToastPosition);
    toast->SetMSG(m_attList.back());
}

void UIAttendancePopup::OkBtn() {
    Close();
    if (FadRule::IsAllowedToday()) Navigator::shared().PushFADPopup();
}

bool ShowAttendanceIfBrought() {
    UserData& user = GetAppData().user;
    if (user.Attlist.empty()) return false;
    Navigator::shared().PushAttPopup();
    Scene::SendMessage(kPopupName, "SetList", user.Attlist);
    // Emptied only after it was sent, then saved, so that the next call finds no list and returns
    // false.
    user.Attlist.clear();
    user.SaveData();
    return true;
}

}  // namespace seoga
