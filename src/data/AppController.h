#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace seoga {

/// What the data layer needs of the app's controller. Requests run as routines on it; without one, none is sent.
class AppController : public Component {
public:
    static inline Current<AppController> current;

    /// The user record has been replaced from an answer.
    virtual void UpdateUserInfo() = 0;
    /// For the Android layer: this user has logged in.
    virtual void CallUserLogin(const std::string& a_strUserNo) = 0;

protected:
    void OnAttach() final { current.Set(this); }
};

}  // namespace seoga
