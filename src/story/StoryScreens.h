#pragma once

#include <memory>

#include "data/content/PicturesAhead.h"
#include "ui/HSuperView.h"

namespace seoga {

struct IllustItem;

/// The screens and popups that the story opens. The navigation root's class implements it.
class StoryScreens {
public:
    /// Throws when there is no navigation root.
    static StoryScreens& shared() { return dynamic_cast<StoryScreens&>(HSuperView::shared()); }
    /// Null while the navigation root opens none of these.
    static StoryScreens* Find() { return dynamic_cast<StoryScreens*>(HSuperView::Find()); }

    /// The package popup's tab of voice packs.
    static constexpr int kVoiceTab = 1;

    virtual void PushLobbyView() = 0;
    virtual void PushSelectHeroView() = 0;
    /// Heroes count from 1.
    virtual void PushHeroView(int a_nStartHeroIndex) = 0;
    virtual void PushLovePointView() = 0;
    virtual void PushReviewView() = 0;
    virtual void PushBuyGoldPopup() = 0;
    virtual void PushPackagePopup(int a_nTabIndex) = 0;
    virtual void PushEndingPopup(std::shared_ptr<const IllustItem> a_pIllust) = 0;
    virtual void PushEndingrewardPopup() = 0;

    /// Decodes off the main thread the pictures that the hero selection, or the package popup on that tab, shows as it
    /// opens, for a push to come: while the answer is held, the push takes them decoded.
    virtual PicturesAhead DecodeSelectHeroViewAhead() = 0;
    virtual PicturesAhead DecodePackagePopupAhead(int a_nTabIndex) = 0;

protected:
    ~StoryScreens() = default;
};

}  // namespace seoga
