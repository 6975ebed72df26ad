#pragma once

#include "data/content/LoadItem.h"
#include "ui/lists/HScrollListItem.h"

namespace seoga {

class Image;

/// A page of a pager of tips, which shows its picture as soon as that has loaded. A page bound to another tip shows
/// nothing until that one's picture is there.
class TipPageItem : public HScrollListItem {
public:
    /// Null is ignored.
    void SetItem(std::shared_ptr<LoadSpriteItem> a_item);

private:
    friend Description<TipPageItem>;

    void OnUpdateItem(const ListData& a_item) override { SetItem(a_item.As<LoadSpriteItem>()); }
    Routine ShowWhenLoaded();

    Ref<Image> m_imgImage;
    std::shared_ptr<LoadSpriteItem> m_item;
    RoutineId m_waiting{};
};

}  // namespace seoga
