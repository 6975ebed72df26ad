/*
 * Plays a file back to the app over HTTP on the device. Relay registers the bytes under a name,
 * posts that name to the listener and waits frame by frame; OnCustomWebServerListener reads the
 * name from the request and fetches the bytes with Take. The item list is shared between the
 * threads under the mutex, which Relay itself must not hold, because the methods it calls lock it.
 */
#include "data/content/AudioServer.h"

#include <algorithm>

#include "core/HString.h"
#include "platform/Log.h"

namespace seoga {
namespace {

constexpr int kAnyPort = 0;
constexpr std::string_view kNameField = "name";

}  // namespace

void AudioServer::InitCustomWebServer(int a_nPort) {
    const std::scoped_lock lock(m_mutex);
    // The second pass matters only when the first left no listener; port 0 then lets the system
    // choose, so callers must ask LocalUrl for the real address.
    for (const int port : {a_nPort, kAnyPort})
        if (!m_listener)
            m_listener = HttpListener::Start(port, std::bind_front(&AudioServer::OnCustomWebServerListener, this));
    if (!m_listener) Log::Warning("The audio server cannot listen");
}

std::string AudioServer::LocalUrl() const {
    const std::scoped_lock lock(m_mutex);
    return m_listener ? m_listener->Address() + "/" : "";
}

void AudioServer::AddCustomWebServerSendItem(std::string a_strName, Bytes a_bytes, bool a_bRemoveAfterUse) {
    const std::scoped_lock lock(m_mutex);
    m_ltCustomWebServerSendItems.push_back({std::move(a_strName), std::move(a_bytes), a_bRemoveAfterUse});
}

Task<Bytes> AudioServer::Relay(std::string a_strName, Bytes a_file) {
    // One at a time: two addresses may end in the same name.
    co_await Until([this] { return !m_bRelaying; });
    // Needs no lock: only Relay uses this flag, on the main thread.
    m_bRelaying = true;
    AddCustomWebServerSendItem(a_strName, std::move(a_file));
    HttpTransfer transfer = HttpTransfer::PostOnDevice(LocalUrl(), {{std::string(kNameField), a_strName}});
    do {
        co_await NextFrame();
    } while (!transfer.IsDone());
    // What a failed request left behind must not answer a later one.
    Take(a_strName);
    m_bRelaying = false;

    HttpResponse& response = transfer.Wait();
    co_return response.Succeeded() ? std::move(response.body) : Bytes();
}

HttpListener::Reply AudioServer::OnCustomWebServerListener(const HttpListener::Request& a_request) {
    HttpListener::Reply reply{.strContentType = "audio/mpeg"};
    for (const std::string& field : HString::ParsingString(a_request.strBody, "&")) {
        const std::vector<std::string> parts = HString::ParsingString(field, "=");
        if (parts.size() != 2 || parts[0] != kNameField || parts[1].empty()) continue;
        // Unescaped only after the splitting, so an escaped "&" or "=" inside a name cannot cut it
        // in two.
        if (const std::optional<Bytes> file = Take(Network::UnescapeForm(parts[1]))) {
            reply.strBody = AsText(*file);
            break;
        }
    }
    return reply;
}

std::optional<Bytes> AudioServer::Take(std::string_view a_strName) {
    const std::scoped_lock lock(m_mutex);
    // Of several items with one name, the oldest answers first.
    const auto item = std::ranges::find(m_ltCustomWebServerSendItems, a_strName, &CustomWebServerSendItem::strName);
    if (item == m_ltCustomWebServerSendItems.end()) return std::nullopt;
    if (!item->bRemoveAfterUse || item->bytes.empty()) return item->bytes;

    // Moved out before the erase, which destroys the item.
    Bytes file = std::move(item->bytes);
    m_ltCustomWebServerSendItems.erase(item);
    return file;
}

}  // namespace seoga
