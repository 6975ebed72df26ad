/*
 * Looks an illustration up by its picture's name, passes its number to the album and times when a
 * tap may hide it. SetIllust starts the SetShow routine, which raises isShow after the delay;
 * UnShowIllust does nothing until then.
 */
#include "story/cards/IllustManager.h"

#include <fmt/core.h>

#include "app/AppManager.h"
#include "data/content/ResManager.h"
#include "engine/templates/Describe.h"

namespace seoga {
namespace {

constexpr int kFirstItemPicture = 1000;

}  // namespace

DESCRIBE(IllustManager, Component) {
    FIELD(delayTime);
    HANDLER(SetIllust);
    HANDLER(UnShowIllust);
}

void IllustManager::SetIllust(int a_sprIllust) {
    // A new illustration waits its own delay, whatever was left of the last one's.
    StopAllRoutines();
    isShow = false;
    const std::string name = fmt::format("illust{}", a_sprIllust);
    for (const auto& illust : ResManager::shared().IllustItems()) {
        if (illust->strResName != name) continue;
        sprIllust = illust;
        if (AppManager::current) AppManager::current->AddIllust(illust->nResNo);
    }
    // Without a match sprIllust still holds an earlier record, so its name is compared again
    // before its delay is taken.
    if (sprIllust && sprIllust->strResName == name) delayTime = sprIllust->delayTime;
    // Pictures from 1000 up start no routine, so isShow stays false.
    if (a_sprIllust < kFirstItemPicture) StartRoutine(SetShow());
}

Routine IllustManager::SetShow() {
    co_await Seconds(delayTime);
    isShow = true;
}

void IllustManager::UnShowIllust() {
    // Hides the parent, and this node with it.
    if (isShow && GetNode().Parent()) GetNode().Parent()->SetActive(false);
}

}  // namespace seoga
