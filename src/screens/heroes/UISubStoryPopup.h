#pragma once

#include "data/records/ResItem.h"
#include "engine/draw/Sprite.h"
#include "ui/HView.h"

namespace seoga {

class AppData;
class Image;
class Text;
struct SubStoryInfoItem;

/// The side stories: one a hero, opened by his last date, and the heroine's, opened by all of them. A panel asks
/// before one is played on a save slot of its own. A screen, whatever its name says. Main thread only.
class UISubStoryPopup : public HView {
public:
    static inline Current<UISubStoryPopup> current;

    void SetItemList();
    /// Button 0 is the heroine's, button i hero i's.
    void ShowPopup(int a_Index);
    void UnShowPopup();
    /// Plays it on a new save slot, and closes this screen.
    void SelectSubStory(std::shared_ptr<const SubStoryInfoItem> a_item);
    /// Confirms and buys a side story with gold, and plays it once bought. Nothing in the app offers this.
    void BuySubStory(std::shared_ptr<const SubStoryInfoItem> a_item);
    void OnPopupClosed();

private:
    friend Description<UISubStoryPopup>;

    void OnViewCreate() override;
    void OnStart() override { SetItemList(); }
    void OnPanelOK();

    AppData* m_appData = nullptr;
    RecordList<SubStoryInfoItem> subStoryItems;
    /// The panel's story; none when the catalogue lacks it, and then OK does nothing.
    std::shared_ptr<const SubStoryInfoItem> m_chosenItem;

    std::vector<Ref<Node>> SubStoryBtns;
    Ref<Node> Popup;
    Ref<Image> Icon;
    /// One a button.
    std::vector<SpritePtr> Icons;
    Ref<Text> DiscText;
    Ref<Image> BG;
};

}  // namespace seoga
