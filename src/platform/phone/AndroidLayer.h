#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace seoga {

/// The platform code that runs beside the app. It answers with named messages to the node "NativeManager", on the
/// main thread.
class AndroidLayer {
public:
    static constexpr std::string_view kClassName = "com.common.appdata.AppDataManager";

    virtual ~AndroidLayer() = default;
    /// Calls a static method of that class, with one text or without an argument.
    virtual void CallStatic(const std::string& a_strMethod, const std::optional<std::string>& a_strArgument) = 0;
};

/// The phone's runtime permissions. A port without this service needs none.
class Permissions {
public:
    virtual ~Permissions() = default;
    virtual bool IsGranted(const std::string& a_strPermission) const = 0;
    /// Returns at once; the app may lose the focus until the person has answered.
    virtual void Request(const std::string& a_strPermission) = 0;
};

}  // namespace seoga
