/*
 * Starts the app in two steps: InitMelko learns the server addresses, then AppLaunch reports the
 * launch and fetches the settings. The settings text of each successful answer is stored, so a
 * later run can start from it before the network replies. The callback is handed over with
 * std::exchange as soon as stored values suffice, which leaves null for the live answer and keeps
 * it from being called twice. m_bAppLaunched lets the launch go out only once in a run.
 */
#include "data/DataManager.h"
#include "data/TagText.h"
#include "data/server/ServerCall.h"
#include "data/settings/Config.h"
#include "platform/Log.h"

namespace seoga {
namespace {

constexpr std::string_view kMelkoValuesKey = "LastMelkoValues";
constexpr std::string_view kAppValuesKey = "LastAppValues";

/// A stretch of the calendar whose first launch the server counts.
struct Period {
    // Compares the stored stamp with today's: "202412" against "202501" is a new month. It stays
    // new until Remember runs, which happens only after a successful answer, so a launch that
    // failed to arrive is flagged again next time.
    bool IsNew() const { return DataManager::GetString(strKey) != Clock::Now().Format(strPattern); }
    void Remember() const { DataManager::SetString(strKey, Clock::Now().Format(strPattern)); }

    std::string_view strKey;
    std::string_view strPattern;
};
constexpr Period kYear{"LAST_LAUNCH_YEAR", "yyyy"};
constexpr Period kMonth{"LAST_LAUNCH_MONTH", "yyyyMM"};

void Report(const ServerData::CallbackFuncBool& a_cb, bool a_bResult) {
    if (a_cb) a_cb(a_bResult);
}

/// The launch database holds only statistics, which are not worth failing the start for.
template <class Step>
void TryLaunchDatabase(Step a_step) {
    // Only database failures are swallowed. The steps after the failing one are skipped, and the
    // start goes on.
    try {
        a_step();
    } catch (const SqliteException& failure) {
        Log::Warning("AppLaunch => {}", failure.what());
    }
}

}  // namespace

bool ServerData::KnowsGameServer() const {
    return ServerCall::IsCompleteAddress(m_appData.appValue.strGameApiURL());
}

void ServerData::InitMelko(CallbackFuncBool a_cb) {
    const std::string stored = DataManager::GetString(kMelkoValuesKey);
    // The launch has already gone out in this run, so the bootstrap is not asked again. Stored
    // values fill in a missing address, and the callback is answered from what is known.
    if (m_bAppLaunched) {
        if (!KnowsGameServer() && !stored.empty()) m_appData.appValue.FromMelkoDataString(stored);
        return KnowsGameServer() ? AppLaunch(std::move(a_cb)) : Report(a_cb, false);
    }

    if (!stored.empty()) {
        m_appData.appValue.FromMelkoDataString(stored);
        // The launch takes the callback along. The bootstrap request below still goes out, with a
        // null callback, to refresh the stored values.
        if (KnowsGameServer()) AppLaunch(std::exchange(a_cb, nullptr));
    }
    ServerCall("InitMelko", AppValues::MelkoApiUrl(), "getAppData")
        .Add("pn", Config::GetString("APP_PKG_NAME"))
        .Send(nullptr, [this, a_cb](int a_nResult, const std::string& a_strAnswer) {
            OnInitMelkoResponse(a_nResult, a_strAnswer, a_cb);
        });
}

void ServerData::OnInitMelkoResponse(int a_nResult, std::string_view a_strAnswer, const CallbackFuncBool& a_cb) {
    if (a_nResult != ResultCode::kSuccess) return Report(a_cb, false);

    const std::string values = TagText::Text(a_strAnswer, "AppValues");
    m_appData.appValue.FromMelkoDataString(values);
    DataManager::SetString(kMelkoValuesKey, values);

    // When InitMelko has already launched from stored values, the callback is null here and no
    // second launch starts.
    if (a_cb) KnowsGameServer() ? AppLaunch(a_cb) : a_cb(false);
}

void ServerData::AppLaunch(CallbackFuncBool a_cb) {
    AppValues& settings = m_appData.appValue;
    // Stored settings are read for the first launch, or while no asset bundle address is known, so
    // they do not overwrite live ones later in the run.
    if (!m_bAppLaunched || settings.strAssetbundleURL().empty())
        settings.FromDataString(DataManager::GetString(kAppValuesKey));

    const bool hasSettings = !settings.strAssetbundleURL().empty();
    // Sets the flag before anything is sent, so a second call while the first is in flight only
    // reports.
    if (std::exchange(m_bAppLaunched, true)) return Report(a_cb, hasSettings);
    if (hasSettings) Report(std::exchange(a_cb, nullptr), true);

    std::string launches;
    TryLaunchDatabase([&] {
        // Records this launch before the query, so that it is among the launches reported now. If
        // the database fails, `launches` stays empty and the call is sent all the same.
        m_appData.dbItem.AppLaunch();
        launches = m_appData.dbItem.GetNotReportedLaunchData();
    });
    GameCall("AppLaunch", "userAppLaunch")
        .Add("pn", PackageName())
        .Add("fly", int(kYear.IsNew()))
        .Add("flm", int(kMonth.IsNew()))
        .Add("ld", launches)
        .Add("aver", settings.strAppVer)
        .Add("pt", SystemType())
        .Send(nullptr, [this, a_cb](int a_nResult, const std::string& a_strAnswer) {
            OnAppLaunchResponse(a_nResult, a_strAnswer, a_cb);
        });
}

void ServerData::OnAppLaunchResponse(int a_nResult, std::string_view a_strAnswer, const CallbackFuncBool& a_cb) {
    if (a_nResult != ResultCode::kSuccess) return Report(a_cb, false);

    AppValues& settings = m_appData.appValue;
    const std::string values = TagText::Text(a_strAnswer, "AppValues");
    settings.FromDataString(values);
    m_appData.offers.ParsingAppShopItems(TagText::Text(a_strAnswer, "AppShopItems"));
    m_appData.offers.ParsingAppEvents(TagText::Text(a_strAnswer, "AppEvents"));

    DataManager::SetString(kAppValuesKey, values);
    // The stamps and the launch database move on only after a success; a failed report leaves them
    // for the next run to send again.
    kYear.Remember();
    kMonth.Remember();
    TryLaunchDatabase([this] { m_appData.dbItem.ReportLaunchDataSuccess(); });

    // With asset bundles the start depends on their address, without them on a last scene above 0.
    // If stored settings have already answered the caller, this reports to no one.
    Report(a_cb, settings.bUseAssetBundle ? settings.NamesAssetbundleURL() : settings.nAppLastScene > 0);
}

}  // namespace seoga
