/*
 * Answers requests from a script, served files or a handler, and records them for the test. The
 * listener calls OnRequest while the test thread changes the replies, so one mutex guards all the
 * shared state. One condition variable tells both of new requests and of the end of a hold, hence
 * notify_all.
 */
#include "support/RecordingListener.h"

#include <algorithm>
#include <stdexcept>

namespace seoga {
namespace {

constexpr std::chrono::seconds kPatience{30};

}  // namespace

RecordingListener::RecordingListener(HttpListener::Handler a_handler)
    : m_handler(std::move(a_handler)),
      m_pListener(HttpListener::Start(0, [this](const Request& a_request) { return OnRequest(a_request); })) {
    if (!m_pListener) throw std::runtime_error("no port is free");
}

RecordingListener::~RecordingListener() {
    // A request that is still held waits on m_changed, so it is let go before the members are
    // destroyed.
    Release();
}

std::string RecordingListener::Address(std::string_view a_strPath) const {
    return m_pListener->Address().append(a_strPath);
}

void RecordingListener::Enqueue(Reply a_reply) {
    const std::scoped_lock lock(m_mutex);
    m_script.push_back(std::move(a_reply));
}

void RecordingListener::Serve(std::string a_strPath, std::string_view a_strBody) {
    const std::scoped_lock lock(m_mutex);
    m_files[std::move(a_strPath)] = a_strBody;
}

void RecordingListener::SetHandler(HttpListener::Handler a_handler) {
    const std::scoped_lock lock(m_mutex);
    m_handler = std::move(a_handler);
}

void RecordingListener::Hold() {
    const std::scoped_lock lock(m_mutex);
    m_bHeld = true;
}

void RecordingListener::Release() {
    const std::scoped_lock lock(m_mutex);
    m_bHeld = false;
    m_changed.notify_all();
}

std::vector<RecordingListener::Request> RecordingListener::Requests() const {
    // A count of 0 is met at once, so this does not wait.
    return WaitForRequests(0);
}

std::vector<RecordingListener::Request> RecordingListener::WaitForRequests(std::size_t a_nCount) const {
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, kPatience, [&] { return m_ltRequests.size() >= a_nCount; }))
        throw std::runtime_error("the expected requests did not come");
    return m_ltRequests;
}

RecordingListener::Reply RecordingListener::OnRequest(const Request& a_request) {
    std::unique_lock lock(m_mutex);
    // Recorded and announced before the hold, so a test can wait for a request that has no answer
    // yet. The reply is chosen after the hold, so one scripted meanwhile is used.
    m_ltRequests.push_back(a_request);
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_bHeld; });

    if (!m_script.empty()) {
        Reply reply = std::move(m_script.front());
        m_script.pop_front();
        return reply;
    }
    if (const auto file = m_files.find(a_request.strPath); file != m_files.end()) return {.strBody = file->second};
    // The handler is copied and called without the lock, so it may itself call this object, and
    // SetHandler may replace it meanwhile.
    const HttpListener::Handler handler = m_handler;
    lock.unlock();
    return handler ? handler(a_request) : Reply{.nStatus = 404};
}

std::optional<std::string> FieldOf(const HttpListener::Request& a_request, std::string_view a_strName) {
    const auto field = std::ranges::find(a_request.ltFields, a_strName, &FormField::strName);
    return field == a_request.ltFields.end() ? std::nullopt : std::optional(field->strValue);
}

}  // namespace seoga
