// The HTTP side of HttpListener, built as a module that the program opens late (platform/internal/ListenerModule.h).
// It stands on the HTTP library alone: whatever else a request needs is done by the caller's answer.
#include <atomic>
#include <list>
#include <thread>

#include <httplib.h>
#include <netinet/tcp.h>

#include "platform/internal/ListenerModule.h"

namespace seoga::listener {
namespace {

using Request = HttpListener::Request;
using Reply = HttpListener::Reply;

constexpr char kAnyPath[] = R"([\s\S]*)";
constexpr std::size_t kLargestBody = 64 << 20;
constexpr int kPatienceSeconds = 30;

Request HeadOf(const httplib::Request& a_request) {
    return {a_request.method, a_request.target, a_request.path, a_request.get_header_value("Content-Type")};
}

// The bodies are read here because the library's own reading limits their size and loses the order of the fields.
bool ReadPlainBody(const httplib::ContentReader& a_reader, Request& a_request) {
    return a_reader([&](const char* a_pData, std::size_t a_nSize) {
        return a_request.strBody.append(a_pData, a_nSize).size() <= kLargestBody;
    });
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
struct Serving : httplib::Server {
    Serving(socket_t a_listening, const Answer& a_answer) : m_listening(a_listening), m_answer(a_answer) {
        // The library writes a body only while it takes its server's socket to be open.
        svr_sock_ = a_listening;
        set_payload_max_length(kLargestBody);
        Get(kAnyPath, [this](const httplib::Request& a_request, httplib::Response& a_response) {
            Request request = HeadOf(a_request);
            Send(m_answer(request), a_response);
        });
        Post(kAnyPath, [this](const httplib::Request& a_request, httplib::Response& a_response,
                              const httplib::ContentReader& a_reader) {
            Request request = HeadOf(a_request);
            const auto readBody = a_request.is_multipart_form_data() ? ReadMultipartBody : ReadPlainBody;
            Send(readBody(a_reader, request) ? m_answer(request) : Reply{.nStatus = 400}, a_response);
        });
        m_acceptor = std::thread([this] { Accept(); });
    }

    ~Serving() override {
        m_bStopping = true;
        shutdown(m_listening, SHUT_RDWR);
        m_acceptor.join();
        for (const Connection& connection : m_ltConnections) shutdown(connection.socket, SHUT_RDWR);
        m_ltConnections.clear();
    }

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
            const socket_t socket = accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC);
            m_ltConnections.remove_if([](const Connection& a_connection) { return a_connection.bServed.load(); });
            if (socket == INVALID_SOCKET) continue;
            const int on = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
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

    const socket_t m_listening;
    const Answer& m_answer;
    std::atomic<bool> m_bStopping = false;
    /// The acceptor's alone, until it is joined.
    std::list<Connection> m_ltConnections;
    std::thread m_acceptor;
};

}  // namespace seoga::listener

extern "C" {

seoga::listener::Serving* SeogaListenerServe(int a_nSocket, const seoga::listener::Answer* a_pAnswer) {
    return new seoga::listener::Serving(a_nSocket, *a_pAnswer);
}

void SeogaListenerEnd(seoga::listener::Serving* a_pServing) {
    delete a_pServing;
}

}  // extern "C"
