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
    /// The story game, one scheduler pass later: null plays the main slot, a slot with a side story that story.
    /// A second request before the screen appears opens no second one.
    virtual void PushGameView(std::shared_ptr<SaveDataItem> a_gameData) = 0;

protected:
    ~Navigator() = default;
};

}  // namespace seoga
