/*
 * Runs posts, logins and logouts through the Twitter plug-in and turns its events into short
 * result texts. The entry points get the plug-in from OnInitTwitter, which registers the event
 * handlers on first use. A post made while logged out is stored with its arguments and the login
 * dialog opens; loginSucceeded then runs the same post again, now down the logged-in path. One
 * login answer, one waiting post and one post answer can be held at a time.
 */
#include "app/SocialManager.h"

#include "core/HString.h"
#include "data/DataManager.h"
#include "data/settings/Config.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"
#include "platform/Phone.h"
#include "ui/Notify.h"

namespace seoga {
namespace {

constexpr const char* kSucceeded = "<rc>1</rc>";
constexpr const char* kFailed = "<rc>0</rc>";
constexpr const char* kCallbackScheme = "twitterplugin";

}  // namespace

SocialManager& SocialManager::share() {
    return current ? *current : *Scene::CreateNode("SocialManager")->AddComponent<SocialManager>();
}

TwitterPlugin* SocialManager::OnInitTwitter() {
    TwitterPlugin* const twitter = Phone::Find<TwitterPlugin>();
    // The flag is set only when a plug-in was found, since the left test ends the expression
    // first. A call that finds none leaves initialisation open for a later one.
    if (!twitter || std::exchange(m_bInitTwitter, true)) return twitter;

    const auto onSheetCompleted = [this](bool a_bSucceeded) {
        Trace(fmt::format("tweetSheetCompletedEvent didSucceed: {}", a_bSucceeded ? "True" : "False"));
    };
    twitter->Init(Config::GetString("TWITTER_CONSUMER_KEY"), Config::GetString("TWITTER_CONSUMER_SECRET"),
                  kCallbackScheme,
                  {.onInitialized = Guard(this, [this] { Trace("twitterInitializedEvent"); }),
                   .onLoginSucceeded = Guard(this, &SocialManager::loginSucceeded),
                   .onLoginFailed = Guard(this, &SocialManager::loginFailed),
                   .onRequestFinished = Guard(this, &SocialManager::requestDidFinishEvent),
                   .onRequestFailed = Guard(this, &SocialManager::requestDidFailEvent),
                   .onTweetSheetCompleted = Guard(this, onSheetCompleted)});
    return twitter;
}

void SocialManager::TwitterPostStatusUpdate(std::string a_strText, Bytes a_byteImage, CallbackFuncResult a_cb) {
    TwitterPlugin* const twitter = OnInitTwitter();
    if (!twitter) return Notify(a_cb, kFailed);

    if (twitter->IsLoggedIn()) {
        m_cbPostStatusUpdate = std::move(a_cb);
        return twitter->PostStatusUpdate(a_strText, a_byteImage);
    }
    // The callback travels inside the stored post and reaches m_cbPostStatusUpdate only when the
    // post really goes out.
    m_paramsLoginTwitter = std::bind_front(&SocialManager::TwitterPostStatusUpdate, this, std::move(a_strText),
                                           std::move(a_byteImage), std::move(a_cb));
    twitter->ShowLoginDialog();
}

void SocialManager::TwitterLogin(CallbackFuncResult a_cb) {
    TwitterPlugin* const twitter = OnInitTwitter();
    // Neither case opens a dialog or touches a callback stored earlier.
    if (!twitter || twitter->IsLoggedIn()) return Notify(a_cb, twitter ? kSucceeded : kFailed);

    // A post whose login was cancelled must not go out on the strength of this one.
    m_paramsLoginTwitter = nullptr;
    m_cbTwitterLogin = std::move(a_cb);
    twitter->ShowLoginDialog();
}

void SocialManager::TwitterLogout() {
    if (TwitterPlugin* twitter = OnInitTwitter()) twitter->Logout();
}

void SocialManager::loginSucceeded(const std::string& a_strUserName) {
    // For the user "ann" the answer is <rc>1</rc><username>ann</username>.
    Notify(std::exchange(m_cbTwitterLogin, nullptr), kSucceeded + HString::ToXmlString("username", a_strUserName));
    // Emptied before it runs, because the post stores itself here again if the plug-in still
    // reports no login.
    Notify(std::exchange(m_paramsLoginTwitter, nullptr));
    Trace("Successfully logged in to Twitter: " + a_strUserName);
}

void SocialManager::loginFailed(const std::string& a_strError) {
    // A waiting post stays stored and gets no answer here. TwitterLogin drops it, and a further
    // post that needs a login replaces it.
    Notify(std::exchange(m_cbTwitterLogin, nullptr), kFailed);
    Trace("Twitter login failed: " + a_strError);
}

void SocialManager::requestDidFinishEvent(const std::optional<std::string>& a_strResult) {
    // An event without a result is not taken as the end of the post, so the callback stays stored
    // for a later event.
    if (!a_strResult) return;
    Trace("requestDidFinishEvent");
    Trace(*a_strResult);
    DataManager::ReportStatistics("TWITTER_POST_TOTAL", 1);
    Notify(std::exchange(m_cbPostStatusUpdate, nullptr), kSucceeded);
}

void SocialManager::requestDidFailEvent(const std::string& a_strError) {
    Trace("requestDidFailEvent: " + a_strError);
    Notify(std::exchange(m_cbPostStatusUpdate, nullptr), kFailed);
}

void SocialManager::Trace(std::string_view a_strLine) const {
    if (DEBUG_MODE) Log::Write(Log::Level::Info, a_strLine);
}

}  // namespace seoga
