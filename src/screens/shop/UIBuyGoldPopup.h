#pragma once

#include "data/records/LaunchOffers.h"
#include "engine/templates/Template.h"
#include "ui/HView.h"

namespace seoga {

class Button;
class HUSprite;
class Text;

/// Where the user earns gold without paying: the offerwalls on tab 0, the charge events on tab 1. Rewards come from
/// the controller, which also shows their alerts. Main thread only.
class UIBuyGoldPopup : public HPopup {
public:
    static inline Current<UIBuyGoldPopup> current;
    /// When set, the next rebuild of the event list first reads the user record again. It outlives the popup.
    static bool& RefreshAppList();

    /// Redraws the tabs, the event rows and the badge.
    void UpdateView();
    void RefreshEventList();
    void OnBtnEventItem(std::shared_ptr<const AppEventItem> a_itemSel);
    void OnEventRewardedEnd(int a_nRcode, const std::string& a_strResponse);

private:
    friend Description<UIBuyGoldPopup>;

    void OnStart() override;
    void OnRefreshEventList();
    void SetEventList();
    void OnCheckNewEvent();
    void OnBtnTab(int a_nTabIndex);
    void BuyGoldFreeCharge(int a_productNum);
    void OnPopupClosed() { Close(); }
    void AddRow(const std::shared_ptr<const AppEventItem>& a_event, bool a_bVideosUsedUp);

    void OnTapInstall(const AppEventItem& a_event);

    Template Item;
    Ref<Node> Scroll;
    std::vector<Ref<HUSprite>> TabBtnSprs;
    std::vector<Ref<Button>> Tabs;
    Ref<Node> Freeobj;
    Ref<Node> Eventobj;
    Ref<Node> m_objFreeBtns;
    Ref<Node> m_objEventNew;
    Ref<Text> m_textMessage;

    RecordList<AppEventItem> m_ltAppEventItems;
    std::shared_ptr<const AppEventItem> m_curAppEventItem;
    int m_nTabIndex = 0;
};

}  // namespace seoga
