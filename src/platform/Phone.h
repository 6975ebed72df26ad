#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/internal/Service.h"

namespace seoga {

/// The system's browser and store, and the vibration motor.
class SystemServices {
public:
    virtual ~SystemServices() = default;
    virtual void OpenURL(const std::string& a_strURL) = 0;
    virtual void Vibrate() = 0;
};

/// The phone's services, as the port installed them for this run. Main thread only; needs the Platform.
namespace Phone {

/// Makes the object this run's service of that interface: `Phone::Install<SystemServices>(standIn)`.
/// Null takes it away, and so does the Platform's end.
template <class Interface>
void Install(std::type_identity_t<std::shared_ptr<Interface>> a_pService) {
    Service<std::shared_ptr<Interface>>() = std::move(a_pService);
}

/// Null when the port installed none.
template <class Interface>
Interface* Find() {
    return Service<std::shared_ptr<Interface>>().get();
}

/// Opens a web or store address; anything else is refused with a log line.
/// Without SystemServices, these two only log.
void OpenURL(const std::string& a_strURL);
void Vibrate();

}  // namespace Phone
}  // namespace seoga
