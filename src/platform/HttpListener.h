#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"

namespace seoga {

/// A small HTTP server on 127.0.0.1. Its end stops it and joins its threads. Works with or without a Platform.
/// Its HTTP side is opened late, at the first start of a listener (or by Libraries::OpenInBackground).
class HttpListener {
public:
    struct Request {
        std::string strMethod;
        /// Path and query as they were sent.
        std::string strTarget;
        /// Without the query, percent-decoded.
        std::string strPath;
        std::string strContentType;
        /// Empty for a multipart body, which arrives as fields only.
        std::string strBody;
        /// The fields of a URL-encoded or multipart body, in the order sent.
        std::vector<FormField> ltFields;
    };

    struct Reply {
        int nStatus = 200;
        std::string strBody;
        std::string strContentType = "text/plain; charset=utf-8";
        std::vector<std::pair<std::string, std::string>> ltHeaders;
        /// Announces the whole body but hangs up after this many bytes, as a failing network does.
        std::optional<std::size_t> nCutAfter;
        /// Closes the connection without a word of answer, as a refused or reset connection looks to the client.
        bool bHangUp = false;
    };

    /// Called on the listener's threads, several at a time.
    using Handler = std::function<Reply(const Request&)>;

    /// Port 0 takes any free one. Null when the port cannot be had.
    static std::unique_ptr<HttpListener> Start(int a_nPort, Handler a_handler);
    /// Takes the port at once and answers from Listen on: a request that comes meanwhile waits for it, so that the
    /// address can be handed out before what answers is ready. Null when the port cannot be had.
    static std::unique_ptr<HttpListener> Bind(int a_nPort);
    ~HttpListener();

    /// Begins answering. Once; any thread.
    void Listen(Handler a_handler);

    int Port() const;
    /// "http://127.0.0.1:<port>"
    std::string Address() const;

private:
    struct Server;
    explicit HttpListener(std::unique_ptr<Server> a_pServer);
    std::unique_ptr<Server> m_pServer;
};

}  // namespace seoga
