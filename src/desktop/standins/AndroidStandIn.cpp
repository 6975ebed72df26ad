/*
 * Answers the app's calls into the Android layer. CallStatic notes each call and looks its name up
 * in kMethods; the function found there acts on the stage, the engine or the device, and replies,
 * where it has something to say, by a message to the bridge's node. Calls with several values pack
 * them into one string, which TagText takes apart. Panels answer later, so their callbacks hold
 * copies of what the reply needs.
 */
#include "desktop/standins/AndroidStandIn.h"

#include <map>

#include <fmt/core.h>

#include "app/NativeManager.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/TagText.h"
#include "desktop/standins/PushStandIn.h"
#include "desktop/standins/StandInRules.h"
#include "desktop/standins/StandInStage.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "platform/Crypto.h"
#include "platform/Device.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

using Choice = StandInPanel::Choice;

constexpr std::size_t kRewardIdBytes = 8;

void ReportPushInfo(const std::string&) {
    const bool enabled = DataManager::GetBool(PrefKey::kPushOn, true);
    AndroidStandIn::Send("OnPushInfo", fmt::format("<enable>{}</enable><key>{}</key><uuid>{}</uuid>",
                                                   enabled ? "Y" : "N", PushStandIn::Token(), Device::UniqueID()));
}

void ReportDevice(const std::string&) {
    const std::filesystem::path& folder = Platform::DataFolder();
    std::error_code failure;
    // With an error code, space does not throw but sets available to the largest value, so a
    // failure has to be turned into 0 below.
    const std::uintmax_t freeBytes = std::filesystem::space(folder, failure).available;

    AndroidStandIn::Send("OnAppVersion", SEOGA_VERSION);
    // Appending an empty name gives the path a trailing separator, so /data/app is sent as
    // /data/app/.
    AndroidStandIn::Send("OnHomeDirPath", folder / "");
    AndroidStandIn::Send("OnCaptureDirPath", folder / "Temp/");
    AndroidStandIn::Send("OnDiskFreeSpace", std::to_string(failure ? 0 : freeBytes));
    ReportPushInfo("");
}

void ShowToast(const std::string& a_strText) {
    StandInStage::current->ShowToast(a_strText);
}

void ShowAlert(const std::string& a_strMessage) {
    const auto onClosed = [](Choice) {
        // After a failed launch there is nothing behind the alert to go back to.
        if (!HSuperView::Find()) Engine::shared().Quit();
    };
    StandInStage::current->Ask("Alert", onClosed).SetDetail(a_strMessage);
}

void ShowQuestion(const std::string& a_strFields) {
    enum Field { Receiver, Message, Yes, No, Question, Count };
    std::vector<std::string> fields = TagText::Split(a_strFields);
    // Missing fields become empty strings and surplus ones are dropped, so the five indexes are
    // valid for any input. Three fields, for instance, leave No and Question empty.
    fields.resize(Count);

    StandInPanel& panel = StandInStage::current->Ask("Question", [fields](Choice a_choice) {
        Scene::SendMessage(fields[Receiver], fields[Message], std::string(a_choice == Choice::Accept ? "1" : "0"));
    });
    panel.SetCaptions(fields[Yes], fields[No]);
    panel.SetDetail(fields[Question]);
}

void CopyToClipboard(const std::string& a_strParts) {
    Device::SetClipboard(TagText::Text(a_strParts, "Text"));
    if (const std::string toast = TagText::Text(a_strParts, "Toast"); !toast.empty()) ShowToast(toast);
}

void OpenOfferwall(std::string_view a_strWall) {
    const auto resume = [] { AndroidStandIn::Send("OnResume"); };
    // Both ways on from here send OnResume after this OnPause: when the notice is closed, or when
    // the panel is answered.
    AndroidStandIn::Send("OnPause");
    if (!StandInsMayGrant()) return StandInStage::current->ShowUnavailable(resume);

    // The id is drawn anew at each opening: 8 random bytes, written as 16 hex digits.
    const std::string reward = HString::ToXmlString("wall", a_strWall) +
                               HString::ToXmlString("id", Crypto::ToHex(Crypto::RandomBytes(kRewardIdBytes)));
    const auto onAnswer = [reward, resume](Choice a_choice) {
        if (a_choice == Choice::Accept) AndroidStandIn::Send("OnReceiveFreeCash", reward);
        resume();
    };
    StandInStage::current->Ask("Offerwall", onAnswer).SetDetail(std::string(a_strWall));
}

/// The methods that are not listed have nothing to do on a desktop.
const std::map<std::string, void (*)(const std::string& a_strArgument)> kMethods = {
    {"CallGameLoadComplete", ReportDevice},
    {"CallUserLogin", ReportPushInfo},
    {"CallToast", ShowToast},
    {"CallSimpleAlert", ShowAlert},
    {"CallYesNoAlert", ShowQuestion},
    {"CallSetClipboardText", CopyToClipboard},
    {"CallBackButtonInMain", [](const std::string&) { Engine::shared().Quit(); }},
    {"CallNAS", [](const std::string&) { OpenOfferwall("NAS"); }},
    {"CallAdPOPcorn", [](const std::string&) { OpenOfferwall("AdPOPcorn"); }},
    {"CallTapjoy", [](const std::string&) { OpenOfferwall("Tapjoy"); }},
    {"CallTNK", [](const std::string&) { OpenOfferwall("TNK"); }},
};

}  // namespace

AndroidStandIn::AndroidStandIn() {
    // The listener holds no pointer to this object, since Send is static.
    Engine::shared().onFocusChanged.AddListener([](bool a_bFocused) { Send(a_bFocused ? "OnResume" : "OnPause"); });
}

void AndroidStandIn::CallStatic(const std::string& a_strMethod, const std::optional<std::string>& a_strArgument) {
    // Noted before the lookup, so calls without an entry in kMethods are kept too. A missing
    // argument stays missing here, while the method gets an empty string.
    ltCalls.push_back({a_strMethod, a_strArgument});
    if (const auto method = kMethods.find(a_strMethod); method != kMethods.end())
        method->second(a_strArgument.value_or(""));
}

void AndroidStandIn::Send(std::string_view a_strMessage, std::string a_strArgument) {
    Scene::SendMessage(NativeManager::kNodeName, a_strMessage, std::move(a_strArgument));
}

// The address is noted in every run; a headless one stops there, with neither browser nor toast.
void SystemStandIn::OpenURL(const std::string& a_strURL) {
    ltOpenedURLs.push_back(a_strURL);
    // Without a browser, the person at least learns the address.
    if (!Platform::Options().bHeadless && !Device::OpenInBrowser(a_strURL)) ShowToast(a_strURL);
}

}  // namespace seoga
