/*
 * Describes the machine from the kernel's names, a system file, SDL and the data folder, and hands
 * requests to the desktop through SDL. The screen saver and clipboard functions do nothing unless
 * SDL's video part is initialised. OpenInBrowser passes on only what IsWebOrStoreAddress accepts.
 */
#include "platform/Device.h"

#include <algorithm>
#include <fstream>

#include <SDL.h>
#include <sys/utsname.h>

#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/internal/Handle.h"

namespace seoga::Device {
namespace {

constexpr std::string_view kOpenableSchemes[] = {"http://", "https://", "market://"};

utsname Kernel() {
    utsname names{};
    uname(&names);
    return names;
}

bool HasWindowSystem() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string OperatingSystem() {
    const utsname kernel = Kernel();
    const std::string_view release = kernel.release;
    // Keeps the major and minor numbers: in "6.1.0-13" the search starts after the first dot and
    // stops at the second, leaving "6.1". Without a dot, npos + 1 wraps to 0 and the leading
    // digits remain.
    const std::size_t afterMinor = release.find_first_not_of("0123456789", release.find('.') + 1);
    return fmt::format("{} {}", std::string_view(kernel.sysname), release.substr(0, afterMinor));
}

std::string Model() {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string name;
    std::getline(file, name);
    // A machine without that file leaves the name empty and is called by its architecture, such as
    // "x86_64".
    return name.empty() ? Kernel().machine : name;
}

std::string UniqueID() {
    constexpr std::size_t kIdBytes = 16;
    const std::filesystem::path file = Platform::DataFolder() / "device-id";
    // A missing, unreadable or empty file leads to a new ID of 32 hex digits.
    std::string id = Files::ReadText(file).value_or("");
    if (id.empty()) {
        id = Crypto::ToHex(Crypto::RandomBytes(kIdBytes));
        Files::WritePrivate(file, AsBytes(id));
    }
    return id;
}

std::string Language() {
    const Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // The locale "C" names no language, so it falls back to English like an empty list.
    const bool isNamed = locales && locales->language && std::string_view(locales->language) != "C";
    return isNamed ? locales->language : "en";
}

void LowerThreadPriority() {
    // On the virtual clock the main thread waits for the others, so giving way would only slow it down.
    if (!Platform::Options().bVirtualClock) SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
}

void KeepScreenAwake(bool a_bAwake) {
    if (!HasWindowSystem()) return;
    if (a_bAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SetClipboard(const std::string& a_strText) {
    if (HasWindowSystem()) SDL_SetClipboardText(a_strText.c_str());
}

bool IsWebOrStoreAddress(std::string_view a_strURL) {
    const auto isScheme = [&](std::string_view a_strScheme) {
        return a_strURL.size() > a_strScheme.size() &&
               SDL_strncasecmp(a_strURL.data(), a_strScheme.data(), a_strScheme.size()) == 0;
    };
    // As unsigned values, the bytes of non-ASCII letters lie above the blank; as negative chars
    // they would count as control characters.
    const auto isControl = [](unsigned char a_byte) { return a_byte < ' '; };
    return std::ranges::any_of(kOpenableSchemes, isScheme) && std::ranges::none_of(a_strURL, isControl);
}

bool OpenInBrowser(const std::string& a_strURL) {
    if (IsWebOrStoreAddress(a_strURL) && SDL_OpenURL(a_strURL.c_str()) == 0) return true;
    Log::Warning("Cannot open {} in the browser", a_strURL);
    return false;
}

}  // namespace seoga::Device
