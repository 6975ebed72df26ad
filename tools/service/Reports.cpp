/*
 * Keeps what the app reports: counters, log lines, uploaded files and push registrations. Each
 * handler reads its fields from the form, writes them through the call's books and returns an
 * empty string, so a successful answer is just the result code that Routes.cpp puts in front.
 * Routes.cpp also commits, after the handler returns, so a handler that throws half-way commits
 * none of its writes.
 */
#include <fmt/core.h>

#include "service/Functions.h"

namespace seoga::service {

// Name and type together are the key of a counter. A first report of 2 inserts 2, and a later 3
// for the same pair hits the conflict and makes it 5.
void AddToStatistic(Database& a_books, std::string_view a_strName, std::string_view a_strType, int a_nCount) {
    a_books.Run("INSERT INTO Statistics VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET Count = Count + ?3",
                {a_strName, a_strType, a_nCount});
}

std::string ReportGameStatistics(const Call& a_call) {
    AddToStatistic(a_call.books, a_call.form.Text("rn"), a_call.form.Optional("tp"), a_call.form.Number("ia"));
    return {};
}

std::string ReportPlatformStatistics(const Call& a_call) {
    AddToStatistic(a_call.books, a_call.form.Text("n"), a_call.form.Optional("t"), a_call.form.Number("ia"));
    return {};
}

std::string WriteLog(const Call& a_call) {
    a_call.books.Run("INSERT INTO LogLines VALUES (?, ?, ?)",
                     {Moment(), a_call.form.Text("tag"), a_call.form.Optional("text")});
    return {};
}

std::string UploadFile(const Call& a_call) {
    const int count = a_call.form.Number("fc");
    // A count of 2 reads the fields file1 and file2; zero or less is refused before anything is
    // written.
    if (count < 1) throw Refusal{Code::kMalformed};
    // Into the books, so that no name from outside ever becomes a path.
    for (int index = 1; index <= count; ++index) {
        const FormField& file = a_call.form.File(fmt::format("file{}", index));
        a_call.books.Run("INSERT OR REPLACE INTO Uploads VALUES (?, ?, ?)",
                         {a_call.form.Optional("dn"), *file.strFileName, AsBytes(file.strValue)});
    }
    return {};
}

std::string AddPushMessage(const Call& a_call) {
    const Form& form = a_call.form;
    a_call.books.Run(
        "INSERT INTO PushMessages VALUES (?, ?, ?, ?, ?, ?)",
        {form.Text("pn"), form.Text("ui"), form.Number("tp"), form.Text("gk"), form.Text("dt"), form.Number("ac")});
    return {};
}

std::string UpdatePushMessage(const Call& a_call) {
    // The old row has to go first: the table has no unique key, and a delete after the insert
    // would take the new row too. With nothing to delete this is a plain add.
    DeletePushMessage(a_call);
    return AddPushMessage(a_call);
}

std::string ActivePushMessage(const Call& a_call) {
    // Type is not in the condition, so one call switches the messages of every type for this
    // package and user.
    a_call.books.Run("UPDATE PushMessages SET Active = ? WHERE Package = ? AND UserId = ?",
                     {a_call.form.Number("ac"), a_call.form.Text("pn"), a_call.form.Text("ui")});
    return {};
}

std::string DeletePushMessage(const Call& a_call) {
    a_call.books.Run("DELETE FROM PushMessages WHERE Package = ? AND UserId = ? AND Type = ?",
                     {a_call.form.Text("pn"), a_call.form.Text("ui"), a_call.form.Number("tp")});
    return {};
}

std::string AddCouponPush(const Call& a_call) {
    a_call.books.Run("INSERT OR IGNORE INTO CouponPushes VALUES (?, ?, ?)",
                     {a_call.form.Text("pn"), a_call.form.Number("cid"), a_call.form.Text("gk")});
    return {};
}

}  // namespace seoga::service
