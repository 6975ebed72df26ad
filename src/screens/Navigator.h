#pragma once

#include <memory>

#include "app/AppScreens.h"

namespace seoga {

class SaveDataItem;

/// How one screen opens another. Each operation makes the screen or popup from its template and pushes it.
/// The stacks themselves are HSuperView::shared(). Main thread only.
class Navigator : public AppScreens {
public:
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
    // These three push nothing until their screens are in the root's template.
    /// The screen comes two scheduler passes later. Null plays the main save slot.
    virtual void PushGameView(std::shared_ptr<SaveDataItem> a_gameData) = 0;
    virtual void PushDateView() = 0;
    virtual void PushBuyGoldPopup() = 0;

    // Rewards
    virtual void PushCouponPopup() = 0;
    virtual void PushGiftPopup() = 0;
    virtual void PushAttPopup() = 0;
    virtual void PushMissionPopup() = 0;

protected:
    ~Navigator() = default;
};

}  // namespace seoga
