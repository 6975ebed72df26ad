/*
 * Claims gold from the server for events and for watched video ads, and keeps the daily counts on
 * the device that refuse a claim before it is sent. An event claim goes from EventReward to the
 * server and back to its own callback. A video goes from CallMovieAd through OnMovieAdsResult,
 * which moves to the main thread, to HandleMovieAdsResult, which asks the server for the gold, and
 * ends in OnMovieAdResult. Both paths raise m_nKeyedClaims just before sending and lower it first
 * thing in the answer, so the two steps must stay paired. The stored counts change only after the
 * server has reported success.
 */
#include "app/AdManager.h"
#include "app/AppManager.h"
#include "app/AppScreens.h"
#include "app/Dialogs.h"
#include "app/NativeManager.h"
#include "core/HProcManager.h"
#include "core/HUtil.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/TagText.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "data/sound/SoundManager.h"
#include "platform/Phone.h"
#include "ui/Notify.h"

namespace seoga {
namespace {

/// Of showing a video, beside ResultCode::Ad.
constexpr int kRewardedAfterClick = 2;
constexpr int kNoVideo = -1;

std::string WithAmount(std::string_view a_strKey, int a_nAmount) {
    return Dialogs::Text(a_strKey, {{"[AMOUNT]", HString::ToItoa(a_nAmount)}});
}

void ShowGoldReceived(std::string_view a_strKey, int a_nGold) {
    SoundManager::current->PlayRecvGoldEffect();
    Dialogs::Alert(WithAmount(a_strKey, a_nGold));
}

void ShowMovieAdLimit() {
    Dialogs::Alert(WithAmount("MOVIE_AD_LIMIT_MESSAGE", GetAppData().appValue.nMovieAdMaxCountPerDay));
}

// The answer is read only for kLimitReached, where its "et" tag tells a daily limit from a total
// one. EventReward builds the same tag for a refusal of its own, so both kinds of refusal get the
// same text.
std::string_view EventRefusalKey(int a_nRcode, std::string_view a_strAnswer) {
    switch (a_nRcode) {
        case ResultCode::Reward::kWrongLoginKey: return "LOGIN_KEY_FAIL_MESSAGE";
        case ResultCode::Reward::kLimitReached:
            return TagText::Int(a_strAnswer, "et") == kDailyLimit ? "EVENT_DAILY_LIMIT_MESSAGE" : "EVENT_LIMIT_MESSAGE";
        case ResultCode::Reward::kNotActive: return "EVENT_NOT_ACTIVE_MESSAGE";
        default: return "EVENT_FAILED_MESSAGE";
    }
}

// Success does not imply gold: an answer whose "ag" is 50 plays the sound and names 50, while one
// with 0 shows the text for no reward.
void ShowEventResult(int a_nRcode, std::string_view a_strAnswer) {
    if (a_nRcode != ResultCode::kSuccess) return Dialogs::AlertKey(EventRefusalKey(a_nRcode, a_strAnswer));
    const int gold = TagText::Int(a_strAnswer, "ag");
    gold > 0 ? ShowGoldReceived("EVENT_REWARD_MESSAGE", gold) : Dialogs::AlertKey("EVENT_NO_REWARD_MESSAGE");
}

std::string_view MovieAdFailureKey(int a_nRcode) {
    if (a_nRcode == kNoVideo) return "MOVIE_AD_FAILED_1_MESSAGE";
    return a_nRcode == ResultCode::Ad::kNoReward ? "MOVIE_AD_NO_REWARD_MESSAGE" : "MOVIE_AD_FAILED_MESSAGE";
}

}  // namespace

void AppManager::EventReward(int a_nEventNo, CallbackFuncResponse a_cb, bool a_bShowResultPopup) {
    // Being offline is handled apart from the other refusals, because ShowEventResult has no case
    // for kOffline and would show the general failure text.
    if (!HUtil::IsConnectedInternet()) {
        if (a_bShowResultPopup) Dialogs::AlertKey("CHECK_INTERNET");
        return Notify(a_cb, ResultCode::Reward::kOffline, "");
    }
    // Captures by reference, which holds only because it is called before EventReward returns.
    // onResult runs later and therefore copies what it needs.
    const auto refuse = [&](int a_nRcode, const std::string& a_strData) {
        if (a_bShowResultPopup) ShowEventResult(a_nRcode, a_strData);
        Notify(a_cb, a_nRcode, a_strData);
    };

    const auto event = ResManager::shared().GetAppEventItem(a_nEventNo);
    if (!event) return refuse(ResultCode::Reward::kNotActive, "");

    // A daily key holds the day the claim is sent on, the day that the server counts it for. An answer that comes
    // after midnight then counts for the day before, and does not hold back the new day's claim.
    const std::string countKey = PrefKey::EventRewardCount(GetAppData().user.nUserNo, event->nLimitType, a_nEventNo);
    // With a limit of 3 and a stored count of 3 the claim ends here and no request goes out. The
    // data is put together in the tags that ShowEventResult and the callback would read from a
    // server answer.
    if (DataManager::GetInt(countKey) >= event->nLimitCount)
        return refuse(ResultCode::Reward::kLimitReached,
                      HString::ToXmlString("et", event->nLimitType) + HString::ToXmlString("elc", event->nLimitCount));

    const auto onResult = [=, this](int a_nRcode, const std::string& a_strData) {
        --m_nKeyedClaims;
        Dialogs::HideLoading();
        const bool rewarded = a_nRcode == ResultCode::kSuccess;
        // The count is read again now and not carried over from the check above, so that two
        // claims of the same event that overlap add 2 and not 1.
        if (rewarded) DataManager::SetInt(countKey, DataManager::GetInt(countKey) + 1);
        if (a_bShowResultPopup) ShowEventResult(a_nRcode, a_strData);
        // The user's data is fetched again only when gold was granted; a success without gold
        // leaves the balance alone.
        if (rewarded && TagText::Int(a_strData, "ag") > 0) UpdateUserInfo();
        Notify(a_cb, a_nRcode, a_strData);
    };
    Dialogs::ShowLoading();
    ++m_nKeyedClaims;
    GetAppData().server.EventReward(a_nEventNo, Guard(this, onResult));
}

void AppManager::ProcLink(const std::string& a_strLinkParam) {
    if (HString::Find(a_strLinkParam, "http://") >= 0) Phone::OpenURL(a_strLinkParam);
}

// The count rolls over on reading: when the stored date is not today, the date is set to today and
// the count to 0 before it is returned. A call can therefore write preferences.
int AppManager::GetMovieAdCountToday() {
    if (const std::string today = TodayKey(); DataManager::GetString(PrefKey::kLastMovieAdDate) != today) {
        DataManager::SetString(PrefKey::kLastMovieAdDate, today);
        DataManager::SetInt(PrefKey::kMovieAdTodayCount, 0);
    }
    return DataManager::GetInt(PrefKey::kMovieAdTodayCount);
}

bool AppManager::IsMovieAdLimitReached() {
    return GetMovieAdCountToday() >= GetAppData().appValue.nMovieAdMaxCountPerDay;
}

void AppManager::CallMovieAd(bool a_bRewardedVideo, bool a_bShowLoadingPopup) {
    if (!Dialogs::RequireInternet()) return;
    if (a_bRewardedVideo) {
        if (IsMovieAdLimitReached()) return ShowMovieAdLimit();
        // The count and the date are fixed when the video starts, and OnMovieAdResult stores them
        // together. A video started before midnight with a count of 2 stores 3 under the old date,
        // so the next reading finds another day and starts from 0.
        m_nMovieAdTodayCountCur = GetMovieAdCountToday();
        m_strMovieAdTodayDate = TodayKey();
    }

    // When no video could be started there is no result to wait for, so neither the loading dialog
    // nor the toast may appear.
    if (!AdManager::current->ShowMovieAd(Guard(this, &AppManager::OnMovieAdsResult))) return;
    if (a_bShowLoadingPopup) Dialogs::ShowLoading();
    if (DataManager::shared().bIsAndroid) NativeManager::CallToast(Language::GetString("MOVIE_AD_READY_MESSAGE"));
}

void AppManager::OnMovieAdsResult(int a_nRcode) {
    // Lets one result through until HandleMovieAdsResult clears the flag. A second result that
    // comes before then is dropped, so it cannot lead to a second claim.
    if (m_bProcAdsResult.exchange(true)) return;
    HProcManager::RunNextFrameOnMainThread([a_nRcode] {
        // The manager is looked up again in the next frame, since it may be gone by then.
        if (current) current->HandleMovieAdsResult(a_nRcode);
    });
}

void AppManager::HandleMovieAdsResult(int a_nRcode) {
    m_bProcAdsResult = false;
    Dialogs::HideLoading();
    // Both results earn the reward, and the server is told whether it was the one after a click.
    // Negative results show a failure text; anything else just closes the loading dialog.
    if (a_nRcode == ResultCode::kSuccess || a_nRcode == kRewardedAfterClick) {
        Dialogs::ShowLoading();
        ++m_nKeyedClaims;
        GetAppData().server.MovieAdReward(a_nRcode == kRewardedAfterClick, Guard(this, &AppManager::OnMovieAdResult));
    } else if (a_nRcode < 0) {
        const std::string notice = Language::GetString(MovieAdFailureKey(a_nRcode));
        DataManager::shared().bIsAndroid ? NativeManager::CallToast(notice) : Dialogs::Alert(notice);
    }
}

void AppManager::OnMovieAdResult(int a_nRcode, const std::string& a_strData) {
    --m_nKeyedClaims;
    Dialogs::HideLoading();
    if (a_nRcode == ResultCode::Reward::kLimitReached) return ShowMovieAdLimit();
    if (a_nRcode == ResultCode::Reward::kWrongLoginKey) return Dialogs::AlertKey("LOGIN_KEY_FAIL_MESSAGE");
    if (a_nRcode != ResultCode::kSuccess) return Dialogs::AlertKey("MOVIE_AD_FAILED_MESSAGE");

    // Stored before the dialog and the refresh, so that a limit check made after them already
    // counts this video.
    DataManager::SetInt(PrefKey::kMovieAdTodayCount, ++m_nMovieAdTodayCountCur);
    DataManager::SetString(PrefKey::kLastMovieAdDate, m_strMovieAdTodayDate);
    ShowGoldReceived("MOVIE_AD_REWARD_MESSAGE", TagText::Int(a_strData, "ag"));
    UpdateUserInfo();
    if (AppScreens* screens = AppScreens::Find()) screens->UpdateBuyGoldView();
}

}  // namespace seoga
