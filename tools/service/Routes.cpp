/*
 * Maps a request's path and function name to a handler and wraps the handler's outcome in a result
 * code. Answer searches the table, and Run calls the handler inside a transaction. Handlers return
 * just the elements that follow the code, and signal failure by throwing Refusal.
 */
#include "service/Routes.h"

#include <algorithm>

#include "common/Text.h"
#include "platform/Log.h"
#include "service/Functions.h"

namespace seoga::service {
namespace {

constexpr std::string_view kPlatform = "/melko/api/common/melko_api.php";
constexpr std::string_view kAds = "/platform/ads";
constexpr std::string_view kGame = "/game/api";
constexpr std::string_view kSaves = "/game/save";
constexpr std::string_view kUploads = "/file/upload";
constexpr std::string_view kPush = "/push/api";

struct Route {
    std::string_view strPath;
    std::string_view strFunction;
    std::string (*pRun)(const Call&);
    /// The element that holds the result code.
    std::string_view strCodeTag = "rc";
};

// Path and function must both match, since reportStatistics stands under two paths with different
// handlers. The first row of each path also matters: its code tag is used for functions the path
// doesn't know, so under the game path that tag is "rc", although the gift rows use "Result".
constexpr Route kRoutes[] = {
    {kPlatform, "getAppData", GetAppData},
    {kPlatform, "reportStatistics", ReportPlatformStatistics},
    {kAds, "GetFadData", GetFullScreenAds},
    {kAds, "GetQadData", GetQuitAds},
    {kGame, "userAppLaunch", UserAppLaunch},
    {kGame, "login", Login},
    {kGame, "writeLog", WriteLog},
    {kGame, "getUserInfo", GetUserInfo},
    {kGame, "checkCoupon", CheckCoupon},
    {kGame, "buyItem", BuyItem},
    {kGame, "movieAdReward", MovieAdReward},
    {kGame, "eventReward", EventReward},
    {kGame, "procFreecharge", ProcFreeCharge},
    {kGame, "updatePushInfo", UpdatePushInfo},
    {kGame, "reportStatistics", ReportGameStatistics},
    {kGame, "getUserGiftList", GetUserGiftList},
    {kGame, "recvGift", RecvGift, "Result"},
    {kGame, "recvGiftAll", RecvGiftAll, "Result"},
    {kSaves, "ReportGameData", ReportGameData},
    {kSaves, "GetGameData", GetGameData},
    {kUploads, "uploadFile", UploadFile},
    {kPush, "addPushMessage", AddPushMessage, "result"},
    {kPush, "updatePushMessage", UpdatePushMessage, "result"},
    {kPush, "activePushMessage", ActivePushMessage, "result"},
    {kPush, "deletePushMessage", DeletePushMessage, "result"},
    {kPush, "addCouponPush", AddCouponPush, "result"},
};

std::string Run(const Route& a_route, const Call& a_call) {
    try {
        Database::Transaction transaction(a_call.books);
        const std::string answer = a_route.pRun(a_call);
        // Reached only when the handler returned normally; a throw goes past it to the handlers
        // below.
        transaction.Commit();
        // The code goes in front because the app takes the first element of each name, and a save
        // in the answer may hold an element of the same name.
        return Tag(a_route.strCodeTag, Code::kSuccess) + answer;
    } catch (const Refusal& refusal) {
        // A refusal can carry elements too: buying an owned item answers 102 followed by the item
        // and the user block.
        return Tag(a_route.strCodeTag, refusal.nCode) + refusal.strDetail;
    } catch (const std::runtime_error& error) {
        // The reason goes to the log alone; the app sees just the general code.
        Log::Warning("The local service failed in {}: {}", a_route.strFunction, error.what());
        return Tag(a_route.strCodeTag, Code::kBooksFailed);
    }
}

}  // namespace

std::optional<std::string> Answer(std::string_view a_strPath, const Call& a_call) {
    for (const Route& route : kRoutes)
        if (route.strPath == a_strPath && route.strFunction == a_call.form.Function()) return Run(route, a_call);

    // The path is known but the function isn't, so the error borrows the tag of the path's first
    // row.
    const Route* neighbour = std::ranges::find(kRoutes, a_strPath, &Route::strPath);
    if (neighbour == std::end(kRoutes)) return std::nullopt;
    return Tag(neighbour->strCodeTag, Code::kMalformed);
}

}  // namespace seoga::service
