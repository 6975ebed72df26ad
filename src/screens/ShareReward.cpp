/*
 * Claims rewards along two paths. Where no word of the share comes back, the claim waits for a
 * fixed delay; where the tweet popup is used, it waits for an answer that IsPosted accepts. Either
 * way the claim goes through the controller's EventReward, whose last argument is true for a claim
 * with alerts and false for one that ClaimAndThank follows with its own message.
 */
#include "screens/ShareReward.h"

#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "core/HProcManager.h"
#include "data/DataManager.h"
#include "data/TagText.h"
#include "data/content/ResManager.h"
#include "data/records/EventRecords.h"
#include "screens/Navigator.h"
#include "ui/Notify.h"

namespace seoga::ShareReward {
namespace {

constexpr float kShareDelay = 7;

// Without a controller the claim is dropped, and a_cb is not called.
void Claim(int a_nEventNo, CallbackFuncResponse a_cb) {
    if (AppManager::current) AppManager::current->EventReward(a_nEventNo, std::move(a_cb), true);
}

void Thank() {
    Dialogs::AlertKey("LAUNCHING_EVENT_MESSAGE");
}

}  // namespace

void ClaimLater(int a_nEventNo) {
    HProcManager::RunOnMainThread([a_nEventNo] { Claim(a_nEventNo, nullptr); }, kShareDelay);
}

void ClaimOnceLater(int a_nEventNo, CallbackFuncResponse a_cb) {
    HProcManager::RunOnMainThread(
        [a_nEventNo, a_cb] {
            // Checked when the delay is over, not when it starts, so an event recorded in the
            // meantime is not claimed again.
            if (!GetAppData().user.HasEvent(a_nEventNo)) Claim(a_nEventNo, a_cb);
        },
        kShareDelay);
}

Tweet ReadTweet(std::string_view a_strTagText) {
    return {TagText::Text(a_strTagText, "text"), TagText::Text(a_strTagText, "imgurl")};
}

bool IsPosted(std::string_view a_strAnswer) {
    return TagText::Int(a_strAnswer, "rc") == 1;
}

void TweetForReward(const Tweet& a_tweet, int a_nEventNo, std::function<bool()> a_cbPosted,
                    CallbackFuncResponse a_cbClaimed) {
    const auto onAnswer = [a_nEventNo, a_cbPosted, a_cbClaimed](const std::string& a_strAnswer, const std::any&) {
        // The order matters: a_cbPosted runs only after a successful post, so it may act on the
        // post as well as decide about the claim.
        if (!IsPosted(a_strAnswer) || (a_cbPosted && !a_cbPosted())) return;
        Claim(a_nEventNo, a_cbClaimed);
    };
    Navigator::shared().PushPostTwitterPopup(a_tweet.strText, a_tweet.strImageUrl, a_nEventNo, onAnswer);
}

std::shared_ptr<GoldEventInfoItem> RequireActiveEvent(int a_nEventResNo) {
    std::shared_ptr<GoldEventInfoItem> event = ResManager::shared().GetGoldEventItem(a_nEventResNo);
    // An event with an empty strExtra is treated like one that does not exist, so callers need
    // only test for null.
    if (event && !event->strExtra.empty()) return event;
    Dialogs::AlertKey("EVENT_NOT_ACTIVE_MESSAGE");
    return nullptr;
}

void ClaimAndThank(int a_nEventNo, bool a_bThankLater) {
    // No callback is passed, so the thanks below do not wait for the claim's result.
    if (AppManager::current) AppManager::current->EventReward(a_nEventNo, nullptr, false);
    // The cast gives both branches the type void, which the conditional operator needs when one of
    // them is void.
    a_bThankLater ? void(HProcManager::RunOnMainThread(Thank, kShareDelay)) : Thank();
}

void TweetAndThank(const Tweet& a_tweet, int a_nEventNo) {
    Navigator::shared().PushPostTwitterPopup(a_tweet.strText, a_tweet.strImageUrl, a_nEventNo,
                                             [a_nEventNo](const std::string& a_strAnswer, const std::any&) {
                                                 if (IsPosted(a_strAnswer)) ClaimAndThank(a_nEventNo, false);
                                             });
}

}  // namespace seoga::ShareReward
