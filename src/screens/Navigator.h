#pragma once

#include <memory>

#include "app/AppScreens.h"
#include "data/content/PicturesAhead.h"

namespace seoga {

class SaveDataItem;
struct IllustItem;

/// How one screen opens another. Each operation makes the screen or popup from its template and pushes it.
/// The stacks themselves are HSuperView::shared(). Main thread only.
class Navigator : public AppScreens {
public:
    /// The tweet popup's answer ("<rc>1</rc>" once posted) and the caller's own argument.
    using CallbackFuncPostResult = std::function<void(const std::string& a_strAnswer, const std::any& a_objArg)>;

    static Navigator& shared();

    virtual void PushLoginView() = 0;
    /// Destroys every screen and popup first.
    virtual void PopToLoginView() = 0;
    virtual void PushDownloadPopup(std::function<void(int)> a_cb) = 0;
    virtual void PushUpdateView() = 0;
    virtual void PushMainView() = 0;
    virtual void PushOptionPopup() = 0;
    virtual void PushFADPopup() = 0;
    virtual void PushReviewView() = 0;

    // The story game
    /// Over the main screen, which is made first when there is none.
    virtual void PushLobbyView() = 0;
    virtual void PushSelectHeroView() = 0;
    virtual void PushLovePointView() = 0;
    virtual void PushEndingrewardPopup() = 0;
    /// Heroes count from 1; 0 keeps the first.
    virtual void PushHeroView(int a_nStartHeroIndex) = 0;
    virtual void PushDateView() = 0;
    /// The side stories: a screen, whatever its name says.
    virtual void PushSubStoryPopup() = 0;
    /// The screen comes two scheduler passes later. Null plays the main save slot.
    virtual void PushGameView(std::shared_ptr<SaveDataItem> a_gameData) = 0;

    // Rewards
    virtual void PushCouponPopup() = 0;
    virtual void PushGiftPopup() = 0;
    virtual void PushAttPopup() = 0;
    virtual void PushMissionPopup() = 0;
    /// Tab 0 holds the packages, tab 1 the voice packs.
    virtual void PushPackagePopup(int a_nTabIndex) = 0;
    /// Decodes off the main thread the pictures that the hero selection, or the package popup on that tab, shows as it
    /// opens, for a push to come: while the answer is held, the push takes them decoded.
    virtual PicturesAhead DecodeSelectHeroViewAhead() = 0;
    virtual PicturesAhead DecodePackagePopupAhead(int a_nTabIndex) = 0;
    /// A negative number picks one of the promotions still worth showing.
    virtual void PushPromotionPopup(int a_nPopupNo) = 0;
    /// An empty address posts no picture. The callback comes only when a post has been answered.
    virtual void PushPostTwitterPopup(std::string a_strPostText, std::string a_strUploadImageUrl, std::any a_objArg,
                                      CallbackFuncPostResult a_cb) = 0;

    // Heroes and the album
    virtual void PushAlbumView() = 0;
    /// Over the album it offers no sharing.
    virtual void PushEndingPopup(std::shared_ptr<const IllustItem> a_pIllust) = 0;
    /// On the view stack. Nothing happens when no outfit has that number.
    virtual void PushShareEventItemPopup(int a_nItemResNo) = 0;

protected:
    ~Navigator() = default;
};

}  // namespace seoga
