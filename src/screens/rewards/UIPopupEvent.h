#pragma once

#include "data/records/EventRecords.h"
#include "engine/templates/Template.h"
#include "ui/HView.h"

namespace seoga {

class Text;

/// The catalogue's active event banners, each with one of its pictures at random; a tap follows its link.
/// Nothing in the app opens it.
class UIPopupEvent : public HPopup {
public:
    static inline Current<UIPopupEvent> current;

    /// Follows the banner's link and closes.
    void OnBtnBannerItem(const std::shared_ptr<EventBannerItem>& a_banner);
    void OnPopupClosed() { Close(); }

private:
    friend Description<UIPopupEvent>;

    void OnStart() override;
    void BuildList();
    void AddBanner(const std::shared_ptr<EventBannerItem>& a_banner);

    Template EventScrollItem;
    Ref<Text> TitleText;
    /// With a size fitter, which is off while the rows are made.
    Ref<Node> Scroll;
};

/// One of the picture names or addresses of a banner's tag text, chosen at random; empty when it has none.
std::string PickBannerPicture(std::string_view a_strParams);

}  // namespace seoga
