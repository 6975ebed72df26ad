#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bytes.h"

namespace seoga {

struct FormField {
    std::string strName;
    /// The text, or the bytes of a file.
    std::string strValue;
    /// Set for a file, which makes the whole form multipart.
    std::optional<std::string> strFileName;
    std::string strContentType;
};

struct HttpResponse {
    /// 0 when no answer came.
    int nStatus = 0;
    /// Empty after a transport failure and after a GET that failed. A POST keeps the body of an error status.
    Bytes body;
    /// Empty on success; set for a transport failure, an abort and an error status.
    std::string strError;

    bool Succeeded() const { return strError.empty(); }
};

/// One request over http or https, running on the Platform's network thread and counted as an Activity.
/// It fails while the network is unreachable. Dropping it aborts it. Any thread.
class HttpTransfer {
public:
    /// Gives up when the transfer stalls.
    static HttpTransfer Get(std::string a_strURL);
    /// Sends the fields in order. Has no time-out.
    static HttpTransfer Post(std::string a_strURL, std::vector<FormField> a_ltFields);
    /// The same to a listener of the app's own, which stays within reach when the network is lost.
    static HttpTransfer PostOnDevice(std::string a_strURL, std::vector<FormField> a_ltFields);

    HttpTransfer(HttpTransfer&&) noexcept;
    HttpTransfer& operator=(HttpTransfer&&) noexcept;
    ~HttpTransfer();

    bool IsDone() const;
    /// The share of the answer received, from 0 to 1.
    float Progress() const;
    /// Blocks until the transfer is done, which is for workers only. On the main thread, ask IsDone first.
    HttpResponse& Wait();
    void Abort();

    struct State;

private:
    explicit HttpTransfer(std::shared_ptr<State> a_pState);
    std::shared_ptr<State> m_pState;
};

namespace Network {

bool IsReachable();
/// Switches the simulated loss of the network.
void SetOffline(bool a_bOffline);
/// Fails every running transfer and every later one of this run, so that workers waiting for one can be joined.
void Shutdown();

/// Percent-encodes all but the unreserved characters.
std::string Escape(std::string_view a_strText);
/// Undoes percent-encoding, and reads "+" as a space.
std::string UnescapeForm(std::string_view a_strText);
/// Whether the address names this machine.
bool IsLoopback(std::string_view a_strURL);

}  // namespace Network
}  // namespace seoga
