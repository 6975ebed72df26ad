#pragma once

#include <array>

#include "data/ItemNo.h"
#include "data/records/EventRecords.h"
#include "engine/Resources.h"
#include "engine/templates/Template.h"
#include "screens/rewards/Missions.h"
#include "ui/HView.h"

namespace seoga {

class Image;

/// The missions, each with its progress, and the reward of a reached one to claim.
class UIMissionPopup : public HPopup {
public:
    static inline Current<UIMissionPopup> current;

    /// Checks the progress again, and claims through the controller, which shows the result.
    void GetReward(std::shared_ptr<GoldEventInfoItem> a_mission);
    /// Closes it and has the lobby count its claimable missions again.
    void BackBtn();

    int MissionStartResNo = MissionNo::kAll.nFirst;
    int MissionEndResNo = MissionNo::kAll.nLast;

private:
    friend Description<UIMissionPopup>;

    struct Row {
        std::shared_ptr<GoldEventInfoItem> mission;
        Ref<Node> node;
    };

    void OnViewCreate() override;
    void OnStart() override { BuildList(); }
    void BuildList();
    void FillRow(const Row& a_row);
    void ShowState(Node& a_row, Missions::State a_state);
    void OnRewarded(const std::shared_ptr<GoldEventInfoItem>& a_mission);

    RecordList<GoldEventInfoItem> m_ltMissionItems;
    std::vector<Row> m_rows;
    std::shared_ptr<GoldEventInfoItem> m_rewardingItem;

    Ref<Node> ListTopItem;
    Template Item;
    Ref<Node> Scroll;
    /// Not met, claimable, received.
    std::array<SpritePtr, 3> m_sprMissionButtons;
    Ref<Node> m_objIOSObject;
    Ref<Image> BG;
};

}  // namespace seoga
