// The calls about the account and its money. The other groups of calls have a file each.

#include "data/server/ServerData.h"

#include <stdexcept>

#include "data/AppController.h"
#include "data/DataManager.h"
#include "data/TagText.h"
#include "data/server/ServerCall.h"

namespace seoga {
namespace {

AttendanceItem ReadAttendanceItem(std::string_view a_strItem) {
    return {.Day = TagText::Int(a_strItem, "DayNo"),
            .ItemType = TagText::Text(a_strItem, "RewardType"),
            .Amount = TagText::Text(a_strItem, "RewardData"),
            .Extra = TagText::Text(a_strItem, "RewardExtra")};
}

// Gives the "item" nodes in their order, then the entry in "AttRewardInfo" inside "att". That last
// entry is added whatever the answer holds, so the list is never empty and its final element is
// not one of the "item" nodes.
std::vector<AttendanceItem> ReadAttendance(std::string_view a_strAnswer) {
    std::vector<AttendanceItem> days;
    for (const HString& item : HString::ParsingXmlAllNodes(a_strAnswer, "item"))
        days.push_back(ReadAttendanceItem(item));
    days.push_back(ReadAttendanceItem(TagText::Text(TagText::Text(a_strAnswer, "att"), "AttRewardInfo")));
    return days;
}

}  // namespace

// Reads the game server's address anew for each call, so a call made after the bootstrap uses the
// address it brought.
ServerCall ServerData::GameCall(std::string_view a_strOperation, std::string_view a_strFunction) const {
    return ServerCall(a_strOperation, m_appData.appValue.strGameApiURL(), a_strFunction);
}

const std::string& ServerData::PackageName() const {
    return m_appData.appValue.strAppPackageName;
}

int ServerData::SystemType() {
    return DataManager::shared().nSystemType;
}

// Updates the user's record from the answer and saves it at once. Callers check the result first,
// because nothing here does.
void ServerData::ApplyUserBlock(std::string_view a_strAnswer) {
    m_appData.user.FromUserDataString(a_strAnswer);
    m_appData.user.SaveData();
}

void ServerData::OnUserBlockResponse(int a_nResult, std::string_view a_strAnswer) {
    if (a_nResult == ResultCode::kSuccess) ApplyUserBlock(a_strAnswer);
}

// The handler is bound to a bare `this`, so this object must still exist when the answer comes.
// The same holds for the other calls that bind a member function.
void ServerData::Login(std::string_view a_strAccountID, int a_nAccountType, CallbackFuncResponse a_cb) {
    GameCall("Login", "login")
        .Add("pn", PackageName())
        .Add("ui", a_strAccountID)
        .Add("uat", a_nAccountType)
        .Add("aver", m_appData.appValue.strAppVer)
        .Add("dvid", m_appData.device.strDeviceID)
        .Add("dvif", m_appData.device.strDeviceInfo)
        .Add("pt", SystemType())
        .Send(std::bind_front(&ServerData::OnLoginResponse, this), std::move(a_cb));
}

void ServerData::OnLoginResponse(int a_nResult, std::string_view a_strAnswer) {
    if (a_nResult != ResultCode::kSuccess) return;
    // A damaged answer must not replace the record that logs the user in next time; it fails the login instead.
    const int userNo = TagText::Int(a_strAnswer, "uno");
    std::string accountID = TagText::Text(a_strAnswer, "uid");
    // PendingAnswer catches this, logs it and gives the callback kNotSent with an empty answer. It
    // has to come before the first assignment below, so that a refused answer leaves the whole
    // user record as it was.
    if (userNo <= 0 || accountID.empty()) throw std::runtime_error("the answer names no user");

    UserData& user = m_appData.user;
    user.nUserNo = userNo;
    user.strUserAcntID = std::move(accountID);
    user.nUserAcntType = TagText::Int(a_strAnswer, "uat");
    user.strUserLoginKey = TagText::Text(a_strAnswer, "ulk");
    user.strUserGiftItems = TagText::Text(a_strAnswer, "gifts");
    // The count is derived from the gift text just stored: two "gift" nodes give 2.
    user.nUserGiftCount = int(HString::ParsingXmlAllNodes(user.strUserGiftItems, "gift").size());
    // The attendance has a result of its own in "Result", apart from the login's result. Unless
    // that one is a success too, the list from before stays.
    if (TagText::Int(a_strAnswer, "Result") == ResultCode::kSuccess) user.Attlist = ReadAttendance(a_strAnswer);
    user.bLogin = true;

    // Follows the assignments above because it ends with SaveData, the only save in this handler.
    ApplyUserBlock(a_strAnswer);
    // The number was positive when it was checked above, so this test matters only if the user
    // block has changed it since. The number is passed on as text.
    if (user.nUserNo > 0) AppController::current->CallUserLogin(HString::ToItoa(user.nUserNo));
}

void ServerData::UpdateUserInfo(CallbackFuncResponse a_cb) {
    GameCall("UpdateUserInfo", "getUserInfo")
        .Add("uno", m_appData.user.nUserNo)
        .Add("pn", PackageName())
        .Send(std::bind_front(&ServerData::OnUserBlockResponse, this), std::move(a_cb));
}

void ServerData::CheckCoupon(std::string_view a_strCode, std::string_view a_strMemo, CallbackFuncResponse a_cb) {
    GameCall("CheckCoupon", "checkCoupon")
        .Add("pn", PackageName())
        .Add("ccd", a_strCode)
        .Add("uno", m_appData.user.nUserNo)
        .Add("memo", a_strMemo)
        .Add("pt", SystemType())
        .Send(std::bind_front(&ServerData::OnCheckCouponResponse, this), std::move(a_cb));
}

void ServerData::OnCheckCouponResponse(int a_nResult, std::string_view a_strAnswer) {
    if (a_nResult != ResultCode::kSuccess) return;
    ApplyUserBlock(a_strAnswer);
    // "giftcnt" is added to the count and does not replace it: with 2 gifts after the user block
    // and a "giftcnt" of 3, the user has 5. The addition must follow ApplyUserBlock, which reads
    // the user's record anew from the answer.
    m_appData.user.nUserGiftCount += TagText::Int(a_strAnswer, "giftcnt");
}

// The currency travels as the number of its enumerator, so renumbering Currency would change what
// the server is told.
void ServerData::BuyItem(int a_nShopItemNo, Currency a_currency, CallbackFuncResponse a_cb) {
    GameCall("BuyItem", "buyItem")
        .Add("pn", PackageName())
        .Add("sino", a_nShopItemNo)
        .Add("uno", m_appData.user.nUserNo)
        .Add("pt", SystemType())
        .Add("ci", int(a_currency))
        .Send(std::bind_front(&ServerData::OnBuyItemResponse, this), std::move(a_cb));
}

void ServerData::OnBuyItemResponse(int a_nResult, std::string_view a_strAnswer) {
    // IsOwned decides here, not a comparison with kSuccess as in the other handlers. The user
    // block is applied for whichever results it accepts.
    if (ResultCode::Buy::IsOwned(a_nResult)) ApplyUserBlock(a_strAnswer);
}

// The login key goes through AddLoginKey and not Add, which keeps it out of the request dump that
// Send logs. The flag is sent as 1 or 0.
void ServerData::MovieAdReward(bool a_bClicked, CallbackFuncResponse a_cb) {
    GameCall("MovieAdReward", "movieAdReward")
        .Add("pn", PackageName())
        .Add("uno", m_appData.user.nUserNo)
        .AddLoginKey(m_appData.user.strUserLoginKey)
        .Add("dvif", m_appData.device.strDeviceInfo)
        .Add("clicked", int(a_bClicked))
        .Add("pt", SystemType())
        .Send(std::bind_front(&ServerData::OnUserBlockResponse, this), std::move(a_cb));
}

// Takes the login key as MovieAdReward does, and leaves the record to OnUserBlockResponse, which
// applies the block only after a success.
void ServerData::EventReward(int a_nEventNo, CallbackFuncResponse a_cb) {
    GameCall("EventReward", "eventReward")
        .Add("pn", PackageName())
        .Add("evno", a_nEventNo)
        .Add("uno", m_appData.user.nUserNo)
        .AddLoginKey(m_appData.user.strUserLoginKey)
        .Add("dvif", m_appData.device.strDeviceInfo)
        .Add("pt", SystemType())
        .Send(std::bind_front(&ServerData::OnUserBlockResponse, this), std::move(a_cb));
}

void ServerData::ProcFreeCharge(std::string_view a_strData, CallbackFuncIntString a_cb) {
    // Translates the general callback into one that takes an amount and a source. An answer with
    // "agamt" 50 calls a_cb with 50 and the text of "from"; any result but success gives kNotSent
    // and "". The lambda keeps its own copy of a_cb because it runs long after this function has
    // returned.
    const auto report = [a_cb](int a_nResult, const std::string& a_strAnswer) {
        if (!a_cb) return;
        if (a_nResult != ResultCode::kSuccess) return a_cb(ResultCode::kNotSent, "");
        a_cb(TagText::Int(a_strAnswer, "agamt"), TagText::Text(a_strAnswer, "from"));
    };
    // OnUserBlockResponse runs before `report`, so the gold is already in the user's record when
    // the caller hears of the amount. The system type goes out as `st` here, where other calls use
    // `pt`.
    GameCall("ProcFreeCharge", "procFreecharge")
        .Add("pn", PackageName())
        .Add("uno", m_appData.user.nUserNo)
        .Add("dvif", m_appData.device.strDeviceInfo)
        .Add("data", a_strData)
        .Add("st", SystemType())
        .Send(std::bind_front(&ServerData::OnUserBlockResponse, this), report);
}

}  // namespace seoga
