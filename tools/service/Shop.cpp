/*
 * Sells items and pays out gold for videos, events and offerwalls. Each handler builds the
 * caller's account, checks the claim against the rulebook and the books, and only then moves
 * money; a failed check leaves by throwing Refusal. Video and event rewards share Claim and need
 * the login key, while an offerwall claim is guarded by its id.
 */
#include <algorithm>

#include <pugixml.hpp>

#include "common/Text.h"
#include "service/Functions.h"

namespace seoga::service {
namespace {

namespace Purchase {
// These numbers overlap with the reward codes below: 102 means already owned after a purchase, but
// limit reached after a reward.
constexpr int kNotForSale = 100;
constexpr int kTooPoor = 101;
constexpr int kAlreadyOwned = 102;
constexpr int kWrongCurrency = 103;
}  // namespace Purchase

namespace Reward {
constexpr int kUnknownOffer = 100;
constexpr int kWrongLoginKey = 101;
constexpr int kLimitReached = 102;
constexpr int kNotActive = 103;
}  // namespace Reward

// An episode range wins when a good has the same number, and it is turned into a Good without
// grants. Gold buys either kind. A currency number that is neither Gold nor Pirra, such as 1, ends
// as kWrongCurrency, because BuyItem casts the form's number unchecked.
Good FindGood(const Rulebook& a_rules, int a_nItemNo, Currency a_currency) {
    const EpisodeRange* range = FindByNo(a_rules.Episodes, a_nItemNo);
    const Good* good = FindByNo(a_rules.Goods, a_nItemNo);
    if (!range && !good) throw Refusal{Purchase::kNotForSale};

    const bool accepted = a_currency == Currency::Gold || (range && a_currency == Currency::Pirra);
    if (!accepted) throw Refusal{Purchase::kWrongCurrency};
    return range ? Good{range->No, range->Price} : *good;
}

Account LoggedInAccount(const Call& a_call) {
    const Account account(a_call);
    if (!account.HoldsLoginKey(a_call.form.Optional("ulk"))) throw Refusal{Reward::kWrongLoginKey};
    return account;
}

// The user block is built after the payment, so that it shows the new balance.
std::string Claim(const Call& a_call, Account& a_account, const Event& a_event) {
    if (a_account.ReachedLimit(a_event))
        throw Refusal{Reward::kLimitReached, Tag("et", a_event.LimitType) + Tag("elc", a_event.LimitCount)};

    a_account.AddClaim(a_event);
    a_account.Pay(Currency::Gold, a_event.Gold);
    return Tag("ag", a_event.Gold) + a_account.UserBlock(a_call.rules);
}

/// The books count videos as a daily event of a number that no other has.
Event VideoEvent(const Rulebook& a_rules) {
    // Without the two settings a video pays 300 gold, with a limit of 5 a day.
    return {.No = -1,
            .Gold = a_rules.Setting("MOVIE_AD_REWARD", 300),
            .LimitType = Event::kLimitPerDay,
            .LimitCount = a_rules.Setting("MOVIE_AD_MAX_COUNT_PER_DAY", 5)};
}

// An install event needs its package, held in Params, among the account's apps. Video events are
// turned away here because MovieAdReward pays them under its own limit.
bool MayClaim(const Account& a_account, const Event& a_event) {
    if (a_event.Type == Event::kInstallApp) return a_account.Apps().contains(a_event.Params);
    return a_event.Type != Event::kWatchVideo;
}

}  // namespace

std::string BuyItem(const Call& a_call) {
    Account account(a_call);
    const auto currency = Currency(a_call.form.Number("ci"));
    const Good good = FindGood(a_call.rules, a_call.form.Number("sino"), currency);
    const std::string item = Tag("sino", good.No);

    if (account.Items().contains(good.No))
        throw Refusal{Purchase::kAlreadyOwned, item + account.UserBlock(a_call.rules)};
    // Checked before paying, since the Users table forbids a negative balance. At a price of 500,
    // a balance of 499 is refused and one of 500 ends at 0.
    if (account.Balance(currency) < good.Price) throw Refusal{Purchase::kTooPoor};

    account.Pay(currency, -good.Price);
    account.AddItem(good.No);
    for (const int granted : good.Grants) account.AddItem(granted);
    return item + account.UserBlock(a_call.rules);
}

std::string MovieAdReward(const Call& a_call) {
    Account account = LoggedInAccount(a_call);
    return Claim(a_call, account, VideoEvent(a_call.rules));
}

std::string EventReward(const Call& a_call) {
    Account account = LoggedInAccount(a_call);
    const Event* event = FindByNo(a_call.rules.Events, a_call.form.Number("evno"));
    if (!event || !MayClaim(account, *event)) throw Refusal{Reward::kNotActive};
    return Claim(a_call, account, *event);
}

std::string ProcFreeCharge(const Call& a_call) {
    Account account(a_call);
    const std::string_view data = a_call.form.Text("data");
    pugi::xml_document record;
    if (!record.load_buffer(data.data(), data.size())) throw Refusal{Code::kMalformed};
    // A missing element yields an empty text, not null, so a record without root or id reaches the
    // check below. Both views point into the parsed document, which must outlive them.
    const std::string_view name = record.child("root").child_value("wall");
    const std::string_view id = record.child("root").child_value("id");

    const auto wall = std::ranges::find(a_call.rules.Offerwalls, name, &Offerwall::Name);
    if (wall == a_call.rules.Offerwalls.end() || id.empty()) throw Refusal{Reward::kUnknownOffer};
    // Wall and id are the key, so a repeated claim inserts no row and pays nothing.
    if (a_call.books.Run("INSERT OR IGNORE INTO Offers VALUES (?, ?, ?, ?)", {name, id, account.UserNo(), wall->Gold}))
        account.Pay(Currency::Gold, wall->Gold);

    // A claim whose answer was lost comes again. It gets the same answer, or it would stay in the app's queue for ever.
    const auto paid = a_call.books.First("SELECT Gold FROM Offers WHERE Wall = ? AND Id = ? AND UserNo = ?",
                                         {name, id, account.UserNo()});
    // The offer exists but belongs to another user. For the owner, the amount comes from the
    // stored row: if the wall paid 50 then and the rulebook says 80 now, a repeat still answers
    // 50.
    if (!paid) throw Refusal{Reward::kLimitReached};
    return Tag("from", name) + Tag("agamt", paid->front().Int()) + account.UserBlock(a_call.rules);
}

}  // namespace seoga::service
