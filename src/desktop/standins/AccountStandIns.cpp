/*
 * Plays Google sign-in and Twitter login with panels on the stage, and keeps who is logged in in
 * Preferences. Both logins are refused unless StandInsMayGrant agrees, and a refusal reaches the
 * caller as a failure. Sign-in outcomes go out through RaiseOffThread, whereas Twitter events are
 * called directly, from Init or from a panel's answer. On the Twitter side Init has to come first,
 * since it stores the events that the later calls raise.
 */
#include "desktop/standins/AccountStandIns.h"

#include "desktop/standins/StandInRules.h"
#include "desktop/standins/StandInStage.h"
#include "platform/Http.h"
#include "platform/Preferences.h"

namespace seoga {
namespace {

using Choice = StandInPanel::Choice;

constexpr std::string_view kGoogleAccountKey = "STAND_IN_GOOGLE_ACCOUNT";
constexpr std::string_view kTwitterLoginKey = "STAND_IN_TWITTER_LOGIN";
constexpr const char* kScreenName = "seoga_reader";
constexpr const char* kUnavailable = "the stand-in works only with a server on this machine";

constexpr int kStatusUnavailable = 1;
constexpr int kStatusSignInRequired = 2;

// The outcome is moved into the bound call, so it lives on until the other thread runs it.
void Finish(const SignInPlugin::Completion& a_cb, SignInPlugin::Outcome a_outcome) {
    RaiseOffThread(std::bind_front(a_cb, std::move(a_outcome)));
}

}  // namespace

void SignInStandIn::SignIn(const Configuration&, Completion a_cb) {
    if (!StandInsMayGrant())
        return StandInStage::current->ShowUnavailable([a_cb] {
            Finish(a_cb, Failure{kStatusUnavailable, kUnavailable});
        });

    StandInStage::current->Ask("SignIn", [a_cb](Choice a_choice) {
        if (a_choice == Choice::Cancel) return Finish(a_cb, Canceled());
        const GoogleSignInUser& account = a_choice == Choice::Accept ? kFirstAccount : kOtherAccount;
        // Only the e-mail is stored. SignInSilently matches it against the two accounts, so after
        // Other it returns kOtherAccount without a panel.
        Preferences::SetString(kGoogleAccountKey, account.Email);
        Finish(a_cb, account);
    });
}

void SignInStandIn::SignInSilently(const Configuration&, Completion a_cb) {
    if (!StandInsMayGrant()) return Finish(a_cb, Failure{kStatusUnavailable, kUnavailable});
    for (const GoogleSignInUser& account : {kFirstAccount, kOtherAccount})
        if (account.Email == Preferences::GetString(kGoogleAccountKey)) return Finish(a_cb, account);
    Finish(a_cb, Failure{kStatusSignInRequired, "nobody is signed in"});
}

void SignInStandIn::SignOut() {
    Preferences::Remove(kGoogleAccountKey);
}

void TwitterStandIn::Init(const std::string&, const std::string&, const std::string&, Events a_events) {
    m_events = std::move(a_events);
    m_events.onInitialized();
}

// A stored login does not count while granting is not allowed, so one made against a local server
// is hidden when the app talks to another.
bool TwitterStandIn::IsLoggedIn() const {
    return StandInsMayGrant() && Preferences::Has(kTwitterLoginKey);
}

void TwitterStandIn::ShowLoginDialog() {
    if (!StandInsMayGrant())
        return StandInStage::current->ShowUnavailable([this] { m_events.onLoginFailed(kUnavailable); });

    StandInStage::current->Ask("TwitterLogin", [this](Choice a_choice) {
        if (a_choice != Choice::Accept) return m_events.onLoginFailed("cancelled");
        Preferences::SetString(kTwitterLoginKey, kScreenName);
        m_events.onLoginSucceeded(kScreenName);
    });
}

void TwitterStandIn::Logout() {
    Preferences::Remove(kTwitterLoginKey);
}

void TwitterStandIn::PostStatusUpdate(const std::string& a_strText, ByteView a_picture) {
    // The picture is copied because the view's bytes may be gone by the time the person answers.
    // The network is checked at the answer, not at the opening.
    const auto onAnswer = [this, post = Post{a_strText, Bytes(a_picture.begin(), a_picture.end())}](Choice a_choice) {
        if (a_choice != Choice::Accept) return m_events.onRequestFailed("cancelled");
        if (!Network::IsReachable()) return m_events.onRequestFailed("no network");
        ltPosts.push_back(post);
        m_events.onRequestFinished(post.strText);
    };
    StandInStage::current->Ask("TwitterPost", onAnswer).SetDetail(a_strText);
}

}  // namespace seoga
