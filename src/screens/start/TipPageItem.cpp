/*
 * Binds a page to a tip and keeps its image hidden until a routine sees the sprite loaded.
 */
#include "screens/start/TipPageItem.h"

#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"

namespace seoga {

DESCRIBE(TipPageItem, HScrollListItem) {
    FIELD(m_imgImage);
}

void TipPageItem::SetItem(std::shared_ptr<LoadSpriteItem> a_item) {
    if (!a_item) return;
    m_item = std::move(a_item);
    // The earlier wait reads m_item too, so without this two routines would wait for the new
    // picture.
    StopRoutine(m_waiting);
    m_imgImage->SetEnabled(false);
    m_waiting = StartRoutine(ShowWhenLoaded());
}

Routine TipPageItem::ShowWhenLoaded() {
    co_await Until([this] { return m_item->sprite != nullptr; });
    m_imgImage->SetSprite(m_item->sprite);
    m_imgImage->SetEnabled(true);
}

}  // namespace seoga
