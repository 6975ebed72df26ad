#pragma once

#include <gmock/gmock.h>

#include "data/AppController.h"
#include "data/DataManager.h"
#include "support/EngineTest.h"
#include "support/RecordingListener.h"

namespace seoga {

/// Stands where the app's controller does, and notes what it is told.
struct NotingController : AppController {
    void UpdateUserInfo() override { ++nRefreshCount; }
    void CallUserLogin(const std::string& a_strUserNo) override { ltLogins.push_back(a_strUserNo); }

    int nRefreshCount = 0;
    std::vector<std::string> ltLogins;
};

/// Stands where the gift popup does.
struct NotingGiftPopup : Component {
    static Ref<NotingGiftPopup> Open();
    void SetGiftList(const std::vector<GiftItem>& a_ltGifts) { ltGifts = a_ltGifts; }
    void ShowToastAnim(const std::vector<std::string>& a_ltLines) { ltToasts = a_ltLines; }

    std::optional<std::vector<GiftItem>> ltGifts;
    std::vector<std::string> ltToasts;
};

/// The data layer as the app runs it, on 15 March 2024.
class DataTest : public EngineTest {
protected:
    using Callback = ServerData::CallbackFuncResponse;

    DataTest();

    /// Begins a run as the app does, up to but without the bootstrap.
    void StartApp(const std::string& a_strPlatformURL);
    /// Runs the start-up calls to their end, and gives all that the callback heard.
    std::vector<bool> InitMelko();
    /// Lets every request in flight be answered, and those that the answers lead to.
    void Settle() { m_driver.Frames(6); }
    /// Makes a call with a callback, and gives its result.
    int ResultOf(const std::function<void(Callback)>& a_call);

    static ServerData& Server() { return GetAppData().server; }
    static UserData& User() { return GetAppData().user; }
    static SaveDataItem& Game() { return GetAppData().game; }

    Ref<NotingController> m_controller;
};

/// A logged-in user whose servers are a recording listener.
class ServerTest : public DataTest {
protected:
    ServerTest() { StartLoggedIn(); }

    void StartLoggedIn();
    void WillAnswer(std::string a_strBody) { m_listener.Enqueue({.strBody = std::move(a_strBody)}); }
    /// The <AppValues> of a bootstrap answer that names the listener.
    std::string PlatformValues() const;

    RecordingListener m_listener;
};

/// "path name=value&name=value", unescaped; a file's value is "name:bytes".
std::string Describe(const HttpListener::Request& a_request);

}  // namespace seoga
