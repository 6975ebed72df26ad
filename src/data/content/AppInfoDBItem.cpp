/*
 * Reads picture positions from the SlicedInfo table. Both lookups go through Query, which takes
 * the lock and turns a database that isn't set up into an SqliteException.
 */
#include "data/content/AppInfoDBItem.h"

namespace seoga {

void AppInfoDBItem::Close() {
    if (dbItem()) dbItem()->Close();
}

std::optional<AppInfoDBItem::PosInfo> AppInfoDBItem::GetPosInfo(std::string_view a_strResName) const {
    const DataTable table =
        Query("SELECT ResNo, ResName, ResPath, PosX, PosY, Width, Height FROM SlicedInfo WHERE ResName = ?",
              {std::string(a_strResName)});
    // No such picture is an ordinary answer, not an error. When several rows share the name, the
    // first one counts.
    if (table.Rows.empty()) return std::nullopt;

    const DataRow& row = table.Rows.front();
    for (const std::string& column : table.Columns)
        if (std::holds_alternative<std::monostate>(row.Item(column))) throw SqliteException(column + " is null");
    return PosInfo{.nResNo = row.Int("ResNo"),
                   .strResName = row.Text("ResName"),
                   .strResPath = row.Text("ResPath"),
                   .fPosX = row.Float("PosX"),
                   .fPosY = row.Float("PosY"),
                   .fWidth = row.Float("Width"),
                   .fHeight = row.Float("Height")};
}

int AppInfoDBItem::GetPosDataItemCount() const {
    const DataTable table = Query("SELECT COUNT(*) AS row_count FROM SlicedInfo");
    // COUNT(*) gives one row even for an empty table, so no entries reads as 0 and -1 means that
    // no row came back.
    return table.Rows.empty() ? -1 : table.Rows.front().Int("row_count");
}

DataTable AppInfoDBItem::Query(std::string_view a_strQuery, const SqliteDatabase::Values& a_ltValues) const {
    const std::scoped_lock lock(m_objLock);
    if (!HasFile()) throw SqliteException("The position database is not open");
    // ExecuteQuery gives none only when CanExQuery is false, which HasFile has just ruled out, so
    // value() has a table to return.
    return dbItem()->ExecuteQuery(a_strQuery, a_ltValues).value();
}

}  // namespace seoga
