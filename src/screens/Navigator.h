#pragma once

#include "app/AppScreens.h"

namespace seoga {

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

    // Rewards
    virtual void PushCouponPopup() = 0;
    virtual void PushGiftPopup() = 0;
    virtual void PushAttPopup() = 0;
    virtual void PushMissionPopup() = 0;

protected:
    ~Navigator() = default;
};

}  // namespace seoga
