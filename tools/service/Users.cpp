/*
 * Opens accounts, logs users in, pays the daily attendance reward and keeps each user's push
 * settings and game save. Login finds or creates the account, issues a key, then attends, and
 * gathers the results into one answer. The other handlers work on the account that the call
 * identifies.
 */
#include "common/Text.h"
#include "service/Functions.h"

namespace seoga::service {
namespace {

constexpr int kGuestAccount = 0;
constexpr int kNewerSaveStored = 102;

// New and returning users take the same path: the insert is ignored if type and identity are
// already there, so the starting money is given once.
Account FindOrOpenAccount(const Call& a_call, int a_nType, std::string_view a_strIdentity) {
    a_call.books.Run("INSERT OR IGNORE INTO Users (AccountType, Identity, Gold, Pirra) VALUES (?, ?, ?, ?)",
                     {a_nType, a_strIdentity, a_call.rules.StartGold, a_call.rules.StartPirra});
    const auto users =
        a_call.books.Query("SELECT UserNo FROM Users WHERE AccountType = ? AND Identity = ?", {a_nType, a_strIdentity});
    // OR IGNORE also swallows a failed CHECK. With a StartGold of -1 no row is inserted, and the
    // query finds none.
    if (users.empty()) throw Refusal{Code::kBooksFailed};
    return Account(a_call.books, users[0][0].Int());
}

// Days count from 1, so the day must lie between 1 and the size of the attendance list.
std::string DescribeDay(const Rulebook& a_rules, int a_nDay) {
    const AttendanceReward& reward = a_rules.Attendance[a_nDay - 1];
    return Tag("DayNo", a_nDay) + Tag("RewardType", int(reward.PaidIn)) + Tag("RewardData", reward.Amount) +
           Tag("RewardExtra", fmt::format("{} {}", NameOf(reward.PaidIn), reward.Amount));
}

/// The first login of a day moves one day on in the cycle and pays that day's reward.
std::string Attend(const Call& a_call, Account& a_account) {
    const int cycle = int(a_call.rules.Attendance.size());
    // Leaves before the modulo by the cycle's length, which must not be zero.
    if (cycle == 0) return Tag("att", Tag("Result", 0));

    // With a cycle of 7, day 0 becomes 1, 6 becomes 7 and 7 wraps to 1. A stored day beyond a
    // shortened list still lands inside it: 7 in a cycle of 5 gives 3. The empty default of
    // AttendedOn sorts before every date, so a new account attends at once, while a second login
    // that day updates no row.
    const auto attended = a_call.books.First(
        "UPDATE Users SET AttendedOn = ?1, AttendanceDay = AttendanceDay % ?2 + 1 "
        "WHERE UserNo = ?3 AND AttendedOn < ?1 RETURNING AttendanceDay",
        {Today(), cycle, a_account.UserNo()});
    if (!attended) return Tag("att", Tag("Result", 0));

    const int today = attended->front().Int();
    const AttendanceReward& reward = a_call.rules.Attendance[today - 1];
    a_account.Pay(reward.PaidIn, reward.Amount);

    std::string days;
    for (int day = 1; day <= cycle; ++day) days += Tag("item", DescribeDay(a_call.rules, day));
    return Tag("att", Tag("Result", 1) + days + Tag("AttRewardInfo", DescribeDay(a_call.rules, today)));
}

}  // namespace

std::string Login(const Call& a_call) {
    const std::string_view id = a_call.form.Word("ui");
    const int type = a_call.form.Number("uat");
    // A guest is known by the device id, other account types by the user id.
    Account account = FindOrOpenAccount(a_call, type, type == kGuestAccount ? a_call.form.Text("dvid") : id);
    a_call.books.Run("INSERT OR IGNORE INTO Apps VALUES (?, ?)", {account.UserNo(), a_call.form.Word("pn")});

    const std::string key = account.IssueLoginKey();
    // A statement of its own, because C++ doesn't fix the order in which the operands of the sum
    // below are evaluated, and the user block must come after the reward.
    const std::string attendance = Attend(a_call, account);
    return Tag("uno", account.UserNo()) + Tag("uid", id) + Tag("uat", type) + Tag("ulk", key) + GiftList(account) +
           attendance + account.UserBlock(a_call.rules);
}

std::string GetUserInfo(const Call& a_call) {
    return Account(a_call).UserBlock(a_call.rules);
}

std::string UpdatePushInfo(const Call& a_call) {
    a_call.books.Run("UPDATE Users SET PushToken = ?, PushOn = ? WHERE UserNo = ?",
                     {a_call.form.Optional("ptkn"), a_call.form.Number("pyn"), Account(a_call).UserNo()});
    return {};
}

std::string ReportGameData(const Call& a_call) {
    const std::string_view data = a_call.form.Text("data");
    // GetGameData sends the save back inside a data element, which this text would close early.
    if (data.find("</data>") != data.npos) throw Refusal{Code::kMalformed};

    // Two uploads in flight may arrive in either order.
    const int stored =
        a_call.books.Run("UPDATE Users SET SaveVersion = ?1, SaveData = ?2 WHERE UserNo = ?3 AND SaveVersion <= ?1",
                         {a_call.form.Number("version"), data, Account(a_call).UserNo()});
    // With version 7 stored, an upload of 6 changes no row and is refused, while 7 again or 8
    // overwrites.
    if (stored == 0) throw Refusal{kNewerSaveStored};
    return {};
}

std::string GetGameData(const Call& a_call) {
    const Account account(a_call);
    const auto saves =
        a_call.books.Query("SELECT SaveVersion, SaveData FROM Users WHERE UserNo = ?", {account.UserNo()});
    // The save comes last, because the app takes the first element of each name and the save may hold any.
    return account.UserBlock(a_call.rules) + Tag("version", saves[0][0].Int()) + Tag("data", saves[0][1].strText);
}

}  // namespace seoga::service
