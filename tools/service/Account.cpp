/*
 * Reads and changes one user's rows in the books through SQL keyed by the user number. The
 * constructor proves that the user exists, and the other methods rely on that. No value is kept in
 * the object, so each call queries afresh and a user block built after a payment shows the new
 * balance. UserBlock gathers the results of the other readers into the element that goes to the
 * app.
 */
#include "service/Account.h"

#include <fmt/format.h>

#include "common/Text.h"
#include "platform/Crypto.h"

namespace seoga::service {
namespace {

// Counted before the hex encoding, which turns 16 bytes into a key of 32 characters.
constexpr std::size_t kLoginKeyBytes = 16;

std::string Digest(std::string_view a_strKey) {
    return Crypto::ToHex(Crypto::Sha256(AsBytes(a_strKey)));
}

// A column name cannot be bound as an SQL parameter, so it is formatted into the statement. It
// must therefore stay one of these fixed literals and not come from a request.
std::string_view ColumnOf(Currency a_currency) {
    return a_currency == Currency::Gold ? "Gold" : "Pirra";
}

// Items 3 and 7 become the text 3`7 inside the tag, and an empty range leaves the tag without
// content. The backtick is the separator that Form::Word refuses in a text.
template <class Range>
std::string ListTag(std::string_view a_strName, const Range& a_values) {
    return Tag(a_strName, fmt::to_string(fmt::join(a_values, "`")));
}

}  // namespace

Account::Account(Database& a_books, int a_nUserNo) : m_books(a_books), m_nUserNo(a_nUserNo) {
    if (!m_books.First("SELECT 1 FROM Users WHERE UserNo = ?", {m_nUserNo})) throw Refusal{Code::kUnknownUser};
}

Account::Account(const Call& a_call, std::string_view a_strField)
    : Account(a_call.books, a_call.form.Number(a_strField)) {}

std::string Account::IssueLoginKey() {
    std::string key = Crypto::ToHex(Crypto::RandomBytes(kLoginKeyBytes));
    m_books.Run("UPDATE Users SET LoginKeyHash = ? WHERE UserNo = ?", {Digest(key), m_nUserNo});
    return key;
}

bool Account::HoldsLoginKey(std::string_view a_strKey) const {
    return m_books.First("SELECT 1 FROM Users WHERE UserNo = ? AND LoginKeyHash = ?", {m_nUserNo, Digest(a_strKey)})
        .has_value();
}

// Indexing the first row without a check is sound only because the constructor has found the user.
int Account::Balance(Currency a_currency) const {
    const std::string sql = fmt::format("SELECT {} FROM Users WHERE UserNo = ?", ColumnOf(a_currency));
    return m_books.Query(sql, {m_nUserNo})[0][0].Int();
}

// The addition happens inside the UPDATE, so the caller passes only the difference: a balance of
// 50 and an amount of -20 leave 30.
void Account::Pay(Currency a_currency, int a_nAmount) {
    const std::string sql = fmt::format("UPDATE Users SET {0} = {0} + ? WHERE UserNo = ?", ColumnOf(a_currency));
    m_books.Run(sql, {a_nAmount, m_nUserNo});
}

std::set<int> Account::Items() const {
    std::set<int> items;
    for (const auto& row : m_books.Query("SELECT ItemNo FROM Items WHERE UserNo = ?", {m_nUserNo}))
        items.insert(row[0].Int());
    return items;
}

void Account::AddItem(int a_nItemNo) {
    m_books.Run("INSERT OR IGNORE INTO Items VALUES (?, ?)", {m_nUserNo, a_nItemNo});
}

std::set<std::string> Account::Apps() const {
    std::set<std::string> apps;
    for (const auto& row : m_books.Query("SELECT Package FROM Apps WHERE UserNo = ?", {m_nUserNo}))
        apps.insert(row[0].strText);
    return apps;
}

bool Account::ReachedLimit(const Event& a_event) const {
    // Days are stored as yyyy-MM-dd, whose text order is calendar order, so >= works on strings.
    // Under a daily limit of 3, two claims dated today give false and the third gives true.
    const std::string since = a_event.LimitType == Event::kLimitPerDay ? Today() : "";
    const auto claims = m_books.Query("SELECT COUNT(*) FROM Claims WHERE UserNo = ? AND EventNo = ? AND Day >= ?",
                                      {m_nUserNo, a_event.No, since});
    return claims[0][0].Int() >= a_event.LimitCount;
}

void Account::AddClaim(const Event& a_event) {
    m_books.Run("INSERT INTO Claims VALUES (?, ?, ?)", {m_nUserNo, a_event.No, Today()});
}

std::vector<Gift> Account::WaitingGifts() const {
    // EndsAt and Moment share one format, so the text comparison is a comparison of times. A gift
    // that ends in this very second is already left out.
    constexpr std::string_view kSql =
        "SELECT GiftNo, Sender, Message, Currency, Amount, EndsAt FROM Gifts "
        "WHERE UserNo = ? AND NOT Received AND EndsAt > ? ORDER BY GiftNo";
    std::vector<Gift> gifts;
    for (const auto& row : m_books.Query(kSql, {m_nUserNo, Moment()}))
        gifts.push_back(
            {row[0].Int(), row[1].strText, row[2].strText, Currency(row[3].Int()), row[4].Int(), row[5].strText});
    return gifts;
}

std::string Account::UserBlock(const Rulebook& a_rules) const {
    std::vector<int> doneEvents;
    // DISTINCT keeps an event claimed several times from being listed twice. A claim whose event
    // is no longer in the rulebook is passed over, since there is no limit to test it against.
    for (const auto& row : m_books.Query("SELECT DISTINCT EventNo FROM Claims WHERE UserNo = ?", {m_nUserNo}))
        if (const Event* event = FindByNo(a_rules.Events, row[0].Int()); event && ReachedLimit(*event))
            doneEvents.push_back(event->No);

    const std::set<int> items = Items();
    // The set's count makes "bo" 1 when the user owns the banner-off item and 0 otherwise.
    return Tag("usdt", Tag("ug", Balance(Currency::Pirra)) + Tag("ug2", 0) + Tag("ug3", Balance(Currency::Gold)) +
                           Tag("bo", items.count(a_rules.BannerOffItem)) + Tag("gc", WaitingGifts().size()) +
                           ListTag("uis", items) + ListTag("ues", doneEvents) + ListTag("uaps", Apps()));
}

std::string_view NameOf(Currency a_currency) {
    return a_currency == Currency::Gold ? "골드" : "피라";
}

}  // namespace seoga::service
