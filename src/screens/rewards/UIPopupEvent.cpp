/*
 * Fills a list with a row for each active event banner, showing a randomly picked picture and
 * following the link on a tap. OnStart sets the title and runs BuildList, which clears the list
 * and hands the active banners to AddBanner. Picture and link both come from tags in the banner's
 * strParams. The size fitter is enabled in a later frame than the one that makes the rows.
 */
#include "screens/rewards/UIPopupEvent.h"

#include "app/AppManager.h"
#include "core/HProcManager.h"
#include "core/HString.h"
#include "data/TagText.h"
#include "data/content/ResLoader.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "platform/Random.h"

namespace seoga {

DESCRIBE(UIPopupEvent, HPopup) {
    FIELD(EventScrollItem);
    FIELD(TitleText);
    FIELD(Scroll);
    HANDLER(OnPopupClosed);
}

std::string PickBannerPicture(std::string_view a_strParams) {
    const std::vector<std::string> pictures = HString::ParsingString(TagText::Text(a_strParams, "img"), ",");
    // Without pictures there is no index to draw; AddBanner then passes the empty text on as a
    // resource name.
    if (pictures.empty()) return {};
    return pictures[Random::Int(0, int(pictures.size()))];
}

void UIPopupEvent::OnStart() {
    TitleText->SetText(Language::GetString("EVENT_TEXT_TITLE"));
    BuildList();
}

void UIPopupEvent::BuildList() {
    const Ref<SizeFitter> fitter = Scroll->GetComponent<SizeFitter>();
    // Needed only when old rows are being replaced; a first build leaves the fitter as it is.
    if (Scroll->ChildCount() > 0 && fitter) fitter->SetEnabled(false);
    Scroll->DestroyChildren();

    for (const auto& banner : ResManager::shared().EventBannerItems())
        if (banner->bActive) AddBanner(banner);

    // Sized again once the rows are laid out.
    HProcManager::RunNextFrameOnMainThread(Guard(this, [this] {
        if (const Ref<SizeFitter> sizer = Scroll->GetComponent<SizeFitter>()) sizer->SetEnabled(true);
    }));
}

void UIPopupEvent::AddBanner(const std::shared_ptr<EventBannerItem>& a_banner) {
    const Ref<Node> row = EventScrollItem.Instantiate(Scroll.Get());
    row->SetLocalScale(1);

    const std::string picture = PickBannerPicture(a_banner->strParams);
    const Ref<ResLoader> loader = row->GetComponentInChildren<ResLoader>();
    // Find gives a position, so 0, an address at the very start, counts as found. Text without the
    // prefix is taken for a resource name.
    if (HString::Find(picture, "http://") >= 0)
        loader->ResourceUrl = {picture};
    else
        loader->ResourceName = picture;
    loader->LoadImage();
    // The size can only be taken from a sprite that is there right after LoadImage; otherwise the
    // image keeps its size.
    if (const Ref<Image> image = row->GetComponentInChildren<Image>(); image && image->GetSprite())
        image->SetNativeSize();

    row->GetComponentInChildren<Button>()->onClick.AddListener(
        Guard(this, [this, a_banner] { OnBtnBannerItem(a_banner); }), "OnBtnBannerItem");
}

void UIPopupEvent::OnBtnBannerItem(const std::shared_ptr<EventBannerItem>& a_banner) {
    AppManager::current->ProcLink(TagText::Text(a_banner->strParams, "link"));
    Close();
}

}  // namespace seoga
