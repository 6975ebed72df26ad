#pragma once

#include <set>
#include <string>
#include <vector>

#include "service/Call.h"

namespace seoga::service {

struct Gift {
    int nNo = 0;
    std::string strSender;
    std::string strMessage;
    Currency currency = Currency::Gold;
    int nAmount = 0;
    std::string strEndsAt;
};

/// One user's page of the books.
class Account {
public:
    /// Refuses the call when there is no such user.
    Account(Database& a_books, int a_nUserNo);
    /// The user that a field of the request names.
    explicit Account(const Call& a_call, std::string_view a_strField = "uno");

    int UserNo() const { return m_nUserNo; }

    /// The key that was issued before stops working. The books keep only a digest.
    std::string IssueLoginKey();
    bool HoldsLoginKey(std::string_view a_strKey) const;

    int Balance(Currency a_currency) const;
    /// A negative amount takes away.
    void Pay(Currency a_currency, int a_nAmount);

    std::set<int> Items() const;
    void AddItem(int a_nItemNo);
    /// The packages of the apps that this user has logged in from.
    std::set<std::string> Apps() const;

    bool ReachedLimit(const Event& a_event) const;
    void AddClaim(const Event& a_event);

    /// Those not yet received whose time has not run out, oldest first.
    std::vector<Gift> WaitingGifts() const;

    /// The `usdt` element, from which the app replaces its user record.
    std::string UserBlock(const Rulebook& a_rules) const;

private:
    Database& m_books;
    int m_nUserNo;
};

/// As the app shows it to the reader: "골드" or "피라".
std::string_view NameOf(Currency a_currency);

}  // namespace seoga::service
