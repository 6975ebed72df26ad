#pragma once

#include "core/HFileItem.h"
#include "data/content/AppInfoDBItem.h"
#include "data/content/Catalogue.h"
#include "data/settings/AppValues.h"

namespace seoga {

/// How the start of the content ended.
namespace ResultCode::Content {
inline constexpr int kReady = 0;
/// The catalogue or the position database could not be fetched, deciphered or written.
inline constexpr int kDownloadFailed = -1;
/// The position database has no rows, even when fetched anew.
inline constexpr int kNoPositions = -2;
}  // namespace ResultCode::Content

/// Fetches the catalogue and then the position database, from their stored copies while those are current.
/// Main thread only.
class ContentStart {
public:
    /// Below the data folder; holds both files as they were downloaded.
    static constexpr std::string_view kResDirName = "Binary/";

    /// Late downloads are dropped once the owner is gone.
    ContentStart(Component& a_owner, const AppValues& a_settings, Catalogue& a_catalogue)
        : m_owner(a_owner), m_settings(a_settings), m_catalogue(a_catalogue) {}

    /// Calls back once, in a later frame, with a ResultCode::Content.
    void Begin(std::function<void(int)> a_cbResult);
    /// None until the start has ended.
    std::optional<int> Result() const { return m_nResult; }
    /// Null until one has been opened.
    const AppInfoDBItem* AppInfoDB() const { return m_dbAppInfo.get(); }

private:
    void Request(const std::string& a_strURL, void (ContentStart::*a_onReceive)(const HFileItem&));
    void OnReceiveResInfo(const HFileItem& a_fileItem);
    bool OpenStoredAppInfo();
    void OnReceiveAppInfo(const HFileItem& a_fileItem);
    AppInfoDBItem& ReplaceAppInfoDB();
    bool HasPositions() const;
    void Reject(const HFileItem& a_fileItem, std::string_view a_strReason);
    void Report(int a_nResult);

    Component& m_owner;
    const AppValues& m_settings;
    Catalogue& m_catalogue;

    std::function<void(int)> m_cbInit;
    std::optional<int> m_nResult;
    /// The forced reloads of the position database in this start.
    int m_nResinfoFailedCount = 0;
    std::unique_ptr<AppInfoDBItem> m_dbAppInfo;
};

}  // namespace seoga
