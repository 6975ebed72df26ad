/*
 * Logs each request to open an address or vibrate, then hands it to the SystemServices installed
 * for this run; an address that Device turns down ends at a warning.
 */
#include "platform/Phone.h"

#include "platform/Device.h"
#include "platform/Log.h"

namespace seoga::Phone {

void OpenURL(const std::string& a_strURL) {
    if (!Device::IsWebOrStoreAddress(a_strURL))
        return Log::Warning("Refused to open \"{}\": not a web or store address", a_strURL);
    Log::Info("Opening {}", a_strURL);
    if (SystemServices* system = Find<SystemServices>()) system->OpenURL(a_strURL);
}

void Vibrate() {
    Log::Info("Vibrating");
    if (SystemServices* system = Find<SystemServices>()) system->Vibrate();
}

}  // namespace seoga::Phone
