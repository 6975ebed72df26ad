#pragma once

#include <functional>
#include <optional>
#include <span>

#include "core/HURLRequest.h"
#include "data/ResultCode.h"
#include "data/server/GiftItem.h"
#include "data/user/UserData.h"

namespace seoga {

class AppData;
class ServerCall;

/// The client of the common platform and the game server; docs/server.md lists what travels. Main thread only.
///
/// A callback is optional, and gets the result of its own request once, after a success has been applied to the
/// records. Offline or without a controller it gets kNotSent at once. Before the bootstrap has named the server,
/// nothing is sent and nothing comes. Requests have no time-out and are never repeated.
class ServerData {
public:
    using CallbackFuncResponse = std::function<void(int a_nResult, const std::string& a_strAnswer)>;
    using CallbackFuncBool = std::function<void(bool a_bResult)>;
    using CallbackFuncInt = std::function<void(int a_nResult)>;
    using CallbackFuncIntString = std::function<void(int a_nAmount, const std::string& a_strFrom)>;

    struct UploadFileItem {
        std::string strFileName;
        Bytes byteData;
    };

    /// Logs requests and answers, without the login key.
    static inline bool DEBUG_MODE = true;

    explicit ServerData(AppData& a_appData) : m_appData(a_appData) {}

    /// @name Start-up. True at once when the answers stored by an earlier run suffice; the live ones then only refresh
    /// the settings and bring the shop items and events.
    /// @{
    /// The bootstrap, then the launch.
    void InitMelko(CallbackFuncBool a_cb);
    void AppLaunch(CallbackFuncBool a_cb);
    /// @}

    /// @name The account and its money
    /// @{
    void Login(std::string_view a_strAccountID, int a_nAccountType, CallbackFuncResponse a_cb = nullptr);
    void UpdateUserInfo(CallbackFuncResponse a_cb = nullptr);
    void CheckCoupon(std::string_view a_strCode, std::string_view a_strMemo, CallbackFuncResponse a_cb = nullptr);
    void BuyItem(int a_nShopItemNo, Currency a_currency, CallbackFuncResponse a_cb = nullptr);
    void MovieAdReward(bool a_bClicked, CallbackFuncResponse a_cb = nullptr);
    void EventReward(int a_nEventNo, CallbackFuncResponse a_cb = nullptr);
    /// Claims an offerwall's reward. The callback gets the gold and the offerwall, or -1 after any failure.
    void ProcFreeCharge(std::string_view a_strData, CallbackFuncIntString a_cb = nullptr);
    /// @}

    /// @name The server's copy of the save slot
    /// @{
    /// Uploads the container's slot under the next version.
    void ReportGameData(int a_nUserNo, CallbackFuncResponse a_cb = nullptr);
    /// Replaces the slot with a copy that is newer, or as new while the slot has no unsent progress.
    void GetGameData(int a_nUserNo, CallbackFuncResponse a_cb = nullptr);
    /// @}

    /// @name Gifts. The live gift popup hears of them by named message.
    /// @{
    /// Sends "SetGiftList" with a std::vector<GiftItem>, whatever the answer.
    void GetGiftList(CallbackFuncResponse a_cb = nullptr);
    /// These two send "ShowToastAnim" with a std::vector<std::string>, and ask for the list again.
    void RecvGift(int a_nGiftNo, CallbackFuncResponse a_cb = nullptr);
    void RecvGiftAll(CallbackFuncResponse a_cb = nullptr);
    /// @}

    /// @name Reports
    /// @{
    /// For the user and the device of the container's records.
    void UpdatePushInfo(std::string_view a_strPushToken, bool a_bPushOn, CallbackFuncInt a_cb = nullptr);
    /// These two add to a named counter. The empty name sends nothing; the empty type stands for the system type.
    void ReportStatistics(std::string_view a_strName, int a_nIncrement, std::string_view a_strType = "");
    void ReportMelkoStatistics(std::string_view a_strName, int a_nIncrement, std::string_view a_strType = "");
    void WriteServerLog(std::string_view a_strText);
    /// Gives the request it started. A file without a name or without bytes stops the whole upload.
    std::optional<HURLRequest> FileUpload(std::span<const UploadFileItem> a_files, std::string_view a_strDirName,
                                          CallbackFuncResponse a_cb = nullptr);
    std::optional<HURLRequest> FileUpload(std::string a_strFileName, Bytes a_byteData, std::string_view a_strDirName,
                                          CallbackFuncResponse a_cb = nullptr);
    /// @}

private:
    /// A call to the game server.
    ServerCall GameCall(std::string_view a_strOperation, std::string_view a_strFunction) const;
    const std::string& PackageName() const;
    static int SystemType();
    bool KnowsGameServer() const;

    void OnInitMelkoResponse(int a_nResult, std::string_view a_strAnswer, const CallbackFuncBool& a_cb);
    void OnAppLaunchResponse(int a_nResult, std::string_view a_strAnswer, const CallbackFuncBool& a_cb);
    void OnLoginResponse(int a_nResult, std::string_view a_strAnswer);
    void OnCheckCouponResponse(int a_nResult, std::string_view a_strAnswer);
    void OnBuyItemResponse(int a_nResult, std::string_view a_strAnswer);
    /// For the calls whose success brings the user block and nothing else to keep.
    void OnUserBlockResponse(int a_nResult, std::string_view a_strAnswer);
    void GetGameDataResponse(int a_nResult, std::string_view a_strAnswer);
    void ApplyUserBlock(std::string_view a_strAnswer);
    void OnGiftsReceived(std::string_view a_strAnswer, const std::vector<std::string>& a_ltToasts);

    AppData& m_appData;
    bool m_bAppLaunched = false;
    /// The uploads asked for in this run, sent or not.
    int m_nUploadCount = 0;
};

}  // namespace seoga
