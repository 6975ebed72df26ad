/*
 * Turns coupon codes into gift rows, and gift rows into balance. CheckCoupon only puts gifts in
 * the box; a user is paid when RecvGift or RecvGiftAll passes waiting gifts to Receive. A thrown
 * Refusal undoes the call's writes, and CheckCoupon depends on this because it inserts gifts
 * before it knows whether the code was used.
 */
#include <algorithm>
#include <cctype>

#include "common/Text.h"
#include "service/Functions.h"

namespace seoga::service {
namespace {

constexpr int kUnknownCoupon = 100;
constexpr int kCouponUsed = 101;
constexpr int kCouponEnded = 102;
// The same number as kUnknownCoupon; the two are thrown by different functions, so a code has its
// meaning only together with the call.
constexpr int kNoSuchGift = 100;

/// People type a code in either case, and with the spaces and dashes it was printed with.
std::string PlainCode(std::string_view a_strCode) {
    std::string code;
    // toupper is undefined for negative values other than EOF, hence the unsigned char. "ab-12 c"
    // comes out as "AB12C".
    for (const unsigned char letter : a_strCode)
        if (letter != ' ' && letter != '-') code += char(std::toupper(letter));
    return code;
}

std::string DescribeReward(const Gift& a_gift) {
    const std::string name = fmt::format("{}{}", a_gift.nAmount, NameOf(a_gift.currency));
    return Tag("RewardNo", a_gift.nNo) + Tag("RewardType", int(a_gift.currency)) + Tag("RewardData", name) +
           Tag("RewardExtra", name);
}

// Expects gifts that are still waiting, as it checks nothing itself. The user block is built after
// the loop so that its balances and gift count include what was just received.
std::string Receive(const Call& a_call, Account& a_account, std::span<const Gift> a_gifts) {
    std::string rewards;
    for (const Gift& gift : a_gifts) {
        a_call.books.Run("UPDATE Gifts SET Received = 1 WHERE GiftNo = ?", {gift.nNo});
        a_account.Pay(gift.currency, gift.nAmount);
        rewards += Tag("item", DescribeReward(gift));
    }
    return rewards + Tag("UserData", a_account.UserBlock(a_call.rules));
}

}  // namespace

std::string CheckCoupon(const Call& a_call) {
    const Account account(a_call);
    const std::string code = PlainCode(a_call.form.Text("ccd"));
    // The app adds the new gifts to the block's count itself.
    const std::string userBefore = account.UserBlock(a_call.rules);

    int giftCount = 0;
    // The loop goes on after a match, since one code may stand in several entries: two matching
    // entries give two gifts and a giftcnt of 2.
    for (const CouponGift& gift : a_call.rules.Coupons) {
        if (PlainCode(gift.Code) != code) continue;
        // The coupon still works on its last day, and an entry without a last day does not end.
        // One ended entry refuses the whole code, including gifts inserted for earlier entries.
        if (!gift.LastDay.empty() && gift.LastDay < Today()) throw Refusal{kCouponEnded};
        giftCount += a_call.books.Run(
            "INSERT INTO Gifts (UserNo, Sender, Message, Currency, Amount, EndsAt) VALUES (?, ?, ?, ?, ?, ?)",
            {account.UserNo(), gift.Sender, gift.Message, int(gift.PaidIn), gift.Amount, Moment(gift.Days)});
    }
    if (giftCount == 0) throw Refusal{kUnknownCoupon};

    // The plain code is stored, so "ab-12" and "AB12" count as one coupon. A row count of zero
    // means that the insert was ignored as a duplicate, and the refusal then takes back the gifts
    // above.
    const int firstUse = a_call.books.Run("INSERT OR IGNORE INTO UsedCoupons VALUES (?, ?, ?)",
                                          {account.UserNo(), code, a_call.form.Optional("memo")});
    if (!firstUse) throw Refusal{kCouponUsed};
    return Tag("giftcnt", giftCount) + userBefore;
}

std::string GiftList(const Account& a_account) {
    std::string list;
    for (const Gift& gift : a_account.WaitingGifts())
        list += Tag("gift", Tag("UserGiftNo", gift.nNo) + Tag("Sender", gift.strSender) +
                                Tag("Message", gift.strMessage) + Tag("EndDt", gift.strEndsAt) + DescribeReward(gift));
    return Tag("gifts", list);
}

std::string GetUserGiftList(const Call& a_call) {
    return GiftList(Account(a_call, "UserNo"));
}

std::string RecvGift(const Call& a_call) {
    Account account(a_call, "UserNo");
    const std::vector<Gift> gifts = account.WaitingGifts();
    // Searching the user's own waiting gifts means that a number that is another user's, already
    // received or expired is refused like an unknown one.
    const auto gift = std::ranges::find(gifts, a_call.form.Number("UserGiftNo"), &Gift::nNo);
    if (gift == gifts.end()) throw Refusal{kNoSuchGift};
    return Receive(a_call, account, {&*gift, 1});
}

std::string RecvGiftAll(const Call& a_call) {
    Account account(a_call, "UserNo");
    // The temporary vector lives until Receive returns, so the span over it stays valid. With
    // nothing waiting, the answer holds just the user data.
    return Receive(a_call, account, account.WaitingGifts());
}

}  // namespace seoga::service
