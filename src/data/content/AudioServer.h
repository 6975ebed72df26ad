#pragma once

#include <mutex>

#include "engine/Routine.h"
#include "platform/HttpListener.h"

namespace seoga {

/// The server on 127.0.0.1 from which sounds of the web are played: it answers a posted "name" with the bytes that were
/// registered under it, and anything else with an empty body. Any thread.
class AudioServer {
public:
    /// Takes any free port when that one is in use. Does nothing while the server runs.
    void InitCustomWebServer(int a_nPort);
    /// Empty until it runs.
    std::string LocalUrl() const;

    void AddCustomWebServerSendItem(std::string a_strName, Bytes a_bytes, bool a_bRemoveAfterUse = true);
    /// Registers the file and asks the server for it, which gives its answer; empty on failure. Main thread only.
    Task<Bytes> Relay(std::string a_strName, Bytes a_file);

private:
    struct CustomWebServerSendItem {
        std::string strName;
        Bytes bytes;
        bool bRemoveAfterUse = true;
    };

    HttpListener::Reply OnCustomWebServerListener(const HttpListener::Request& a_request);
    /// None when nothing is registered under the name.
    std::optional<Bytes> Take(std::string_view a_strName);

    mutable std::mutex m_mutex;
    std::vector<CustomWebServerSendItem> m_ltCustomWebServerSendItems;
    bool m_bRelaying = false;
    /// Last, so that its threads have ended before anything they use.
    std::unique_ptr<HttpListener> m_listener;
};

}  // namespace seoga
