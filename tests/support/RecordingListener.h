#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "platform/HttpListener.h"

namespace seoga {

/// A server on a free port of the loopback that keeps every request. It answers with the next scripted reply, else
/// with the file served at the path, else from its handler, else with status 404. Any thread.
class RecordingListener {
public:
    using Request = HttpListener::Request;
    using Reply = HttpListener::Reply;

    explicit RecordingListener(HttpListener::Handler a_handler = nullptr);
    ~RecordingListener();

    /// The address of a path that starts with "/".
    std::string Address(std::string_view a_strPath = "") const;

    /// Scripts the answer to one request; answers are used in the order given.
    void Enqueue(Reply a_reply);
    /// Answers every request for the path with this body.
    void Serve(std::string a_strPath, std::string_view a_strBody);
    void SetHandler(HttpListener::Handler a_handler);

    /// While held, requests are recorded but not answered, as by a stalled server.
    void Hold();
    void Release();

    std::vector<Request> Requests() const;
    /// Blocks until there are at least that many; throws when they do not come.
    std::vector<Request> WaitForRequests(std::size_t a_nCount) const;

private:
    Reply OnRequest(const Request& a_request);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    HttpListener::Handler m_handler;
    std::deque<Reply> m_script;
    std::map<std::string, std::string> m_files;
    std::vector<Request> m_ltRequests;
    bool m_bHeld = false;
    std::unique_ptr<HttpListener> m_pListener;
};

/// The value of the request's first field of that name.
std::optional<std::string> FieldOf(const HttpListener::Request& a_request, std::string_view a_strName);

}  // namespace seoga
