/*
 * Hands a list item's picture address to its ResLoader.
 */
#include "screens/heroes/EventCardPageItem.h"

#include "data/content/ResLoader.h"
#include "engine/templates/Describe.h"

namespace seoga {

DESCRIBE(EventCardPageItem, HScrollListItem) {
    FIELD(resLoader);
}

void EventCardPageItem::SetItem(std::string_view a_strUrl) {
    if (a_strUrl.empty()) return;
    m_strCardUrl = a_strUrl;
    // LoadImage takes no argument, so the address has to be set first.
    resLoader->ResourceUrl = {m_strCardUrl};
    resLoader->LoadImage();
}

}  // namespace seoga
