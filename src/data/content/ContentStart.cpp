/*
 * Brings the catalogue and then the position database into use, as a chain of download callbacks.
 * Begin requests the catalogue; OnReceiveResInfo parses it, then either reopens the stored
 * database or requests a new one, which OnReceiveAppInfo writes and checks. Each path ends in
 * Report, which gives the result to the caller. Stored preferences carry the paths, the database's
 * name and address, and the reload flag from one start to the next.
 */
#include "data/content/ContentStart.h"

#include "core/HDownloadManager.h"
#include "core/HProcManager.h"
#include "core/HUtil.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/content/ContentDebug.h"
#include "data/settings/Config.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace seoga {
namespace {

using namespace ResultCode::Content;

constexpr std::string_view kResInfoPathKey = "RES_INFO_CUR_PATH";
constexpr std::string_view kAppInfoPathKey = "APP_INFO_CUR_PATH";
constexpr std::string_view kAppInfoAddressKey = "APP_INFO_DB_CUR_VER";
constexpr std::string_view kAppInfoNameKey = "APP_INFO_DB_NAME_CUR";

/// Deletes the file that an earlier address left behind.
void KeepOnlyThisCopy(const HFileItem& a_fileItem, std::string_view a_strPathKey) {
    const std::string previous = DataManager::GetString(a_strPathKey);
    // The same path means that the file just received lies there, so it must not be deleted.
    if (previous == a_fileItem.strFileCachePath) return;
    if (Files::Size(previous)) Files::Remove(previous);
    DataManager::SetString(a_strPathKey, a_fileItem.strFileCachePath);
}

std::optional<Bytes> Decipher(const Bytes& a_bytes, const std::string& a_strKey) {
    // Without a key the bytes pass through unchanged; an empty result is left to mean that
    // deciphering failed.
    if (a_strKey.empty()) return a_bytes;
    return HUtil::DecryptBytes(a_bytes,
                               Config::GetString("CIPHER_KEY_FIRST") + a_strKey + Config::GetString("CIPHER_KEY_LAST"));
}

std::string NewDatabaseName(std::string_view a_strURL) {
    constexpr int kVariants = 10'000;
    // The random part gives a repeated download of one address a new name nearly every time. The
    // name cannot be worked out again from the address, which is why it is stored.
    return HUtil::MD5(fmt::format("AppInfo{}{}", a_strURL, Random::Int(0, kVariants))) + ".bytes";
}

/// For a log line: why a download failed.
std::string_view CauseOf(const HFileItem& a_fileItem) {
    if (a_fileItem.strDownloadError.empty()) return "no address to fetch";
    return a_fileItem.strDownloadError;
}

}  // namespace

void ContentStart::Begin(std::function<void(int)> a_cbResult) {
    m_cbInit = std::move(a_cbResult);
    // Cleared so that Result gives none during a second start, instead of the outcome of the
    // first.
    m_nResult.reset();
    Request(m_settings.strResInfoUrl(), &ContentStart::OnReceiveResInfo);
}

void ContentStart::Request(const std::string& a_strURL, void (ContentStart::*a_onReceive)(const HFileItem&)) {
    const CallbackFile receive = Guard(&m_owner, std::bind_front(a_onReceive, this));
    // Read anew for each request, so a flag set by a failure also forces the retry in this start,
    // and both downloads in the next one.
    const bool reload = DataManager::GetBool(PrefKey::kOverwriteResInfo);
    // The copy is named after the hash of its address, so a changed address leads to a new file
    // and never to the old copy.
    if (HDownloadManager::DownloadFileFromURL(a_strURL, receive, 0, reload, HUtil::MD5(a_strURL),
                                              std::string(kResDirName)))
        return;
    // An address that is refused ends as a failed download does.
    HDownloadManager::ProcessCallback(
        std::make_shared<HFileItem>(HFileItem{.strDownloadURL = a_strURL, .callback = receive}));
}

void ContentStart::OnReceiveResInfo(const HFileItem& a_fileItem) {
    if (!a_fileItem.bDownloadSuccess) {
        Log::Warning("ResManager - ResourceFile Download Failed : {} : {}", a_fileItem.strDownloadURL,
                     CauseOf(a_fileItem));
        return Report(kDownloadFailed);
    }
    KeepOnlyThisCopy(a_fileItem, kResInfoPathKey);
    const std::optional<Bytes> file = Decipher(*a_fileItem.bytes, m_settings.strResInfoKey);
    if (!file) return Reject(a_fileItem, "cannot be deciphered");

    const std::string text = HUtil::ByteToString(*file);
    ContentDebug::Trace("ResManager - OnReceiveResInfo : {}", text);
    m_catalogue.ParsingResInfo(text);

    // Gives each start that gets this far one forced reload of the database.
    m_nResinfoFailedCount = 0;
    if (OpenStoredAppInfo()) return Report(kReady);
    Request(m_settings.strAppInfoUrl(), &ContentStart::OnReceiveAppInfo);
}

