#pragma once

#include <functional>
#include <memory>

#include "ui/HSuperView.h"

namespace seoga {

class TqNovelSerialItem;

/// What the tiles and the reader need of the navigation root beyond its stacks. The root's class implements it.
class NovelScreens {
public:
    static NovelScreens& shared() { return dynamic_cast<NovelScreens&>(HSuperView::shared()); }

    /// Opens the reader on a loaded episode.
    virtual void PushTqGameView(std::shared_ptr<TqNovelSerialItem> a_novelSerialItem) = 0;
    /// Does nothing for an ending that the episode's table lacks.
    virtual void PushPopupEnding(std::shared_ptr<TqNovelSerialItem> a_novelSerialItem, int a_nEndingIndex,
                                 std::function<void()> a_cbClosed) = 0;
    virtual void PushReviewView() = 0;

protected:
    ~NovelScreens() = default;
};

}  // namespace seoga
