#include <limits>

#include "data/AppData.h"
#include "data/TagText.h"
#include "data/server/ServerCall.h"
#include "platform/Log.h"

namespace seoga {

void ServerData::ReportGameData(int a_nUserNo, CallbackFuncResponse a_cb) {
    UserData& user = m_appData.user;
    // Stored at once: a later run that knew only the old version would take this very upload for a newer copy.
    if (ServerCall::CanSend() && user.saveVersion < std::numeric_limits<int>::max())
        user.SetSaveVersion(user.saveVersion + 1);

    const auto onAnswer = [this, upload = ++m_nUploadCount](int a_nResult, std::string_view) {
        Log::Info("nRcode : {}", a_nResult);
        // The answer to an earlier upload says nothing about the progress since.
        if (a_nResult == ResultCode::kSuccess && upload == m_nUploadCount) SaveDataItem::SetUnsent(false);
    };
    ServerCall("ReportGameData", m_appData.appValue.strGameApiXWURL(), "ReportGameData")
        .WithBareLabel()
        .Add("pn", PackageName())
        .Add("uno", a_nUserNo)
        .Add("data", m_appData.game.ToDataString())
        .Add("version", user.saveVersion)
        .Send(onAnswer, std::move(a_cb));
}

void ServerData::GetGameData(int a_nUserNo, CallbackFuncResponse a_cb) {
    ServerCall("GetGameData", m_appData.appValue.strGameApiXWURL(), "GetGameData")
        .WithBareLabel()
        .Add("pn", PackageName())
        .Add("uno", a_nUserNo)
        .Add("pt", SystemType())
        .Send(std::bind_front(&ServerData::GetGameDataResponse, this), std::move(a_cb));
}

void ServerData::GetGameDataResponse(int a_nResult, std::string_view a_strAnswer) {
    if (a_nResult != ResultCode::kSuccess) return;
    UserData& user = m_appData.user;
    user.FromUserDataString(a_strAnswer);

    const int version = TagText::Int(a_strAnswer, "version");
    const std::string data = TagText::Text(a_strAnswer, "data");
    const bool serverWins = SaveDataItem::IsUnsent() ? version > user.saveVersion : version >= user.saveVersion;
    if (serverWins) {
        if (!data.empty()) {
            m_appData.game.FromDataString(data);
            m_appData.game.SaveData(false);
            SaveDataItem::SetUnsent(false);
        }
        user.SetSaveVersion(version);
    }
    // Progress whose upload failed would otherwise reach the server only with the next scene's end, if ever.
    if (SaveDataItem::IsUnsent()) ReportGameData(user.nUserNo);
}

}  // namespace seoga
