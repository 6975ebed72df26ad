#pragma once

/// What a server call reports. Plain numbers, because a server may answer with any.
namespace seoga::ResultCode {

inline constexpr int kSuccess = 1;
/// No answer came, or it held no readable result.
inline constexpr int kNoAnswer = 0;
/// The call was not sent, or failed on the device.
inline constexpr int kNotSent = -1;

/// Whether the call came back without a result that says anything: cut off, unreadable, refused, or not sent.
constexpr bool IsUnanswered(int a_nResult) {
    return a_nResult == kNoAnswer || a_nResult == kNotSent;
}

namespace Buy {
inline constexpr int kNotForSale = 100;
inline constexpr int kNotEnoughMoney = 101;
inline constexpr int kAlreadyOwned = 102;
inline constexpr int kNotAllowed = 103;

/// Whether the user has the item after this result.
constexpr bool IsOwned(int a_nResult) {
    return a_nResult == kSuccess || a_nResult == kAlreadyOwned;
}
}  // namespace Buy

/// Of video and event rewards.
namespace Reward {
inline constexpr int kWrongLoginKey = 101;
inline constexpr int kLimitReached = 102;
inline constexpr int kNotActive = 103;
/// The app's own answer to an event reward asked for offline.
inline constexpr int kOffline = 104;
}  // namespace Reward

namespace Coupon {
inline constexpr int kUnknownCode = 100;
inline constexpr int kAlreadyUsed = 101;
}  // namespace Coupon

namespace Gift {
inline constexpr int kAlreadyReceived = 102;
}  // namespace Gift

/// Of showing a rewarded video.
namespace Ad {
inline constexpr int kNoInternet = -2;
inline constexpr int kNoReward = -10;
}  // namespace Ad

}  // namespace seoga::ResultCode
