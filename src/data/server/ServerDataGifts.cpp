/*
 * Fetches the list of waiting gifts and claims them, one by one or all at once. The answers reach
 * the popup as named messages, not through a pointer to it. Both claims end in OnGiftsReceived,
 * which shows the toasts, updates the user and fetches the list again, so the rows on screen come
 * from the server and are not edited here. The caller's callback runs after these handlers and
 * does not wait for that second list.
 */
#include "data/AppData.h"
#include "data/ResultCode.h"
#include "data/TagText.h"
#include "data/server/ServerCall.h"
#include "engine/scene/Scene.h"

namespace seoga {
namespace {

constexpr std::string_view kGiftPopup = "UIPopupGift(Clone)";
constexpr ServerCall::AnswerStyle kGiftList{.bAlwaysLogged = true};
// The answers to the two claims carry their result in "Result", while the list uses the default
// "rc". With the wrong tag, the result would be read as kNoAnswer.
constexpr ServerCall::AnswerStyle kReceipt{.strResultTag = "Result", .bAlwaysLogged = true};

GiftItem ReadGift(std::string_view a_strGift) {
    return {.GiftID = TagText::Int(a_strGift, "UserGiftNo"),
            .strSender = TagText::Text(a_strGift, "Sender"),
            .strMessage = TagText::Text(a_strGift, "Message"),
            .EndTime = TagText::Text(a_strGift, "EndDt"),
            .RewardNo = TagText::Int(a_strGift, "RewardNo"),
            .RewardType = TagText::Text(a_strGift, "RewardType"),
            .RewardData = TagText::Text(a_strGift, "RewardData"),
            .RewardExtra = TagText::Text(a_strGift, "RewardExtra")};
}

void GetGiftListResponse(int a_nResult, std::string_view a_strAnswer) {
    // No answer came (refused, cut off, unreadable): it says nothing of the gifts, so the box keeps the rows it shows
    // and the user keeps the stored count, as offline. An answer of any result gives its list, an empty one included.
    if (a_nResult == ResultCode::kNoAnswer) return;
    std::vector<GiftItem> gifts;
    for (const HString& gift : HString::ParsingXmlAllNodes(a_strAnswer, "gift")) gifts.push_back(ReadGift(gift));
    // An empty vector is sent as well, since that is how the popup learns that no gift is left.
    Scene::SendMessage(kGiftPopup, "SetGiftList", gifts);
}

// A gift that was already received counts as received, so the popup still gets its toast and a
// fresh list instead of keeping a row that can no longer be claimed.
bool IsReceived(int a_nResult) {
    return a_nResult == ResultCode::kSuccess || a_nResult == ResultCode::Gift::kAlreadyReceived;
}

// Puts the reward's name before the Korean for "has been received": a "RewardExtra" of "Gold"
// gives "Gold를 수령하였습니다".
std::string ToastFor(std::string_view a_strReward) {
    return TagText::Text(a_strReward, "RewardExtra") + "를 수령하였습니다";
}

}  // namespace

void ServerData::GetGiftList(CallbackFuncResponse a_cb) {
    GameCall("GetGiftList", "getUserGiftList")
        .WithBareLabel()
        .Expect(kGiftList)
        .Add("pn", PackageName())
        .Add("UserNo", m_appData.user.nUserNo)
        .Send(GetGiftListResponse, std::move(a_cb));
}

void ServerData::RecvGift(int a_nGiftNo, CallbackFuncResponse a_cb) {
    const auto onAnswer = [this](int a_nResult, std::string_view a_strAnswer) {
        // The answer to a single claim describes one reward at its top level, so the whole answer
        // serves as the reward and the list of toasts has one entry.
        if (IsReceived(a_nResult)) OnGiftsReceived(a_strAnswer, {ToastFor(a_strAnswer)});
    };
    GameCall("RecvGift", "recvGift")
        .WithBareLabel()
        .Expect(kReceipt)
        .Add("UserNo", m_appData.user.nUserNo)
        .Add("pn", PackageName())
        .Add("UserGiftNo", a_nGiftNo)
        .Add("dvif", m_appData.device.strDeviceInfo)
        .Add("pt", SystemType())
        .Send(onAnswer, std::move(a_cb));
}

void ServerData::RecvGiftAll(CallbackFuncResponse a_cb) {
    const auto onAnswer = [this](int a_nResult, std::string_view a_strAnswer) {
        if (!IsReceived(a_nResult)) return;
        std::vector<std::string> toasts;
        // Makes one toast for each "item" node, in the answer's order. Without such nodes the list
        // is empty, and OnGiftsReceived still runs.
        for (const HString& item : HString::ParsingXmlAllNodes(a_strAnswer, "item")) toasts.push_back(ToastFor(item));
        OnGiftsReceived(a_strAnswer, toasts);
    };
    GameCall("RecvGiftAll", "recvGiftAll")
        .WithBareLabel()
        .Expect(kReceipt)
        .Add("pn", PackageName())
        .Add("dvif", m_appData.device.strDeviceInfo)
        .Add("pt", SystemType())
        .Add("UserNo", m_appData.user.nUserNo)
        .Send(onAnswer, std::move(a_cb));
}

void ServerData::OnGiftsReceived(std::string_view a_strAnswer, const std::vector<std::string>& a_ltToasts) {
    Scene::SendMessage(kGiftPopup, "ShowToastAnim", a_ltToasts);
    // The user block lies inside "UserData" here, so it is cut out first; the handlers of the
    // account calls pass their whole answer.
    m_appData.user.FromUserDataString(TagText::Text(a_strAnswer, "UserData"));
    GetGiftList();
}

}  // namespace seoga
