/*
 * Sends what the app reports about itself: push settings, counters, log lines and files. None of
 * these calls has a handler that changes the records, so an answer matters only to the caller's
 * callback, and the counters and log lines do without one. Most go to the game server, but
 * ReportMelkoStatistics and the uploads have addresses of their own.
 */
#include <algorithm>

#include <fmt/core.h>

#include "data/DataManager.h"
#include "data/server/ServerCall.h"
#include "data/settings/Config.h"

namespace seoga {
namespace {

std::string StatisticType(std::string_view a_strType) {
    // An empty type becomes the system type in digits, so a system type of 2 is sent as "2"; other
    // types go out unchanged.
    return a_strType.empty() ? std::to_string(DataManager::shared().nSystemType) : std::string(a_strType);
}

bool IsIncomplete(const ServerData::UploadFileItem& a_file) {
    return a_file.strFileName.empty() || a_file.byteData.empty();
}

}  // namespace

void ServerData::UpdatePushInfo(std::string_view a_strPushToken, bool a_bPushOn, CallbackFuncInt a_cb) {
    GameCall("UpdatePushInfo", "updatePushInfo")
        .Add("pn", PackageName())
        .Add("uno", m_appData.user.nUserNo)
        .Add("dvid", m_appData.device.strDeviceID)
        .Add("dvif", m_appData.device.strDeviceInfo)
        .Add("ptp", SystemType())
        .Add("ptkn", a_strPushToken)
        .Add("pyn", int(a_bPushOn))
        .Send(nullptr, [a_cb](int a_nResult, const std::string&) {
            if (a_cb) a_cb(a_nResult);
        });
}

void ServerData::ReportStatistics(std::string_view a_strName, int a_nIncrement, std::string_view a_strType) {
    if (a_strName.empty()) return;
    GameCall("ReportStatistics", "reportStatistics")
        .Add("pn", PackageName())
        .Add("rn", a_strName)
        .Add("tp", StatisticType(a_strType))
        .Add("ia", a_nIncrement)
        .Send();
}

// Uses the address that InitMelko starts from, so it does not depend on the bootstrap's answer.
// The name and the type are called `n` and `t` here, not `rn` and `tp` as in ReportStatistics.
void ServerData::ReportMelkoStatistics(std::string_view a_strName, int a_nIncrement, std::string_view a_strType) {
    if (a_strName.empty()) return;
    ServerCall("ReportMelkoStatistics", AppValues::MelkoApiUrl(), "reportStatistics")
        .Add("pn", PackageName())
        .Add("n", a_strName)
        .Add("t", StatisticType(a_strType))
        .Add("ia", a_nIncrement)
        .Send();
}

void ServerData::WriteServerLog(std::string_view a_strText) {
    // Joins package, platform, app version and user number with dots, for example
    // "com.example.app.iOS.1.2.0.7" for user 7 on version 1.2.0.
    const std::string tag =
        fmt::format("{}.{}.{}.{}", Config::GetString("APP_PKG_NAME"), DataManager::shared().bIsIOS ? "iOS" : "And",
                    m_appData.appValue.strAppVer, m_appData.user.nUserNo);
    GameCall("WriteServerLog", "writeLog").Add("tag", tag).Add("text", a_strText).Send();
}

std::optional<HURLRequest> ServerData::FileUpload(std::span<const UploadFileItem> a_files,
                                                  std::string_view a_strDirName, CallbackFuncResponse a_cb) {
    // Checked before the request is built, so one bad file among three means that none is sent. An
    // empty list passes the check and goes out with a file count of 0.
    if (std::ranges::any_of(a_files, IsIncomplete)) {
        if (a_cb) a_cb(ResultCode::kNotSent, "");
        return std::nullopt;
    }
    return ServerCall("FileUpload", m_appData.appValue.strFileApiURL(), "uploadFile")
        .Add("pn", PackageName())
        .Add("dn", a_strDirName)
        .Add("fc", int(a_files.size()))
        .AddFiles(a_files)
        .Send(nullptr, std::move(a_cb));
}

std::optional<HURLRequest> ServerData::FileUpload(std::string a_strFileName, Bytes a_byteData,
                                                  std::string_view a_strDirName, CallbackFuncResponse a_cb) {
    // The span below points at this local, which lives until the inner FileUpload has returned and
    // so outlasts the Send that reads it.
    const UploadFileItem file{std::move(a_strFileName), std::move(a_byteData)};
    return FileUpload(std::span(&file, 1), a_strDirName, std::move(a_cb));
}

}  // namespace seoga
