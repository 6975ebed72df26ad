/*
 * Keeps launch counts and a user log in the local database. AppLaunch raises the day's count and
 * adds a log row marked as not reported. GetNotReportedLaunchData sums up such rows by day, and
 * ReportLaunchDataSuccess marks them once the report has arrived.
 */
#include "data/server/DBItem.h"

#include <fmt/format.h>

#include "core/HString.h"
#include "data/PrefKeys.h"
#include "platform/Http.h"
#include "platform/Log.h"

namespace seoga {

DBItem::DBItem() {
    OnInit("dataDefault.bytes");
}

int DBItem::AppLaunch() {
    // The count kept in memory makes later calls on this object return the same number instead of
    // counting the launch again.
    if (m_nAppLaunchCountToday > 0) return m_nAppLaunchCountToday;

    const std::string today = TodayKey();
    const auto days = Select("select * from AppLaunch where LaunchDate = ? order by AppLaunchNo desc;", {today});
    const bool isFirst = days.empty();
    // A stored count of 3 becomes 4; a day without a row starts at 1 and gets its row below.
    m_nAppLaunchCountToday = isFirst ? 1 : days[0].Int("LaunchCount") + 1;

    if (isFirst) {
        dbItem()->ExecuteNonQuery("insert into AppLaunch(LaunchDate, LaunchCount) values(?, 1);", {today});
    } else {
        dbItem()->ExecuteNonQuery("update AppLaunch set LaunchCount = ? where AppLaunchNo = ?;",
                                  {HString::ToItoa(m_nAppLaunchCountToday), days[0].Text("AppLaunchNo")});
    }
    dbItem()->ExecuteNonQuery("insert into AppLaunchLog(LaunchDateTime, TodayFirstLaunch, Reported) values(?, ?, 0);",
                              {HString::ToDateTimeToA(Clock::Now()), HString::ToItoa(isFirst)});
    return m_nAppLaunchCountToday;
}

// Gives one entry a day, the latest logged first: three launches with the day's first among them
// read as the day, then 3, then 1, parted by backticks. With nothing to report the text is empty.
std::string DBItem::GetNotReportedLaunchData() const {
    const auto days = Select(
        "select replace(substr(LaunchDateTime, 1, 10), '-', '') as Day, count(*) as Launches,"
        "       max(TodayFirstLaunch = 1) as HasFirst "
        "from AppLaunchLog where Reported = 0 group by Day order by max(AppLaunchLogNo) desc;");

    std::vector<std::string> entries;
    entries.reserve(days.size());
    for (const DataRow& day : days)
        entries.push_back(fmt::format("{}`{}`{}", day.Text("Day"), day.Int("Launches"), day.Int("HasFirst")));
    return fmt::to_string(fmt::join(entries, ","));
}

void DBItem::ReportLaunchDataSuccess() {
    // Until this runs the rows stay at 0, so a report that failed is gathered again by the next
    // GetNotReportedLaunchData.
    dbItem()->ExecuteNonQuery("update AppLaunchLog set Reported = 1 where Reported = 0;");
}

bool DBItem::WriteLog(std::string_view a_strData, std::string_view a_strName, std::string_view a_strCategory) {
    if (a_strData.empty()) return false;

    const std::string data = Network::Escape(a_strData);
    Log::Info("WriteLog => {}", data);
    // The name, category and data are stored escaped, so a reader of UserLog has to unescape them.
    dbItem()->ExecuteNonQuery(
        "insert into UserLog(UserLogName, UserLogCat, UserLogData, UserLogTime) values(?, ?, ?, ?);",
        {Network::Escape(a_strName.empty() ? "info" : a_strName),
         Network::Escape(a_strCategory.empty() ? "none" : a_strCategory), data, HString::ToDateTimeToA(Clock::Now())});
    return true;
}

std::vector<DataRow> DBItem::Select(std::string_view a_strQuery, const SqliteDatabase::Values& a_ltValues) const {
    // A query that yields no table reads as one without rows, so callers need only check for an
    // empty list.
    return dbItem()->ExecuteQuery(a_strQuery, a_ltValues).value_or(DataTable()).Rows;
}

}  // namespace seoga
