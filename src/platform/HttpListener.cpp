#include "platform/HttpListener.h"

#include <list>
#include <ranges>
#include <thread>

#include <httplib.h>

#include "platform/Log.h"

namespace seoga {
namespace {

using Request = HttpListener::Request;
using Reply = HttpListener::Reply;

constexpr char kHost[] = "127.0.0.1";
constexpr char kAnyPath[] = R"([\s\S]*)";
constexpr std::size_t kLargestBody = 64 << 20;
constexpr int kPatienceSeconds = 30;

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

Request HeadOf(const httplib::Request& a_request) {
    return {a_request.method, a_request.target, a_request.path, a_request.get_header_value("Content-Type")};
}

// The bodies are read here because the library's own reading limits their size and loses the order of the fields.
bool ReadPlainBody(const httplib::ContentReader& a_reader, Request& a_request) {
    const bool isWhole = a_reader([&](const char* a_pData, std::size_t a_nSize) {
        return a_request.strBody.append(a_pData, a_nSize).size() <= kLargestBody;
    });
    if (a_request.strContentType.starts_with("application/x-www-form-urlencoded"))
        a_request.ltFields = ParseEncodedForm(a_request.strBody);
    return isWhole;
}

bool ReadMultipartBody(const httplib::ContentReader& a_reader, Request& a_request) {
    const auto onPart = [&](const httplib::MultipartFormData& a_part) {
        const auto fileName = a_part.filename.empty() ? std::nullopt : std::optional(a_part.filename);
        a_request.ltFields.push_back({a_part.name, "", fileName, a_part.content_type});
        return true;
    };
    return a_reader(onPart, [&](const char* a_pData, std::size_t a_nSize) {
        return !a_request.ltFields.empty() &&
               a_request.ltFields.back().strValue.append(a_pData, a_nSize).size() <= kLargestBody;
    });
}

/// The socket of the connection that this thread serves.
thread_local socket_t t_socket = INVALID_SOCKET;

void Send(Reply a_reply, httplib::Response& a_response) {
    // Nothing is written once the socket is shut, not even the status line.
    if (a_reply.bHangUp) return void(shutdown(t_socket, SHUT_RDWR));
    a_response.status = a_reply.nStatus;
    for (const auto& [name, value] : a_reply.ltHeaders) a_response.set_header(name, value);
    if (a_reply.strBody.empty()) return a_response.set_content("", a_reply.strContentType);

    // A provider also keeps the library from compressing what only crosses the loopback.
    const std::size_t size = a_reply.strBody.size();
    const std::size_t sentSize = std::min(a_reply.nCutAfter.value_or(size), size);
    const auto body = std::make_shared<const std::string>(std::move(a_reply.strBody));
    a_response.set_content_provider(size, a_reply.strContentType,
                                    [body, sentSize](std::size_t, std::size_t, httplib::DataSink& a_sink) {
                                        return a_sink.write(body->data(), sentSize) && sentSize == body->size();
                                    });
}

}  // namespace

/// The library speaks HTTP, but the connections are kept here: its own loop takes seconds to stop while a peer is
/// silent. Each connection carries one request, on a thread of its own.
struct HttpListener::Server : httplib::Server {
    explicit Server(HttpListener::Handler a_handler) : m_handler(std::move(a_handler)) {
        set_tcp_nodelay(true);
        set_payload_max_length(kLargestBody);
        // The default would let a second listener share the port.
        set_socket_options([](socket_t a_socket) {
            const int on = 1;
            setsockopt(a_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        Get(kAnyPath, [this](const httplib::Request& a_request, httplib::Response& a_response) {
            Send(Answer(HeadOf(a_request)), a_response);
        });
        Post(kAnyPath, [this](const httplib::Request& a_request, httplib::Response& a_response,
                              const httplib::ContentReader& a_reader) {
            Request request = HeadOf(a_request);
            const auto readBody = a_request.is_multipart_form_data() ? ReadMultipartBody : ReadPlainBody;
            Send(readBody(a_reader, request) ? Answer(request) : Reply{.nStatus = 400}, a_response);
        });
    }

    ~Server() override {
        if (!m_acceptor.joinable()) return;
        m_bStopping = true;
        shutdown(svr_sock_, SHUT_RDWR);
        m_acceptor.join();
        for (const Connection& connection : m_ltConnections) shutdown(connection.socket, SHUT_RDWR);
        m_ltConnections.clear();
        close(svr_sock_);
    }

    bool Listen(int a_nPort) {
        nPort = a_nPort == 0 ? bind_to_any_port(kHost) : bind_to_port(kHost, a_nPort) ? a_nPort : 0;
        if (nPort <= 0) return false;
        // With the library's backlog of five, the sixth request of a burst would wait for a second.
        ::listen(svr_sock_, SOMAXCONN);
        m_acceptor = std::thread([this] { Accept(); });
        return true;
    }

    int nPort = 0;

private:
    struct Connection {
        explicit Connection(socket_t a_socket) : socket(a_socket) {}
        ~Connection() {
            thread.join();
            close(socket);
        }

        const socket_t socket;
        std::atomic<bool> bServed = false;
        std::thread thread;
    };

    void Accept() {
        while (!m_bStopping) {
            const socket_t socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
            m_ltConnections.remove_if([](const Connection& a_connection) { return a_connection.bServed.load(); });
            if (socket == INVALID_SOCKET) continue;
            Connection& connection = m_ltConnections.emplace_back(socket);
            connection.thread = std::thread([this, &connection] { Serve(connection); });
        }
    }

    void Serve(Connection& a_connection) {
        const auto serveRequest = [this](httplib::Stream& a_stream) {
            bool closed = false;
            return process_request(a_stream, true, closed,
                                   [](httplib::Request& a_request) { a_request.ranges.clear(); });
        };
        t_socket = a_connection.socket;
        httplib::detail::process_client_socket(a_connection.socket, kPatienceSeconds, 0, kPatienceSeconds, 0,
                                               serveRequest);
        shutdown(a_connection.socket, SHUT_RDWR);
        a_connection.bServed = true;
    }

    Reply Answer(const Request& a_request) const {
        try {
            return m_handler(a_request);
        } catch (const std::exception& a_error) {
            Log::Error("The answer to {} failed: {}", a_request.strPath, a_error.what());
            return {.nStatus = 500};
        }
    }

    const HttpListener::Handler m_handler;
    std::atomic<bool> m_bStopping = false;
    /// The acceptor's alone, until it is joined.
    std::list<Connection> m_ltConnections;
    std::thread m_acceptor;
};

std::unique_ptr<HttpListener> HttpListener::Start(int a_nPort, Handler a_handler) {
    auto server = std::make_unique<Server>(std::move(a_handler));
    if (a_nPort < 0 || a_nPort > UINT16_MAX || !server->Listen(a_nPort)) return nullptr;
    return std::unique_ptr<HttpListener>(new HttpListener(std::move(server)));
}

HttpListener::HttpListener(std::unique_ptr<Server> a_pServer) : m_pServer(std::move(a_pServer)) {}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const {
    return m_pServer->nPort;
}

std::string HttpListener::Address() const {
    return fmt::format("http://{}:{}", kHost, Port());
}

}  // namespace seoga
