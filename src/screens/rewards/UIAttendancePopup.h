#pragma once

#include <array>

#include "data/user/UserData.h"
#include "engine/Resources.h"
#include "engine/templates/Template.h"
#include "ui/HView.h"

namespace seoga {

/// The days of the attendance cycle, those attended marked and today's stamped, with a toast of today's reward.
/// It waits for its list; the lobby sends it as the message "SetList".
class UIAttendancePopup : public HPopup {
public:
    static inline Current<UIAttendancePopup> current;
    static constexpr float kToastDelay = 1;
    /// Which attendance makes the ten-day mission's counter move.
    static constexpr int kMissionDay = 10;

    /// Fills the slots and stamps today. The last record is today's once more.
    void SetList(const std::vector<AttendanceItem>& a_list);
    /// Closes it, then may open the day's cross-promotion ad.
    void OkBtn();

    /// The day slots in order; each has a "Mark", an "Image" and a "Text".
    std::vector<Ref<Node>> Rewards;
    std::array<SpritePtr, 4> RewardIcons;
    Template ImgToastItem;
    int nowDay = 0;

private:
    friend Description<UIAttendancePopup>;

    Routine StampToday();
    void FillSlot(Node& a_slot, const AttendanceItem& a_item);

    std::vector<AttendanceItem> m_attList;
    Ref<Node> m_toastLayer;
};

/// What the lobby does on entering when the login brought the attendance list: opens the popup with it, once.
/// False when there was no list.
bool ShowAttendanceIfBrought();

}  // namespace seoga
