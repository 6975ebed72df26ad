#pragma once

#include <functional>

#include "engine/Routine.h"
#include "platform/Http.h"

namespace seoga {

/// One form POST: URL-encoded, or multipart once it holds a file. Fields go in the order added. Main thread only.
///
///     HURLRequest request(url);
///     request.AddArgument("f", "login");
///     host.StartRoutine(request.RequestPost([](const HttpResponse& a_answer) { Read(AsText(a_answer.body)); }));
class HURLRequest {
public:
    /// The body is empty after a transport failure; an error status keeps what the server sent.
    using CallbackFunc = std::function<void(const HttpResponse&)>;

    explicit HURLRequest(std::string a_strURL = "") : m_strRequestURL(std::move(a_strURL)) {}
    void SetRequestURL(std::string a_strURL) { m_strRequestURL = std::move(a_strURL); }
    /// Only stored: a request has no time-out.
    void SetTimeout(float a_fSeconds) { timeout = a_fSeconds; }

    void AddArgument(std::string_view a_strArgument, std::string_view a_strValue);
    void AddArgument(std::string_view a_strArgument, int a_nValue);
    void AddArgument(std::string_view a_strArgument, std::int64_t a_lValue);
    void AddArgument(std::string_view a_strArgument, double a_dValue);
    /// Sent like any other, but left out of ToArgumentsString.
    void AddSecretArgument(std::string_view a_strArgument, std::string_view a_strValue);
    void AddFile(std::string_view a_strArgument, std::string_view a_strFilename, ByteView a_byteData);

    /// "address?name=value&name=value", unescaped, for the log.
    std::string ToArgumentsString() const;

    /// The routine that sends the form as it is now and calls back in a later frame, whatever the outcome. It does not
    /// need this object. Without an address or a callback it does nothing.
    Routine RequestPost(CallbackFunc a_cbRequestResult);
    /// Null until the routine has started.
    HttpTransfer* www() const { return m_pTransfer && *m_pTransfer ? &**m_pTransfer : nullptr; }
    /// Aborts a transfer that has not finished; no callback follows.
    void OnTimeout();

    float timeout = 10;

private:
    static Routine Send(HURLRequest a_request, CallbackFunc a_cbRequestResult);

    std::string m_strRequestURL;
    std::vector<FormField> m_ltFields;
    std::vector<std::string> m_ltArguments;
    /// Shared with the routine, which fills it.
    std::shared_ptr<std::optional<HttpTransfer>> m_pTransfer;
};

}  // namespace seoga
