/*
 * Opens the offerwalls and turns the rewards they report into gold. A reported reward enters
 * m_chargeQueue; OnCheckChargeList, run from OnUpdate, claims one at a time from the server, and
 * OnReceiveFreeChargeResult settles it in the queue and tells the user. m_bProcessingCharge keeps
 * a second claim from starting before the first is answered.
 */
#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "app/NativeManager.h"
#include "core/HString.h"
#include "data/DataManager.h"
#include "data/settings/Language.h"
#include "data/sound/SoundManager.h"
#include "engine/Engine.h"
#include "platform/Preferences.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

/// By provider number, from 1.
constexpr void (*kOfferwalls[])() = {NativeManager::CallNAS, NativeManager::CallAdPOPcorn, NativeManager::CallTapjoy,
                                     NativeManager::CallTNK};
/// Known to the settings, but without an offerwall.
constexpr int kReservedProvider = 5;
constexpr float kOpeningSeconds = 1;

}  // namespace

void AppManager::CallFreeCharge(int a_nFreeChargeIndex) {
    const AppValues& settings = GetAppData().appValue;
    // Only a numbered slot brings the "not ready" popup; the result of the main offerwall is
    // ignored.
    if (a_nFreeChargeIndex < 0 || a_nFreeChargeIndex >= std::ssize(settings.nFreeChargeIndex))
        OnCallFreeCharge(settings.nFreeChargeMainIndex);
    else if (!OnCallFreeCharge(settings.nFreeChargeIndex[a_nFreeChargeIndex]))
        HSuperView::shared().PushPopupAlert(Language::GetString("NOT_READY_YET"), nullptr,
                                            Language::GetString("POPUP_OK"));
}

bool AppManager::OnCallFreeCharge(int a_nIndex) {
    // Provider 1 opens the first entry and 4 the last. Number 5 shows the loading dialog but
    // returns false, and 0 or 6 opens nothing.
    const bool hasOfferwall = 1 <= a_nIndex && a_nIndex <= std::ssize(kOfferwalls);
    if (hasOfferwall || a_nIndex == kReservedProvider) {
        m_bFreeChargeLoading = true;
        Dialogs::ShowLoading();
    }
    if (hasOfferwall) kOfferwalls[a_nIndex - 1]();
    StartRoutine(OnLoadingEndAfterDelay(kOpeningSeconds));
    return hasOfferwall;
}

Routine AppManager::OnLoadingEndAfterDelay(float a_fDelay) {
    // The offerwall needs a moment to take the focus; without the delay the wait below could end
    // at once.
    co_await Seconds(a_fDelay);
    co_await Until([] { return Engine::shared().HasFocus(); });
    Dialogs::HideLoading();
}

void AppManager::OnResume() {
    // The flag limits this to a return from an offerwall, so that an ordinary resume does not
    // close the loading dialog of another request. The exchange makes it happen once.
    if (std::exchange(m_bFreeChargeLoading, false)) Dialogs::HideLoading();
}

void AppManager::OnReceiveFreeCash(std::string a_strParam) {
    Dialogs::HideLoading();
    m_chargeQueue.Add(std::move(a_strParam));
}

void AppManager::OnCheckChargeList() {
    AppData& data = GetAppData();
    // Until the login is done, rewards simply stay in the queue.
    if (m_bProcessingCharge || data.user.nUserNo <= 0 || !data.user.bLogin) return;
    const std::optional<std::string> reward = m_chargeQueue.Step();
    if (!reward) return;

    m_bProcessingCharge = true;
    // The answer brings only the gold and its source, so a copy of the reward is bound to the
    // callback for Settle to identify it.
    data.server.ProcFreeCharge(*reward,
                               Guard(this, std::bind_front(&AppManager::OnReceiveFreeChargeResult, this, *reward)));
}

void AppManager::OnReceiveFreeChargeResult(const std::string& a_strReward, int a_nGold, const std::string& a_strFrom) {
    // Cleared whatever the result, or one unpaid claim would block the queue for the rest of the
    // run.
    m_bProcessingCharge = false;
    const bool paid = a_nGold > 0;
    {
        // The reward filed as paid and the mission's count of it: the end of the app at any moment keeps both or
        // neither, and a reward that is not filed is claimed again, which the server answers without paying twice.
        const Preferences::SavedTogether together;
        m_chargeQueue.Settle(a_strReward, paid);
        if (paid) GetAppData().user.PlusMissionCount(MissionNo::MISSION_FREE_CHARGE);
    }
    // An amount of 0 or less has been settled as unpaid above and ends here, without sound or
    // popup.
    if (!paid) return;

    SoundManager::current->PlayRecvGoldEffect();
    Dialogs::Alert(Dialogs::Text("FREECHARGE_RESULT_POPUP_MESSAGE",
                                 {{"[FROM]", a_strFrom}, {"[GOLD_AMOUNT]", HString::ToItoa(a_nGold)}}));
    UpdateUserInfo();
}

}  // namespace seoga
