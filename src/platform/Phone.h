#pragma once

#include <string>

namespace seoga {

/// The system's browser and store, and the vibration motor.
class SystemServices {
public:
    virtual ~SystemServices() = default;
    virtual void OpenURL(const std::string& a_strURL) = 0;
    virtual void Vibrate() = 0;
};

/// The phone's services, as the port installed them for this run. Main thread only.
namespace Phone {

/// Opens a web or store address; anything else is refused with a log line.
void OpenURL(const std::string& a_strURL);
void Vibrate();

}  // namespace Phone
}  // namespace seoga
