#pragma once

#include <vector>

#include "novel/TqNovelSerialItem.h"
#include "ui/lists/HScrollListItem.h"

namespace seoga {

class HUSprite;
class Text;

/// One page of the main screen's episodes.
struct MainPageViewDataItem {
    /// Both ends are included.
    MainPageViewDataItem(int a_nSceneNoFrom, int a_nSceneNoTo);

    std::vector<TqNovelSerialItemPtr> SceneItems;
};

/// The tile of one episode. A tap opens the episode, or offers it when the user does not own it.
class MainPageViewSubItem : public Component {
public:
    void UpdateItem();
    void OnBtnItem();

    TqNovelSerialItemPtr NovelSerialItem;

private:
    friend Description<MainPageViewSubItem>;

    static void OnStartNovelSerialResult(const TqNovelSerialItemPtr& a_episode, bool a_bResult);

    Ref<HUSprite> SprBtn;
    Ref<Node> SprCheck;
    Ref<Text> TextScene;
};

/// Shows a MainPageViewDataItem as tiles; made from the template novel/EpisodePage.
class MainPageViewItem : public HScrollListItem {
public:
    /// Ignores null.
    void SetItem(std::shared_ptr<MainPageViewDataItem> a_item);
    /// Redraws the tiles from what the user owns and where the save slot stands.
    void OnUpdateItem();

private:
    friend Description<MainPageViewItem>;

    void OnUpdateItem(const ListData& a_item) override { SetItem(a_item.As<MainPageViewDataItem>()); }

    std::shared_ptr<MainPageViewDataItem> dataItem;
    std::vector<Ref<MainPageViewSubItem>> SubItems;
};

}  // namespace seoga
