/*
 * Shows the stored options and writes changes back through small handlers. SetLocalize fills the
 * labels and UpdateView the controls; both read the shared data afresh, so a handler stores first
 * and redraws after. Logging out goes through a confirmation and an alert before the user data is
 * reset, and the support and terms buttons open pages whose addresses come from the language
 * texts.
 */
#include "screens/main/UIPopupOption.h"

#include <fmt/core.h>

#include "app/Dialogs.h"
#include "app/FirebaseManager.h"
#include "app/GoogleAccount.h"
#include "core/HProcManager.h"
#include "core/HString.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/SystemType.h"
#include "data/settings/Config.h"
#include "data/settings/Language.h"
#include "data/sound/SoundManager.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Phone.h"
#include "screens/Navigator.h"

namespace seoga {
namespace {

// A setting that was never stored counts as on.
bool IsPushOn() {
    return DataManager::GetBool(PrefKey::kPushOn, true);
}

bool IsGoogleUser() {
    return GetAppData().user.nUserAcntType == UserData::ACCOUNT_TYPE_GOOGLE;
}

// The account type lives in the user data, so the Google sign-out has to come before ResetData.
// The reset waits for the alert's callback, which captures nothing and so does not depend on the
// popup still being there.
void LogOut() {
    if (IsGoogleUser()) GoogleAccount::current().SignOut();
    Dialogs::AlertKey("LOGOUT_SUCCESS", [](int, const std::any&) {
        GetAppData().user.ResetData();
        HProcManager::RunOnMainThread([] { Navigator::shared().PopToLoginView(); });
    });
}

std::string PageAddress(std::string_view a_strKey) {
    return GetAppData().appValue.ConvertUrl(Language::GetString(a_strKey));
}

// Only a Google account's ID goes out as the email; other accounts pass an empty text. Free texts
// are escaped because a character such as & in them would otherwise split the query, while the
// user number and the system's name need no escaping.
std::string SupportQuery() {
    const AppData& appData = GetAppData();
    const int system = DataManager::shared().nSystemType;
    return fmt::format("?email={}&appname={}&appver={}&ostype={}&userno={}&device={}",
                       Network::Escape(IsGoogleUser() ? appData.user.strUserAcntID : ""),
                       Network::Escape(Language::GetString("APP_NAME")), Network::Escape(appData.appValue.strAppVer),
                       system == SystemType::kAndroid ? "Android"
                       : system == SystemType::kIOS   ? "iOS"
                                                      : "ETC",
                       appData.user.nUserNo,
                       Network::Escape(Device::OperatingSystem() + " / Desktop / " + Device::Model()));
}

}  // namespace

DESCRIBE(UIPopupOption, HPopup) {
    FIELD(Alrambtns);
    FIELD(BtnImages);
    FIELD(NameField);
    FIELD(optionTexts);
    FIELD(BGMBar);
    FIELD(VoiceBar);
    FIELD(FXBar);
    HANDLER(SetBGMVolume);
    HANDLER(SetVoiceVolume);
    HANDLER(SetFXVolume);
    HANDLER(OnVoiceSample);
    HANDLER(SetAlram);
    HANDLER(OnChangeName);
    HANDLER(OnBtnLogout);
    HANDLER(OnQABtn);
    HANDLER(OnTermBtn);
    HANDLER(OnPopupClosed);
}

void UIPopupOption::OnStart() {
    SetLocalize();
    UpdateView();
}

void UIPopupOption::SetLocalize() {
    optionTexts[kCredit]->SetText(Config::GetString("NOVEL_CREDIT"));
    const std::string& name = GetAppData().game.strPlayerName;
    optionTexts[kPlayerName]->SetText(name);
    // Without a name the account stands alone in its card, not under an empty line.
    optionTexts[kPlayerName]->GetNode().SetActive(!name.empty());
    const UserData& user = GetAppData().user;
    optionTexts[kAccount]->SetText(
        user.nUserAcntType == UserData::ACCOUNT_TYPE_GUEST ? Language::GetString("GUEST_ACCOUNT") : user.strUserAcntID);
}

void UIPopupOption::UpdateView() {
    // With push on the halves take pictures 0 and 3, with push off 1 and 2, so exactly one half
    // looks chosen.
    Alrambtns[0]->SetSprite(BtnImages[IsPushOn() ? 0 : 1]);
    Alrambtns[1]->SetSprite(BtnImages[IsPushOn() ? 3 : 2]);

    const OptionData& option = GetAppData().option;
    // Set without notifying, so that showing a stored volume does not come back as a change made
    // by the user.
    BGMBar->SetValueWithoutNotify(option.BGMVolume);
    VoiceBar->SetValueWithoutNotify(option.VoiceVolume);
    FXBar->SetValueWithoutNotify(option.EffectVolume);
    NameField->SetText(GetAppData().game.strPlayerName);
}

void UIPopupOption::SetBGMVolume(float a_fVolume) {
    SetVolumeOption(VolumeOption::BGM, a_fVolume);
}

void UIPopupOption::SetVoiceVolume(float a_fVolume) {
    SetVolumeOption(VolumeOption::Voice, a_fVolume);
}

void UIPopupOption::SetFXVolume(float a_fVolume) {
    SetVolumeOption(VolumeOption::Effect, a_fVolume);
}

void UIPopupOption::OnVoiceSample() {
    SoundManager::current->PlayLobbyVoice(-1);
}

void UIPopupOption::SetAlram() {
    DataManager::SetBool(PrefKey::kPushOn, !IsPushOn());
    FirebaseManager::StartInitTopics();
    UpdateView();
}

void UIPopupOption::OnChangeName(const std::string& a_strName) {
    // For a name that fails the check this call stores nothing itself and puts the cleaned form in
    // the field.
    if (!HString::IsNameString(a_strName)) return NameField->SetText(HString::ReplaceToNameString(a_strName));
    GetAppData().game.strPlayerName = a_strName;
    GetAppData().game.SaveData(false);
    // Only the labels are refreshed: UpdateView would also write into the field that the name has
    // just come from.
    SetLocalize();
}

void UIPopupOption::OnBtnLogout() {
    Dialogs::ConfirmKey("OPTION_POPUP_LOGOUT", LogOut);
}

void UIPopupOption::OnQABtn() {
    Phone::OpenURL(PageAddress("SUPPORT_PAGE_URL") + SupportQuery());
}

void UIPopupOption::OnTermBtn() {
    Phone::OpenURL(PageAddress("TERMS_PAGE_URL"));
}

}  // namespace seoga
