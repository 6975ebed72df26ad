/*
 * Checks which charge events a user is shown, when one counts as done, and what its reward label
 * says. Events are built as records, and the user's past comes from two strings, one of events had
 * and one of apps installed. The result of IsDone is passed on to RewardText, so the label follows
 * from the same decision.
 */
#include <gmock/gmock.h>

#include "data/user/UserData.h"
#include "screens/shop/ChargeEvents.h"

namespace seoga {
namespace {

using namespace testing;
namespace Type = ChargeEvents::Type;

// The reward is the same for every event, which is why each open one reads "+1,200".
std::shared_ptr<AppEventItem> Event(int a_nNo, int a_nType, bool a_bFixed = false, std::string a_strParams = "") {
    auto event = std::make_shared<AppEventItem>();
    event->nEventNo = a_nNo;
    event->nType = a_nType;
    event->bFixed = a_bFixed;
    event->strParams = std::move(a_strParams);
    event->nRewardGold = 1200;
    return event;
}

// The strings hold entries parted by a backtick. They must be set before the two Update calls,
// which bring the user's lists in line with them.
UserData UserWith(std::string a_strEvents, std::string a_strApps = "") {
    UserData user;
    user.strUserEvents = std::move(a_strEvents);
    user.strUserApps = std::move(a_strApps);
    user.UpdateUserEvents();
    user.UpdateUserApps();
    return user;
}

TEST(ChargeEvents, TheListKeepsWhatIsNewOrFixedAndNeverThisAppsOwnInstall) {
    // The user has had 2 and 3: 2 is dropped, while 3 stays because it is fixed. Event 4 would
    // install the running app itself.
    const RecordList<AppEventItem> events = {
        Event(1, Type::kLink),
        Event(2, Type::kLink),
        Event(3, Type::kVideo, true),
        Event(4, Type::kInstall, false, "this.app"),
        Event(5, Type::kInstall, false, "other.app"),
    };
    std::vector<int> listed;
    for (const auto& event : ChargeEvents::Listed(events, UserWith("2`3"), "this.app"))
        listed.push_back(event->nEventNo);
    EXPECT_THAT(listed, ElementsAre(1, 3, 5));
}

TEST(ChargeEvents, AnEventIsDoneOnceHadAndAVideoAlsoOnceTheDaysVideosAreUsedUp) {
    const UserData user = UserWith("3", "other.app");
    // Used-up videos end event 6 but not the link. Event 5's app is installed but its reward has
    // not been had, so it stays open and its label gains a line for claiming; event 7 lacks the
    // app and shows the gold alone.
    const struct {
        std::shared_ptr<AppEventItem> event;
        bool videosUsedUp;
        bool done;
        std::string reward;
    } cases[] = {
        {Event(1, Type::kLink), true, false, "+1,200"},
        {Event(3, Type::kLink, true), false, true, ""},
        {Event(6, Type::kVideo), false, false, "+1,200"},
        {Event(6, Type::kVideo), true, true, ""},
        {Event(5, Type::kInstall, false, "other.app"), false, false, "+1,200\n보상받기"},
        {Event(7, Type::kInstall, false, "third.app"), false, false, "+1,200"},
    };
    for (const auto& c : cases) {
        const bool done = ChargeEvents::IsDone(*c.event, user, c.videosUsedUp);
        EXPECT_EQ(done, c.done) << c.event->nEventNo;
        EXPECT_EQ(ChargeEvents::RewardText(*c.event, user, done), c.reward) << c.event->nEventNo;
    }
}

}  // namespace
}  // namespace seoga
