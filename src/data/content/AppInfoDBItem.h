#pragma once

#include "core/HSqliteItem.h"

namespace seoga {

/// The position database: where on its canvas each cropped picture belongs. Queries run on any thread, and throw
/// SqliteException for a file that is not such a database.
class AppInfoDBItem : public HSqliteItem {
public:
    struct PosInfo {
        int nResNo = 0;
        std::string strResName;
        std::string strResPath;
        float fPosX = 0, fPosY = 0, fWidth = 0, fHeight = 0;
        /// The table has no such column.
        int nLayerOrder = 0;
    };

    /// Opens the file of that name in the data folder.
    void Init(std::string_view a_strDBName) { OnInit(a_strDBName); }
    /// Writes it first, in place of any that is there.
    void Init(std::string_view a_strDBName, ByteView a_bytes) { OnInit(a_strDBName, a_bytes); }
    void Close();
    /// False before Init, and when the file could not be set up.
    bool HasFile() const { return dbItem() && dbItem()->CanExQuery(); }

    std::optional<PosInfo> GetPosInfo(std::string_view a_strResName) const;
    int GetPosDataItemCount() const;

private:
    DataTable Query(std::string_view a_strQuery, const SqliteDatabase::Values& a_ltValues = {}) const;

    mutable std::mutex m_objLock;
};

}  // namespace seoga
