#pragma once

#include "ui/HSuperView.h"

namespace seoga {

/// What the story needs of the app's controller. The navigation root's class implements it by passing each call on.
class StoryController {
public:
    /// Null until the navigation root exists.
    static StoryController* Find() { return dynamic_cast<StoryController*>(HSuperView::Find()); }

    /// Puts the illustration into the album, on the device and on the game server.
    virtual void AddIllust(int a_nResNo) = 0;

protected:
    ~StoryController() = default;
};

}  // namespace seoga
