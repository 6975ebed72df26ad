#pragma once

#include "engine/scene/Component.h"
#include "platform/phone/TwitterPlugin.h"

namespace seoga {

/// Posts to Twitter, logging in first when it must. Main thread only.
class SocialManager : public Component {
public:
    /// Gets "<rc>1</rc>" or "<rc>0</rc>".
    using CallbackFuncResult = std::function<void(const std::string& a_strData)>;

    static inline Current<SocialManager> current;
    static SocialManager& share();
    static SocialManager& Init() { return share(); }

    void InitTwitter() { OnInitTwitter(); }
    /// The picture may be empty. No answer comes when the login is cancelled, or when a later post takes over.
    void TwitterPostStatusUpdate(std::string a_strText, Bytes a_byteImage, CallbackFuncResult a_cb);
    /// After a new login the answer also holds <username>.
    void TwitterLogin(CallbackFuncResult a_cb);
    void TwitterLogout();

    bool DEBUG_MODE = true;

private:
    /// The plug-in, initialised once; null in a port without one.
    TwitterPlugin* OnInitTwitter();
    void Trace(std::string_view a_strLine) const;

    void loginSucceeded(const std::string& a_strUserName);
    void loginFailed(const std::string& a_strError);
    void requestDidFinishEvent(const std::optional<std::string>& a_strResult);
    void requestDidFailEvent(const std::string& a_strError);

    bool m_bInitTwitter = false;
    /// The post that waits for a login.
    std::function<void()> m_paramsLoginTwitter;
    CallbackFuncResult m_cbTwitterLogin;
    CallbackFuncResult m_cbPostStatusUpdate;
};

}  // namespace seoga
