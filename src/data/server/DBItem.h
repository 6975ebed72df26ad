#pragma once

#include "core/HSqliteItem.h"

namespace seoga {

/// The launch database, which keeps each launch until the game server has heard of it. When its file could not be set
/// up, it stores nothing and has no launches. A statement that fails throws SqliteException. Main thread only.
class DBItem : public HSqliteItem {
public:
    DBItem();

    /// Records this run's launch, once, and gives the number of today's launches.
    int AppLaunch();
    /// "day`launches`first" for each day with unreported launches, the newest first, joined by commas.
    std::string GetNotReportedLaunchData() const;
    void ReportLaunchDataSuccess();

    /// Adds a line to the table UserLog. False for empty data.
    bool WriteLog(std::string_view a_strData, std::string_view a_strName = "", std::string_view a_strCategory = "");

private:
    std::vector<DataRow> Select(std::string_view a_strQuery, const SqliteDatabase::Values& a_ltValues = {}) const;

    int m_nAppLaunchCountToday = 0;
};

}  // namespace seoga