bool ContentStart::OpenStoredAppInfo() {
    const std::string name = DataManager::GetString(kAppInfoNameKey);
    // A database stored from another address counts as outdated, even if its file is intact.
    const bool isCurrent = DataManager::GetString(kAppInfoAddressKey) == m_settings.strAppInfoUrl();
    if (!isCurrent || name.empty() || !Files::Exists(Platform::DataFolder() / name)) return false;

    ReplaceAppInfoDB().Init(name);
    // A file that exists may still lack rows; false then sends the caller on to the download.
    if (HasPositions()) return true;
    Log::Warning("ResManager - AppInfo Init Failed : {}", name);
    return false;
}

void ContentStart::OnReceiveAppInfo(const HFileItem& a_fileItem) {
    const std::string& address = a_fileItem.strDownloadURL;
    if (!a_fileItem.bDownloadSuccess) {
        Log::Warning("ResManager - AppInfoFile Download Failed : {} : {}", address, CauseOf(a_fileItem));
        return Report(kDownloadFailed);
    }
    KeepOnlyThisCopy(a_fileItem, kAppInfoPathKey);
    const std::optional<Bytes> file = Decipher(*a_fileItem.bytes, m_settings.strAppInfoKey);
    if (!file) return Reject(a_fileItem, "cannot be deciphered");

    const std::string name = NewDatabaseName(address);
    DataManager::SetString(kAppInfoNameKey, name);
    ReplaceAppInfoDB().Init(name, *file);
    if (!m_dbAppInfo->HasFile()) return Reject(a_fileItem, "cannot be written");

    if (HasPositions()) {
        // Stored only once rows have been found, because a matching address lets the next start
        // open the stored database without a download.
        DataManager::SetString(kAppInfoAddressKey, address);
        return Report(kReady);
    }
    Log::Warning("ResManager - AppInfoFile Open Failed : {}", address);
    // The first database without rows finds 0 here, raises the count to 1 and is fetched again
    // past the stored copy; the second finds 1 and ends the start.
    if (m_nResinfoFailedCount++ > 0) return Report(kNoPositions);
    DataManager::SetBool(PrefKey::kOverwriteResInfo, true);
    Request(m_settings.strAppInfoUrl(), &ContentStart::OnReceiveAppInfo);
}

AppInfoDBItem& ContentStart::ReplaceAppInfoDB() {
    // Destroys the previous item, so a pointer taken from AppInfoDB before this call must not be
    // used after it.
    m_dbAppInfo = std::make_unique<AppInfoDBItem>();
    return *m_dbAppInfo;
}

// Needs an item from ReplaceAppInfoDB. A query that throws counts as no rows, so a damaged file
// takes the same way as an empty one.
bool ContentStart::HasPositions() const {
    try {
        const int count = m_dbAppInfo->GetPosDataItemCount();
        ContentDebug::Trace("ResManager - AppInfo SlicedInfo Count : {}", count);
        return count > 0;
    } catch (const SqliteException& failure) {
        Log::Warning("ResManager - AppInfo : {}", failure.what());
        return false;
    }
}

void ContentStart::Reject(const HFileItem& a_fileItem, std::string_view a_strReason) {
    Log::Warning("ResManager - {} {}", a_fileItem.strDownloadURL, a_strReason);
    // The copy may still be on its way to the disk, so the worker that writes it deletes it. The flag passes it by
    // should the app end before that.
    HProcManager::RunInThread([path = a_fileItem.strFileCachePath] { Files::Remove(path); }, 0, 0, HProcManager::kNoTag,
                              HDownloadManager::PROC_THREAD_INDEX);
    // Ends the start without a retry, unlike a database without rows; the flag makes the next
    // start download afresh.
    DataManager::SetBool(PrefKey::kOverwriteResInfo, true);
    Report(kDownloadFailed);
}

void ContentStart::Report(int a_nResult) {
    // Only success clears the flag, so after any failure it stays as it was.
    if (a_nResult == kReady) DataManager::SetBool(PrefKey::kOverwriteResInfo, false);
    m_nResult = a_nResult;
    // The result is set before the call, so the callback can read it. The member is emptied first
    // as well, so a callback that calls Begin again keeps the new one it registers.
    if (const auto callback = std::exchange(m_cbInit, nullptr)) callback(a_nResult);
}

}  // namespace seoga
