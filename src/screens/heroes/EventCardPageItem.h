#pragma once

#include "ui/lists/HScrollListItem.h"

namespace seoga {

class ResLoader;

/// A page of a pager of event cards, which shows the picture at an address. No screen has such a pager at present.
class EventCardPageItem : public HScrollListItem {
public:
    /// An empty address is ignored.
    void SetItem(std::string_view a_strUrl);

    const std::string& CardUrl() const { return m_strCardUrl; }

private:
    friend Description<EventCardPageItem>;

    void OnUpdateItem(const ListData& a_item) override {
        if (const auto url = a_item.As<std::string>()) SetItem(*url);
    }

    Ref<ResLoader> resLoader;
    std::string m_strCardUrl;
};

}  // namespace seoga
