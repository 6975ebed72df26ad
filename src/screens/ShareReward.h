#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace seoga {
struct GoldEventInfoItem;
}

/// Rewards for sharing. None of these needs the screen that started them: they capture values, so a reward is still
/// claimed, or the user thanked, after the screen has closed.
namespace seoga::ShareReward {

using CallbackFuncResponse = std::function<void(int a_nResult, const std::string& a_strAnswer)>;

/// For a share whose outcome the app never learns: claims the event's reward, with its alerts, once the user has had
/// time to share.
void ClaimLater(int a_nEventNo);
/// The same for an event that pays once: nothing is claimed when the user has it by then. a_cb gets the claim's result.
void ClaimOnceLater(int a_nEventNo, CallbackFuncResponse a_cb);

/// What a tweet of an event posts: the tags <text> and <imgurl> of its tag text, empty when missing.
struct Tweet {
    std::string strText;
    std::string strImageUrl;
};
Tweet ReadTweet(std::string_view a_strTagText);
/// Whether the tweet popup's answer says that the post went out.
bool IsPosted(std::string_view a_strAnswer);

/// Opens the tweet popup. Once the post has gone out, a_cbPosted decides whether to claim (empty: always), and the
/// event's reward is claimed with its alerts; a_cbClaimed then gets the result. A post that fails or is closed claims
/// nothing.
void TweetForReward(const Tweet& a_tweet, int a_nEventNo, std::function<bool()> a_cbPosted,
                    CallbackFuncResponse a_cbClaimed = nullptr);

/// The catalogue's gold event of that number when it may be shared: it exists and has a text. Else null, after the
/// alert "EVENT_NOT_ACTIVE_MESSAGE".
std::shared_ptr<GoldEventInfoItem> RequireActiveEvent(int a_nEventResNo);

/// Claims the reward without the controller's alerts, and thanks the user at once or once the user has had time to
/// share. The thanks are the same whatever the claim brings, so they speak of no gold.
void ClaimAndThank(int a_nEventNo, bool a_bThankLater);
/// Opens the tweet popup, and once the post has gone out, claims and thanks at once in that way.
void TweetAndThank(const Tweet& a_tweet, int a_nEventNo);

}  // namespace seoga::ShareReward
