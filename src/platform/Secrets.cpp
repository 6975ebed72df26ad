#include <chrono>
#include <future>
#include <map>

#include <libsecret/secret.h>

#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/internal/Handle.h"
#include "platform/internal/Service.h"

namespace seoga::Secrets {
namespace {

constexpr std::chrono::seconds kKeyringPatience{2};

const SecretSchema kSchema = {
    "app.seoga.Secret",
    SECRET_SCHEMA_NONE,
    {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

using Keyring = Handle<SecretService, g_object_unref>;

/// Asked first, because without one the library would try to start a bus of its own.
bool HasSessionBus() {
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") ||
           (runtimeFolder && Files::Exists(std::filesystem::path(runtimeFolder) / "bus"));
}

/// Null when there is none, or when it does not answer soon.
Keyring ConnectToKeyring() {
    if (!Platform::Options().bUseKeyring || !HasSessionBus()) return nullptr;
    const Handle<GCancellable, g_object_unref> cancel(g_cancellable_new());
    std::future<Keyring> connecting = std::async(std::launch::async, [&] {
        return Keyring(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancel.get(), nullptr));
    });
    if (connecting.wait_for(kKeyringPatience) == std::future_status::timeout) g_cancellable_cancel(cancel.get());
    return connecting.get();
}

/// A secret has a file only while the keyring lacks its latest value, so the file holds where there are both.
class Store {
public:
    std::string Get(const std::string& a_strKey) {
        const std::scoped_lock lock(m_mutex);
        return Entry(a_strKey).strValue;
    }

    void Set(const std::string& a_strKey, const std::string& a_strValue) {
        const std::scoped_lock lock(m_mutex);
        Secret& secret = Entry(a_strKey);
        if (secret.bSaved && secret.strValue == a_strValue) return;
        secret = {a_strValue, Save(a_strKey, a_strValue)};
    }

private:
    struct Secret {
        std::string strValue;
        bool bSaved = true;
    };

    Secret& Entry(const std::string& a_strKey) {
        const auto [entry, added] = m_secrets.try_emplace(a_strKey);
        if (added) entry->second.strValue = Load(a_strKey);
        return entry->second;
    }

    std::string Load(const std::string& a_strKey) const {
        if (std::optional<std::string> text = Files::ReadText(FileOf(a_strKey))) return *text;
        if (!m_pKeyring) return "";
        const Handle<gchar, secret_password_free> value(secret_password_lookup_sync(
            &kSchema, nullptr, nullptr, "folder", m_strFolder.c_str(), "key", a_strKey.c_str(), nullptr));
        return value ? value.get() : "";
    }

    bool Save(const std::string& a_strKey, const std::string& a_strValue) const {
        if (m_pKeyring && SaveToKeyring(a_strKey, a_strValue)) return Files::Remove(FileOf(a_strKey));
        // An empty file hides what a keyring that is out of reach may still hold.
        return Files::WritePrivate(FileOf(a_strKey), AsBytes(a_strValue));
    }

    bool SaveToKeyring(const std::string& a_strKey, const std::string& a_strValue) const {
        GError* failure = nullptr;
        const char* folder = m_strFolder.c_str();
        const char* key = a_strKey.c_str();
        const bool changed =
            a_strValue.empty()
                ? secret_password_clear_sync(&kSchema, nullptr, &failure, "folder", folder, "key", key, nullptr)
                : secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Seoga", a_strValue.c_str(), nullptr,
                                             &failure, "folder", folder, "key", key, nullptr);
        const Handle<GError, g_error_free> error(failure);
        if (error) Log::Warning("The keyring refused a secret: {}", error->message);
        return changed;
    }

    static std::filesystem::path FileOf(const std::string& a_strKey) {
        return Platform::DataFolder() / "secrets" / Crypto::ToHex(AsBytes(a_strKey));
    }

    // The empty step gives one spelling to a folder that was named with or without a closing slash.
    const std::string m_strFolder = Platform::DataFolder() / "";
    const Keyring m_pKeyring = ConnectToKeyring();
    std::mutex m_mutex;
    std::map<std::string, Secret> m_secrets;
};

}  // namespace

std::string Get(std::string_view a_strKey) {
    return Service<Store>().Get(std::string(a_strKey));
}

void Set(std::string_view a_strKey, std::string_view a_strValue) {
    Service<Store>().Set(std::string(a_strKey), std::string(a_strValue));
}

}  // namespace seoga::Secrets
