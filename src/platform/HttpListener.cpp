/*
 * Serves HTTP on the loopback address: this code owns the socket, while a module opened late from
 * its own library does the serving. Bind takes the port, and the system queues connections from
 * then on; Listen stores the handler and passes the socket to the module, which calls back through
 * Server::Answer for replies. At the end the module is stopped before the socket is closed.
 */
#include "platform/HttpListener.h"

#include <filesystem>
#include <mutex>
#include <ranges>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/internal/LateLibrary.h"
#include "platform/internal/ListenerModule.h"

namespace seoga {
namespace {

using Request = HttpListener::Request;
using Reply = HttpListener::Reply;

constexpr char kHost[] = "127.0.0.1";
constexpr int kNoSocket = -1;

// Splits before decoding, so that an encoded "&" or "=" stays part of the text. "a=1&&b&c=x=y"
// gives a with "1", b with an empty value and c with "x=y".
std::vector<FormField> ParseEncodedForm(std::string_view a_strBody) {
    std::vector<FormField> fields;
    for (const auto piece : std::views::split(a_strBody, '&')) {
        const std::string_view pair(piece.begin(), piece.end());
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        fields.push_back({Network::UnescapeForm(pair.substr(0, equals)),
                          equals == pair.npos ? "" : Network::UnescapeForm(pair.substr(equals + 1))});
    }
    return fields;
}

/// A socket bound to the port on the loopback address and listening, or none.
int BindLoopback(int a_nPort) {
    // Checked before the cast below, which would turn 65536 into 0 and so into any free port.
    if (a_nPort < 0 || a_nPort > UINT16_MAX) return kNoSocket;
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening < 0) return kNoSocket;
    // Lets a restart take the port that its last run left in TIME_WAIT; unlike SO_REUSEPORT, it does not let a second
    // listener share it.
    const int on = 1;
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(a_nPort));
    inet_pton(AF_INET, kHost, &address.sin_addr);
    // A full backlog would hold the next request of a burst back by a second.
    if (bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, SOMAXCONN) != 0) {
        close(listening);
        return kNoSocket;
    }
    return listening;
}

// Asks the system, since a socket bound to port 0 learns its number only from the bind. Returns 0
// on failure.
int PortOf(int a_nSocket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (getsockname(a_nSocket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    return ntohs(address.sin_port);
}

}  // namespace

LateLibrary& ListenerLibrary() {
    // Beside the program, where the build and an installation put it.
    static const std::string file =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libseoga-listener.so").string();
    // The file name is static too and made first, so the pointer passed here outlives the library
    // object.
    static LateLibrary library(file.c_str(), {"SeogaListenerServe", "SeogaListenerEnd"});
    return library;
}

struct HttpListener::Server {
    Server(int a_nSocket, int a_nPort) : nSocket(a_nSocket), nPort(a_nPort) {}

    ~Server() {
        // Null when Listen was never called. Otherwise the module ends first, while the socket,
        // the handler and the answer that it uses still exist.
        if (pServing) {
            SEOGA_LATE_FUNCTION(ListenerLibrary(), SeogaListenerEnd);
            real(pServing);
        }
        close(nSocket);
    }

    Reply Answer(Request& a_request) const {
        try {
            // Compares the start only, as parameters such as a charset may follow.
            if (a_request.strContentType.starts_with("application/x-www-form-urlencoded"))
                a_request.ltFields = ParseEncodedForm(a_request.strBody);
            return handler(a_request);
        } catch (const std::exception& a_error) {
            Log::Error("The answer to {} failed: {}", a_request.strPath, a_error.what());
            // The exception becomes a reply here instead of passing into the module.
            return {.nStatus = 500};
        }
    }

    const int nSocket;
    const int nPort;
    std::once_flag listening;
    Handler handler;
    /// The module's side; the answer that it calls.
    listener::Answer answer;
    listener::Serving* pServing = nullptr;
};

std::unique_ptr<HttpListener> HttpListener::Start(int a_nPort, Handler a_handler) {
    std::unique_ptr<HttpListener> listener = Bind(a_nPort);
    if (listener) listener->Listen(std::move(a_handler));
    return listener;
}

std::unique_ptr<HttpListener> HttpListener::Bind(int a_nPort) {
    const int listening = BindLoopback(a_nPort);
    if (listening == kNoSocket) return nullptr;
    // The constructor is private and so out of reach of make_unique.
    return std::unique_ptr<HttpListener>(new HttpListener(std::make_unique<Server>(listening, PortOf(listening))));
}

void HttpListener::Listen(Handler a_handler) {
    Server& server = *m_pServer;
    // A second call does nothing and its handler is dropped. If the first one throws, the flag
    // stays unset and a later call can try again.
    std::call_once(server.listening, [&] {
        server.handler = std::move(a_handler);
        server.answer = [&server](Request& a_request) { return server.Answer(a_request); };
        SEOGA_LATE_FUNCTION(ListenerLibrary(), SeogaListenerServe);
        // The handler and the answer are set by now, as a request that is already queued may need
        // them at once. The module gets the answer's address, which stays put because the Server
        // lives on the heap.
        server.pServing = real(server.nSocket, &server.answer);
    });
}

HttpListener::HttpListener(std::unique_ptr<Server> a_pServer) : m_pServer(std::move(a_pServer)) {}

// Defined here, where Server is a complete type, as unique_ptr needs to delete it.
HttpListener::~HttpListener() = default;

int HttpListener::Port() const {
    return m_pServer->nPort;
}

std::string HttpListener::Address() const {
    return fmt::format("http://{}:{}", kHost, Port());
}

}  // namespace seoga
