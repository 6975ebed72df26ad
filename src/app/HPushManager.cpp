/*
 * Turns each push operation into one POST of named text fields to the push server and reduces the
 * reply to a bool. The public methods differ in the function name and the fields they pass.
 * Control runs from them to Send, by way of SendPushMessage for the two that carry full
 * registration data. Send checks the fields and the connection, starts the request as a routine on
 * AppController and answers through the callback. The component holds no request state, so calls
 * may overlap.
 */
#include "app/HPushManager.h"

#include <algorithm>

#include "core/HURLRequest.h"
#include "core/HUtil.h"
#include "data/AppController.h"
#include "data/DataManager.h"
#include "data/TagText.h"
#include "data/settings/Language.h"
#include "engine/scene/Scene.h"
#include "ui/Notify.h"

namespace seoga {
namespace {

using Field = std::pair<std::string_view, std::string_view>;

/// Every field is required.
void Send(std::string_view a_strFunction, std::initializer_list<Field> a_fields, HPushManager::CallbackFuncBool a_cb) {
    // The projection looks at the values, not the names, so one empty value rejects the whole
    // request. Numbers and flags arrive already turned into text, so a type of 0 does not count as
    // empty.
    const bool isComplete = std::ranges::none_of(a_fields, &std::string_view::empty, &Field::second);
    // AppController is tested because the routine below is started on it.
    if (!isComplete || !HUtil::IsConnectedInternet() || !AppController::current) return Notify(a_cb, false);

    HURLRequest request(HPushManager::PUSH_SERVER_API_URL());
    request.AddArgument("func", a_strFunction);
    for (const auto& [name, value] : a_fields) request.AddArgument(name, value);
    // The lambda captures the callback alone, because the fields are views whose strings may be
    // gone when the reply comes.
    AppController::current->StartRoutine(request.RequestPost([a_cb](const HttpResponse& a_response) {
        Notify(a_cb, TagText::Int(AsText(a_response.body), "result") == ResultCode::kSuccess);
    }));
}

// Add and update send the same six fields, so a change here alters both. The date is as necessary
// as the key.
void SendPushMessage(std::string_view a_strFunction, std::string_view a_strPkgname, std::string_view a_strUserID,
                     std::string_view a_strPushKey, bool a_bPushEnable, int a_nPushType, std::string_view a_strPushDate,
                     HPushManager::CallbackFuncBool a_cb) {
    Send(a_strFunction,
         {{"pn", a_strPkgname},
          {"ui", a_strUserID},
          {"ac", HString::ToItoa(a_bPushEnable)},
          {"gk", a_strPushKey},
          {"tp", HString::ToItoa(a_nPushType)},
          {"dt", a_strPushDate}},
         std::move(a_cb));
}

}  // namespace

HPushManager& HPushManager::shared() {
    return current ? *current : *Scene::CreateNode("HPushManager")->AddComponent<HPushManager>();
}

std::string HPushManager::PUSH_SERVER_API_URL() {
    // Worked out for each request and not kept here.
    return GetAppData().appValue.ConvertUrl(Language::GetString("PUSH_SERVER_API_URL"));
}

void HPushManager::UpdatePushMessage(std::string_view a_strPkgname, std::string_view a_strUserID,
                                     std::string_view a_strPushKey, bool a_bPushEnable, int a_nPushType,
                                     std::string_view a_strPushDate, CallbackFuncBool a_cbCallback) {
    SendPushMessage("updatePushMessage", a_strPkgname, a_strUserID, a_strPushKey, a_bPushEnable, a_nPushType,
                    a_strPushDate, std::move(a_cbCallback));
}

void HPushManager::ActivePushMessage(std::string_view a_strPkgname, std::string_view a_strUserID, bool a_bPushEnable,
                                     CallbackFuncBool a_cbCallback) {
    // Sends no key, type or date, so the flag can be changed without having the push key at hand.
    Send("activePushMessage", {{"pn", a_strPkgname}, {"ui", a_strUserID}, {"ac", HString::ToItoa(a_bPushEnable)}},
         std::move(a_cbCallback));
}

void HPushManager::AddPushMessage(std::string_view a_strPkgname, std::string_view a_strUserID,
                                  std::string_view a_strPushKey, bool a_bPushEnable, int a_nPushType,
                                  std::string_view a_strPushDate, CallbackFuncBool a_cbCallback) {
    SendPushMessage("addPushMessage", a_strPkgname, a_strUserID, a_strPushKey, a_bPushEnable, a_nPushType,
                    a_strPushDate, std::move(a_cbCallback));
}

void HPushManager::DeletePushMessage(std::string_view a_strPkgname, std::string_view a_strUserID, int a_nPushType,
                                     CallbackFuncBool a_cbCallback) {
    Send("deletePushMessage", {{"pn", a_strPkgname}, {"ui", a_strUserID}, {"tp", HString::ToItoa(a_nPushType)}},
         std::move(a_cbCallback));
}

void HPushManager::AddCouponPushMessage(std::string_view a_strPkgname, int a_nCouponID, std::string_view a_strPushKey) {
    // Without a callback nobody learns the outcome, and an empty key or package name ends the call
    // silently.
    Send("addCouponPush", {{"pn", a_strPkgname}, {"cid", HString::ToItoa(a_nCouponID)}, {"gk", a_strPushKey}}, nullptr);
}

}  // namespace seoga
