#include "data/ServerFixture.h"

#include <fmt/format.h>

#include "data/settings/Deployment.h"
#include "engine/templates/Describe.h"
#include "platform/Clock.h"

namespace seoga {

DESCRIBE(NotingGiftPopup, Component) {
    HANDLER(SetGiftList);
    HANDLER(ShowToastAnim);
}

Ref<NotingGiftPopup> NotingGiftPopup::Open() {
    return Scene::CreateNode("UIPopupGift(Clone)")->AddComponent<NotingGiftPopup>();
}

DataTest::DataTest() {
    m_options.lStartTime = DateTime{2024, 3, 15, 12, 0, 0}.ToUnixTime();
}

void DataTest::StartApp(const std::string& a_strPlatformURL) {
    Restart();
    Deployment::shared().strPlatformBaseURL = a_strPlatformURL;
    m_controller = Scene::CreateNode("AppManager")->AddComponent<NotingController>();
    GetAppData().LoadData();
    GetAppData().device.strDeviceID = "device-1";
    GetAppData().device.strDeviceInfo = "Phone/OS";
}

std::vector<bool> DataTest::InitMelko() {
    const auto heard = std::make_shared<std::vector<bool>>();
    Server().InitMelko([heard](bool a_bResult) { heard->push_back(a_bResult); });
    Settle();
    return *heard;
}

int DataTest::ResultOf(const std::function<void(Callback)>& a_call) {
    const auto result = std::make_shared<std::optional<int>>();
    a_call([result](int a_nResult, const std::string&) { *result = a_nResult; });
    Settle();
    return result->value();
}

void ServerTest::StartLoggedIn() {
    StartApp(m_listener.Address());
    GetAppData().appValue.FromMelkoDataString(PlatformValues());
    User().nUserNo = 7;
    User().strUserLoginKey = "secret-key";
}

std::string ServerTest::PlatformValues() const {
    return fmt::format("<API_URL>{0}</API_URL><FILE_URL>{0}/file</FILE_URL>", m_listener.Address());
}

std::string Describe(const HttpListener::Request& a_request) {
    std::vector<std::string> fields;
    fields.reserve(a_request.ltFields.size());
    for (const FormField& field : a_request.ltFields)
        fields.push_back(field.strName + "=" + (field.strFileName ? *field.strFileName + ":" : "") + field.strValue);
    return fmt::format("{} {}", a_request.strPath, fmt::join(fields, "&"));
}

}  // namespace seoga
